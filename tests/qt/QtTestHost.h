#pragma once
// The one Qt host of the Qt tests, on the offscreen platform unless another is set.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QEvent>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/Random.h"
#include "qt/QtHost.h"
#include "tests/support/QuickPasswords.h"

// Saves a test's screenshot as `name` in the folder that VOMBEL_SCREENSHOT_DIR names;
// without it nothing is written (a test writes only in its own temporary folder).
inline void KeepScreenshot(const QImage& img, const char* name)
{
    const QString dir = qEnvironmentVariable("VOMBEL_SCREENSHOT_DIR");
    if (!dir.isEmpty()) img.save(QDir(dir).filePath(QString::fromLatin1(name)));
}

// The shared host, once it is made.
inline QtHost* sharedQtHost = nullptr;

inline QtHost& TheQtHost()
{
    static QtHost* host = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "qt_tests";
        static char* argv[] = {name, nullptr};
        sharedQtHost = new QtHost(argc, argv);   // lives for the whole test run
        return sharedQtHost;
    }();
    return *host;
}

// The shared host is never destroyed: at the end of the run, before the process tears
// Qt down, its background work (the font list, pictures decoded ahead) is waited for.
class QtHostBackgroundWorkEnd : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (sharedQtHost) sharedQtHost->FinishBackgroundWork();
    }
};
inline ::testing::Environment* const kQtHostBackgroundWorkEnd =
    ::testing::AddGlobalTestEnvironment(new QtHostBackgroundWorkEnd);

// One program's run on the shared host for one test: the host, a fresh application
// and the program's directory. Leaving puts the host, the application, the program's
// directory and the random source back as they were, whatever the test ended with.
class QtProgramScope {
public:
    explicit QtProgramScope(const std::filesystem::path& programDir)
        : host(TheQtHost()), app(new TApplication()), oldProgramDir_(ProgramDir())
    {
        SetHost(&host);
        SetProgramDir(programDir);
        Application = app;
    }
    ~QtProgramScope()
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
    QtProgramScope(const QtProgramScope&) = delete;
    QtProgramScope& operator=(const QtProgramScope&) = delete;

    QtHost& host;
    TApplication* const app;

private:
    std::filesystem::path oldProgramDir_;
};
