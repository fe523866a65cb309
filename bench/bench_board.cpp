// Timings of the board game's hot paths: a full deal and a full round end with
// the shipped word lists; opening the word-list editor; applying one interface
// language; and the stored-password
// match, which is slow on purpose (the digest's iteration count).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "board/Abouklav.h"
#include "board/BoardForms.h"
#include "board/Iniklavr.h"
#include "board/Klavr1.h"
#include "board/Klavredi.h"
#include "board/Newpass.h"
#include "board/Pasklavr.h"
#include "common/Passwords.h"
#include "platform/Files.h"
#include "tests/support/HeadlessHost.h"
#include "tests/support/TempDir.h"

namespace {

// The game in the shipped data folder, with its settings in a scratch program directory.
struct Game {
    Game() : programDir(ProgramDir())
    {
        std::filesystem::current_path(VOMBEL_SOURCE_DIR "/data");
        for (const char* name : {"dansk.ini", "English.ini", "deutsch.ini"})
            std::filesystem::copy_file(name, settings / name);
        settings.write("vomklavr.ini", "[Sprog]\r\nSprog=English\r\nLists=English\r\n");
        settings.write("TAV.TAV", "[Kodeord]\r\nAdgangskode=" + DefaultPassword() + "\r\n");
        SetProgramDir(settings.path());
        CreateBoardForms(*app.app);
        app.host.modalScript = [](TForm& f) { f.SetModalResult(mrOk); };
        Form1->Show();
    }
    ~Game() { SetProgramDir(programDir); }
    TempDir settings;
    std::filesystem::path programDir;
    HeadlessApp app;
};

void BM_FullDeal(benchmark::State& state)
{
    Game g;
    for (auto _ : state) {
        Form1->NewLetters();
        benchmark::DoNotOptimize(Form1->Brik(5)->Caption());
    }
}
BENCHMARK(BM_FullDeal);

// One round: a three-letter horizontal word crossed by a three-letter vertical
// word, then "Runde Slut" (both looked up, the board settles, scores, new deal).
void BM_FullRoundEnd(benchmark::State& state)
{
    Game g;
    TForm1& f = *Form1;
    for (auto _ : state) {
        state.PauseTiming();
        TForm2::ClearBoard();
        g.app.host.waves.clear();
        g.app.host.boxes.clear();
        state.ResumeTiming();
        const char* letters[] = {"C", "A", "T", "R", "T"};
        const int squares[] = {7, 8, 9, 13, 18};   // CAT across, ART down through A
        for (int i = 0; i < 5; ++i) {
            f.SelectedLetter = letters[i];
            f.Felt(squares[i])->Click();
        }
        f.EvalKnapClick(nullptr);
        benchmark::DoNotOptimize(f.TotalPoints);
        if (!g.app.host.boxes.empty()) {
            state.SkipWithError("a word of the round was not in the shipped lists");
            break;
        }
    }
}
BENCHMARK(BM_FullRoundEnd);

void BM_LoadWordLists(benchmark::State& state)
{
    Game g;
    for (auto _ : state) {
        TForm2::ClearTiles();
        TForm2::LoadWordLists();
    }
}
BENCHMARK(BM_LoadWordLists);

// Opening the word-list editor on the four shipped Danish lists: copying them into
// the memos, counting each memo's lines and showing the counts.
void BM_EditorCopyAndCount(benchmark::State& state)
{
    Game g;
    TForm2::UseDanishWordLists();
    for (auto _ : state) {
        state.PauseTiming();
        for (int n = 1; n <= 4; ++n) Form2->Memo(n)->SetText("");
        state.ResumeTiming();
        Form2->ShowListsInEditor();
        benchmark::DoNotOptimize(Form2->CountLabel(4)->Caption());
    }
    for (int n = 1; n <= 4; ++n)
        if (Form2->Memo(n)->LineCount() != Form1->ListBox(n)->Items().Count())
            state.SkipWithError("a memo does not show its whole list");
}
BENCHMARK(BM_EditorCopyAndCount)->Unit(benchmark::kMillisecond);

// The whole opening as the password dialog runs it: the lists copied, the texts
// read, the Danish lists reloaded and dealt, the lists copied again.
void BM_EditorOpening(benchmark::State& state)
{
    Game g;
    Form1->ListLangEd->SetText("Danish");
    g.app.host.modalScript = [](TForm& f) { f.SetModalResult(mrCancel); };
    for (auto _ : state) {
        state.PauseTiming();
        for (int n = 1; n <= 4; ++n) Form2->Memo(n)->SetText("");
        state.ResumeTiming();
        Form2->ShowModal();
    }
    if (Form2->Memo(4)->LineCount() != Form1->ListBox(4)->Items().Count() || !g.app.host.boxes.empty())
        state.SkipWithError("the editor did not open on the whole Danish lists");
}
BENCHMARK(BM_EditorOpening)->Unit(benchmark::kMillisecond);

// The 31 texts of the main form from English.ini, and the settings file written.
void BM_ApplyEnglishTexts(benchmark::State& state)
{
    Game g;
    for (auto _ : state) {
        TForm3::ApplyEnglishTexts();
        benchmark::DoNotOptimize(Form1->LangEd->Text());
    }
    if (Form1->LangEd->Text() != "English" || !g.app.host.boxes.empty())
        state.SkipWithError("the English texts were not applied");
}
BENCHMARK(BM_ApplyEnglishTexts)->Unit(benchmark::kMicrosecond);

// A switch of the screen language as the menu makes it, each one to the other
// language: the texts read and applied, the settings file rewritten.
void BM_SwitchScreenLanguage(benchmark::State& state)
{
    Game g;
    bool danish = false;
    for (auto _ : state) {
        danish = !danish;
        if (danish) Form1->Dansk2Click(nullptr);
        else Form1->Engelsk2Click(nullptr);
    }
    if (Form1->LangEd->Text() != (danish ? "Danish" : "English") || !g.app.host.boxes.empty())
        state.SkipWithError("the screen language did not switch");
}
BENCHMARK(BM_SwitchScreenLanguage)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Matching a typed password against a stored form made as the lock makes one
// (the same iteration count as the shipped settings).
void BM_StoredPasswordMatch(benchmark::State& state)
{
    const AnsiString typed = "timing word";
    const AnsiString stored = MakeStoredPassword(typed);
    bool matched = true;
    for (auto _ : state) matched = PasswordMatches(typed, stored) && matched;
    if (!matched) state.SkipWithError("the typed password did not match");
}
BENCHMARK(BM_StoredPasswordMatch)->Unit(benchmark::kMillisecond);


// OK in the password dialog as it matches the typed text: against the expected
// value (a stored form made as the lock makes one) and against the code word.
void PasswordOk(benchmark::State& state, const AnsiString& typed, bool right)
{
    Game g;
    PasswordDlg->ExpectedPassword = MakeStoredPassword("timing word");
    bool asExpected = true;
    for (auto _ : state) {
        const auto m = PasswordDlg->MatchTyped(typed);
        asExpected = asExpected && m.expected == right && !m.codeWord;
    }
    if (!asExpected) state.SkipWithError("the typed text was not matched as expected");
}
void BM_PasswordOkRight(benchmark::State& state) { PasswordOk(state, "timing word", true); }
void BM_PasswordOkWrong(benchmark::State& state) { PasswordOk(state, "timing wore", false); }
BENCHMARK(BM_PasswordOkRight)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PasswordOkWrong)->Unit(benchmark::kMillisecond)->UseRealTime();
}   // namespace
