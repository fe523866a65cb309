// Timings of what a player waits for in the real windows, through the Qt host on
// the offscreen platform: a later opening of the word-list editor.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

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
#include "qt/ControlView.h"
#include "qt/QtHost.h"
#include "tests/support/QtProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

// Not the Qt tests' host and program scope (tests/qt/QtTestHost.h): that header puts
// password settings of few iterations in force, and the benchmarks time the real count.
QtHost& BenchQtHost()
{
    static char name[] = "vombel_bench";
    static QtHost* host = [] {
        QtHost* h = MakeLastingQtHost(name);   // lives for the whole run
        h->FinishBackgroundWork();   // never destroyed: no thread may be left at the end
        return h;
    }();
    return *host;
}

// The board game in real (offscreen) windows on the shipped data, its settings in a
// scratch program directory; the about box of the first activation is closed at once.
struct QtGame {
    QtGame() : cwd(std::filesystem::current_path()), run(BenchQtHost(), settings.path())
    {
        std::filesystem::current_path(VOMBEL_SOURCE_DIR "/data");
        for (const char* name : {"dansk.ini", "English.ini", "deutsch.ini"})
            std::filesystem::copy_file(name, settings / name);
        settings.write("vomklavr.ini", "[Sprog]\r\nSprog=English\r\nLists=Danish\r\n");
        settings.write("TAV.TAV", "[Kodeord]\r\nAdgangskode=" + DefaultPassword() + "\r\n");
        run.host.onMessageBox = [](QMessageBox& b) { b.accept(); };
        CreateBoardForms(*run.app);
        EndNextModal(AboutBox);
        Form1->Show();
    }
    ~QtGame() { std::filesystem::current_path(cwd); }
    // Ends the next modal showing of a form as soon as its window is up.
    static void EndNextModal(TForm* form)
    {
        QTimer::singleShot(0, [form] { UserEvent([form] { form->SetModalResult(mrCancel); }); });
    }
    TempDir settings;
    std::filesystem::path cwd;
    QtProgramRun run;
};

// A later opening of the word-list editor, as the password dialog opens it: the
// game language applied again (the Danish lists reloaded, five letters dealt), the
// lists copied into the memos and counted, the window shown.
void BM_QtEditorOpening(benchmark::State& state)
{
    QtGame g;
    QtGame::EndNextModal(Form2);
    Form2->ShowModal();   // the first opening builds the window
    for (auto _ : state) {
        QtGame::EndNextModal(Form2);
        Form2->ShowModal();
    }
    if (Form2->Memo(4)->LineCount() != Form1->ListBox(4)->Items().Count())
        state.SkipWithError("the editor did not open on the whole Danish lists");
}
BENCHMARK(BM_QtEditorOpening)->Unit(benchmark::kMillisecond)->UseRealTime();

}   // namespace
