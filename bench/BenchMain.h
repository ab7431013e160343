#pragma once

#include "core/SharedObjects.h"
#include "core/mStudio.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <unistd.h>

// Points HOME and the XDG folders into the temporary folder, so no user file is touched.
inline void UseTemporaryHome(const QTemporaryDir& home) {
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
}

// File-system calls that do nothing but show in a system-call trace where the timed part of a
// benchmark begins and ends (bench/settings_io.sh looks for them).
inline void MarkTimedPart(bool begins) {
    ::access(begins ? "/nonexistent/loomwell-timed-part-begins" : "/nonexistent/loomwell-timed-part-ends",
             F_OK);
}

// Runs the benchmarks with the shared objects in a temporary home. Benchmarks of windows run
// under a QApplication.
template <class App = QGuiApplication> int RunBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    UseTemporaryHome(home);
    App app(argc, argv);
    CreateSharedObjects();
    mStudio::InitEdition();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    ReleaseSharedObjects();
    return 0;
}
