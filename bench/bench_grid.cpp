// Timings of the letter-grid game's round with the shipped English word lists:
// the check of a word (lookups, scoring, the grid shown) followed by the next
// draw (a pool line drawn, split, its anagrams looked up, its letters hidden).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "grid/GridForms.h"
#include "grid/Iniunit.h"
#include "grid/Plinlist.h"
#include "grid/Plinte1.h"
#include "grid/omplint.h"
#include "platform/Files.h"
#include "tests/support/HeadlessHost.h"
#include "tests/support/TempDir.h"

namespace {

struct GridGame {
    GridGame()
    {
        std::filesystem::current_path(VOMBEL_SOURCE_DIR "/data");
        programDir.write("plint.ini", "[Sprog]\r\nSprog=English\r\nLists=English\r\n");
        std::filesystem::copy_file(VOMBEL_SOURCE_DIR "/data/English.ini", programDir / "English.ini");
        SetProgramDir(programDir.path());
        form = grid::CreateGridForms(*app.app);
        form->Show();
    }
    TempDir programDir;
    HeadlessApp app;
    grid::TPlinteForm* form = nullptr;
};

// One whole round: the target word typed and checked (approved, well done),
// then the next word drawn, split, its anagrams found and its letters hidden.
void BM_GridRound(benchmark::State& state)
{
    GridGame g;
    grid::TPlinteForm& f = *g.form;
    for (auto _ : state) {
        state.PauseTiming();
        g.app.host.boxes.clear();
        f.Points = 0;
        const AnsiString target = f.LineCheck->Text();
        state.ResumeTiming();
        f.SamlEdit->SetText(target);
        f.CheckOrdKnapClick(nullptr);
        benchmark::DoNotOptimize(f.LineCheck->Text());
        if (f.Points != 2 || f.LineCheck->Text().empty()) {
            state.SkipWithError("the target word was not approved or no next word was drawn");
            break;
        }
    }
}
BENCHMARK(BM_GridRound);

// The draw alone: a new word from the pool, split, anagrams, letters hidden.
void BM_GridDraw(benchmark::State& state)
{
    GridGame g;
    grid::TPlinteForm& f = *g.form;
    for (auto _ : state) {
        f.ClearBoard();
        f.PickNewWord();
        benchmark::DoNotOptimize(f.EditN(9)->Text());
    }
}
BENCHMARK(BM_GridDraw);

// Reloading the stores for a language (two check lists and the pool) and the
// new round that follows, as each activation of the main window does.
void BM_GridUseWordLists(benchmark::State& state)
{
    GridGame g;
    for (auto _ : state) {
        g.form->UseEnglishWordLists();
        benchmark::DoNotOptimize(g.form->Memo1->LineCount());
    }
}
BENCHMARK(BM_GridUseWordLists);

// A draw through a pool list of blank lines (32,758 lines of one LF each: the most a
// pool takes): each blank line drawn is deleted on its own, until one line is left
// and the pool refills from the 3-letter list, from which the word is drawn.
void BM_GridDrawThroughBlankPool(benchmark::State& state)
{
    GridGame g;
    grid::TPlinteForm& f = *g.form;
    const auto pool = g.programDir.write("blank.plf", std::string(static_cast<std::size_t>(state.range(0)), '\n'));
    for (auto _ : state) {
        state.PauseTiming();
        f.ClearBoard();
        f.Memo1->LoadFromFile(pool.string());
        if (f.Memo1->LineCount() != state.range(0)) {
            state.SkipWithError("the pool list did not load whole");
            break;
        }
        state.ResumeTiming();
        f.PickNewWord();
        if (f.LineCheck->Text().empty()) {
            state.SkipWithError("no word was drawn after the blank lines");
            break;
        }
    }
}
BENCHMARK(BM_GridDrawThroughBlankPool)->Arg(4000)->Arg(32758)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace
