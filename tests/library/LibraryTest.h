#pragma once

#include "../customise/CustomiseTest.h"
#include "TestMenus.h"

#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cPlay.h"
#include "core/mCustomize.h"
#include "core/mRegistry.h"

// A game can be dealt on a headless board, and the main window's menus stand ready.
class LibraryTest : public CustomiseTest {
protected:
    void SetUp() override {
        CustomiseTest::SetUp();
        mCustomize::InitPlayers();
        gPlay->SetBoard(&board);
        BuildTestMenus(window, menu);
    }
    void TearDown() override {
        menu.reset();
        window.reset();
        gPlay->SetBoard(nullptr);
        CustomiseTest::TearDown();
    }

    // Gives the sound event a file of its own, so the test can tell it sounded.
    QString SoundFor(const char* tag) {
        const QString wav = UserWav(QString::fromLatin1(tag) + ".wav");
        EXPECT_TRUE(mRegistry::SaveRegString("Sounds", tag, wav));
        return wav;
    }

    HeadlessBoard board;
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<qMenu> menu;
};
