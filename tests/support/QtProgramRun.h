#pragma once
// A Qt host that lives as long as the process (the Qt tests' one, the benchmarks'
// own), and one program's run on it. Puts no password settings in force and needs
// no test framework, so the benchmarks use it as the tests do.

#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>

#include <filesystem>

#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/Random.h"
#include "qt/QtHost.h"

// Makes the one host of the process, on the offscreen platform unless another is
// set. It is never destroyed: its owner waits for its background work before the
// process ends (QtHost::FinishBackgroundWork).
inline QtHost* MakeLastingQtHost(char* programName)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* argv[] = {programName, nullptr};
    return new QtHost(argc, argv);
}

// One program's run on such a host: a fresh application and the program's
// directory. Leaving puts the host, the application, the program's directory and
// the random source back as they were, whatever the run ended with.
class QtProgramRun {
public:
    QtProgramRun(QtHost& h, const std::filesystem::path& programDir)
        : host(h), app(new TApplication()), oldProgramDir_(ProgramDir())
    {
        SetHost(&host);
        SetProgramDir(programDir);
        Application = app;
    }
    ~QtProgramRun()
    {
        host.onMessageBox = {};
        host.ClearQuit();
        delete app;
        Application = nullptr;
        SetHost(nullptr);
        SetProgramDir(oldProgramDir_);
        SetRandomSource({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QtProgramRun(const QtProgramRun&) = delete;
    QtProgramRun& operator=(const QtProgramRun&) = delete;

    QtHost& host;
    TApplication* const app;

private:
    std::filesystem::path oldProgramDir_;
};
