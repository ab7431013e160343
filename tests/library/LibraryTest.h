#pragma once

#include "TestEnv.h"
#include "TestMenus.h"

#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cPlay.h"
#include "core/mPlayers.h"

// A game can be dealt on a headless board, and the main window's menus stand ready.
class LibraryTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        mCustomize::InitPlayers();
        gPlay->SetBoard(&board);
        BuildTestMenus(window, menu);
    }
    void TearDown() override {
        menu.reset();
        window.reset();
        gPlay->SetBoard(nullptr);
        CoreTest::TearDown();
    }

    HeadlessBoard board;
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<qMenu> menu;
};
