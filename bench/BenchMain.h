#pragma once

#include "core/SharedObjects.h"
#include "core/mStudio.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

// Runs the benchmarks with the shared objects in a temporary home, so no user file is touched.
// Benchmarks of windows run under a QApplication.
template <class App = QGuiApplication> int RunBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    App app(argc, argv);
    CreateSharedObjects();
    mStudio::InitEdition();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    ReleaseSharedObjects();
    return 0;
}
