#pragma once

#include "BenchMain.h"

#include "core/SharedObjects.h"
#include "core/cGamePlay.h"
#include "core/mStudio.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/m_Main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

// Lets events run for a while, as between two things a player does.
inline void Settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

// Runs the benchmarks on the real main window, shown at 1920x1080 or at LOOMWELL_BENCH_SIZE=WxH,
// offscreen unless QT_QPA_PLATFORM says otherwise, with the shared objects in a temporary home.
// `add` registers the benchmarks that need the window.
template <class Add> int RunOnMainWindow(int argc, char** argv, Add add) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QSize size(1920, 1080);
    if (const QList<QByteArray> wh = qgetenv("LOOMWELL_BENCH_SIZE").split('x'); wh.size() == 2)
        size = QSize(wh[0].toInt(), wh[1].toInt()).expandedTo(QSize(320, 240));
    QTemporaryDir home;
    UseTemporaryHome(home);
    QApplication app(argc, argv);
    CreateSharedObjects();
    mStudio::InitEdition();
    {
        frmMain window;
        window.resize(size);
        window.show();
        for (int i = 0; i < 200 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        m_Main::InitApplication();
        Settle();
        add(window);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        gGamePlay->ClearArea();
    }
    ReleaseSharedObjects();
    return 0;
}
