// Timings of the board game's hot paths: a full deal and a full round end with
// the shipped word lists.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "board/Abouklav.h"
#include "board/Iniklavr.h"
#include "board/Klavr1.h"
#include "board/Klavredi.h"
#include "board/Newpass.h"
#include "board/Pasklavr.h"
#include "tests/support/HeadlessHost.h"

namespace {

struct Game {
    Game()
    {
        std::filesystem::current_path(VOMBEL_SOURCE_DIR "/data");
        app.app->CreateForm<TForm1>();
        app.app->CreateForm<TForm2>();
        app.app->CreateForm<TForm3>();
        app.app->CreateForm<TAboutBox>();
        app.app->CreateForm<TPasswordDlg>();
        app.app->CreateForm<TNewPassDlg>();
        app.host.modalScript = [](TForm& f) { f.SetModalResult(mrOk); };
        Form1->Show();
    }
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

}   // namespace
