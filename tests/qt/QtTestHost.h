#pragma once
// The one Qt host of the Qt tests, on the offscreen platform unless another is set.

#include <QtGlobal>

#include "qt/QtHost.h"

inline QtHost& TheQtHost()
{
    static QtHost* host = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "qt_tests";
        static char* argv[] = {name, nullptr};
        return new QtHost(argc, argv);   // lives for the whole test run
    }();
    return *host;
}
