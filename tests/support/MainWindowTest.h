#pragma once

#include "TestEnv.h"

#include "mainwindow/frmMain.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/m_Main.h"

#include <QAction>
#include <QTest>

#include <memory>

// The real main window, shown, with the start-up settings in place and no game yet.
class MainWindowTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        window = std::make_unique<frmMain>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        m_Main::InitApplication();
    }
    void TearDown() override {
        window.reset();
        CoreTest::TearDown();
    }
    static bool Enabled(const char* key) { return mMenu::Action(key)->isEnabled(); }
    std::unique_ptr<frmMain> window;
};
