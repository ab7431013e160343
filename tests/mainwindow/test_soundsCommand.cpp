/*
 * Triggers the Sounds menu entry twice, first without and then with a game in play, and checks
 * that a modal dialog opens with the main window as its parent and that Escape closes it. The
 * fixture shows the window before m_Main::InitApplication runs.
 */
#include "TestEnv.h"

#include "core/SharedObjects.h"
#include "core/cGamePlay.h"
#include "customise/frmSounds.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/m_Main.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

class SoundsCommandTest : public CoreTest {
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
    std::unique_ptr<frmMain> window;
};

} // namespace

TEST_F(SoundsCommandTest, TheMenuItemOpensTheDialogModallyOverTheWindowWithOrWithoutAGame) {
    QAction* item = mMenu::Item("mCust", 3);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->data().toString(), "Sounds");
    for (bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "a game in play" : "no game");
        if (playing) {
            ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
        }
        mMenu::UpdateMenus();
        ASSERT_TRUE(item->isEnabled());
        bool seen = false;
        // Queued before the trigger because item->trigger() returns only after the modal dialog
        // has closed. The callback runs in the dialog's own event loop, where it can inspect the
        // dialog and send Escape.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<frmSounds*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->parentWidget(), window.get());
            seen = true;
            QTest::keyClick(dlg, Qt::Key_Escape);
        });
        item->trigger();
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}
