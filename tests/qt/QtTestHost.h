#pragma once
// The one Qt host of the Qt tests, on the offscreen platform unless another is set.

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

#include "qt/QtHost.h"
#include "tests/support/QtProgramRun.h"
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
    static char name[] = "qt_tests";
    if (!sharedQtHost) sharedQtHost = MakeLastingQtHost(name);   // lives for the whole test run
    return *sharedQtHost;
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

// One program's run on the shared host for one test (QtProgramRun).
class QtProgramScope : public QtProgramRun {
public:
    explicit QtProgramScope(const std::filesystem::path& programDir) : QtProgramRun(TheQtHost(), programDir) {}
};
