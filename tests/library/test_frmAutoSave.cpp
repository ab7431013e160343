#include "../customise/CustomiseTest.h"

#include "core/HeadlessBoard.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/mAutoSave.h"
#include "core/mCustomize.h"
#include "core/mRegistry.h"
#include "library/frmAutoSave.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

class AutoSaveDialogTest : public CustomiseTest {
protected:
    // The base set-up runs first, then the players and the board are put in place, because Kept
    // plays a game as soon as a test starts.
    void SetUp() override {
        CustomiseTest::SetUp();
        mCustomize::InitPlayers();
        gPlay->SetBoard(&board);
        folder = gData->AutoSaveFolder();
    }
    // gPlay is shared and would otherwise keep pointing at board after the fixture is destroyed,
    // so it is detached while board still exists.
    void TearDown() override {
        gPlay->SetBoard(nullptr);
        CustomiseTest::TearDown();
    }
    // An auto-saved game of the given kind, written as a game that ends writes it.
    QString Kept(bool won, qlonglong no, qint32 time = 0) {
        // The time is set after the game starts and before the save, so that the file carries it.
        // ClearArea comes last, so the dialog starts with no game in play.
        EXPECT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(no)));
        gGamePlay->SetTime(time);
        EXPECT_TRUE(mAutoSave::AutoSaveGame(won));
        gGamePlay->ClearArea();
        // The path is built here rather than asked for, which pins the naming: Kept(true, 2) gives
        // Spider-2.lw1 and Kept(false, 5) gives Spider-5.lw0.
        return folder + QStringLiteral("/Spider-%1.lw%2").arg(no).arg(won ? 1 : 0);
    }
    // The default of -1 is no tab index, so a tab that was never stored can't pass for tab 0.
    qint16 StoredTab() { return mRegistry::GetRegInt(RegKeys::Tools, RegKeys::AutoSaveTab, -1); }

    // A missing child is recorded with its name but doesn't end the test here, since gtest's fatal
    // ASSERT_ macros can't be used in a function that returns a value.
    template <class W> static W* Find(QWidget& dlg, const char* name) {
        auto* w = dlg.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static bool Enabled(QWidget& dlg, const char* name) { return Find<QPushButton>(dlg, name)->isEnabled(); }
    static void ClickRow(QTreeWidget* list, int row) {
        QRect r = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void ClickTab(QWidget& dlg, int tab) {
        QTabBar* bar = Find<QTabWidget>(dlg, "SSTab1")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }

    HeadlessBoard board;
    QString folder;
};

TEST_F(AutoSaveDialogTest, CaptionsAndColumnsAreTheDialogsOwn) {
    frmAutoSave dlg;
    EXPECT_EQ(dlg.windowTitle(), "Auto Save");
    auto* tabs = Find<QTabWidget>(dlg, "SSTab1");
    EXPECT_EQ(tabs->tabText(0), " Incomplete Games");
    EXPECT_EQ(tabs->tabText(1), "Finished Games");
    auto header = [](QTreeWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->columnCount(); ++i)
            texts << list->headerItem()->text(i);
        return texts;
    };
    EXPECT_EQ(header(Find<QTreeWidget>(dlg, "lvInc")), (QStringList{"Game", "Date Played", "Time", "Perc"}));
    EXPECT_EQ(header(Find<QTreeWidget>(dlg, "lvFin")),
              (QStringList{"Game ", "Date Played", "Time", "Score"}));
    EXPECT_FALSE(Find<QTreeWidget>(dlg, "lvInc")->rootIsDecorated());
    for (const char* b : {"cmdEmpInc", "cmdEmpFin", "cmdDelete", "cmdPlay"})
        EXPECT_FALSE(Enabled(dlg, b)) << b << ": an empty folder offers nothing";
    EXPECT_TRUE(Find<QPushButton>(dlg, "cmdClose")->isDefault());
}

TEST_F(AutoSaveDialogTest, RowsShowTheHeaderAndAFileThatDoesNotReadShowsItsName) {
    Kept(false, 12, 3725);
    Kept(true, 34, 61);
    // This doesn't read as a saved game and has an upper-case extension. It must still be listed,
    // with its bare name as the text, its full file name as the tag and the other columns empty.
    WriteFile(folder + "/Broken.LW0", "Spider\r\n 1 \r\n");
    AutoSaveLogic logic;
    logic.Load();
    const QVector<AutoSaveRow>& inc = logic.Rows(0);
    ASSERT_EQ(inc.size(), 2);
    EXPECT_EQ(inc[0].Text, "Broken");
    EXPECT_EQ(inc[0].Tag, "Broken.LW0");
    EXPECT_TRUE(inc[0].DatePlayed.isEmpty() && inc[0].Time.isEmpty() && inc[0].Value.isEmpty());
    EXPECT_EQ(inc[1].Text, "Spider-12");
    EXPECT_EQ(inc[1].Tag, "Spider - 12");
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds.
    EXPECT_EQ(inc[1].Time, "1:02:05");
    EXPECT_EQ(inc[1].Value, "0%");
    EXPECT_FALSE(inc[1].DatePlayed.isEmpty());
    const QVector<AutoSaveRow>& fin = logic.Rows(1);
    ASSERT_EQ(fin.size(), 1);
    // The zero terms drop out and leave the time part: 61 / 3 is 20 in whole numbers, so the value
    // is 0 - 20 = -20.
    EXPECT_EQ(fin[0].Value.toInt(), 10 * 0 - (61 / 3 + 0)) << "the score, sign and all";
    EXPECT_TRUE(fin[0].Value.startsWith('-'));

    // Play on the broken file gives the reader's message; nothing starts.
    logic.RowClicked();
    EXPECT_FALSE(logic.Play(0));
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(messages->texts[0].contains("Broken.LW0")) << messages->texts[0].toStdString();
    EXPECT_EQ(gGamePlay->Game_Status, gsNone);
}

TEST_F(AutoSaveDialogTest, EachEmptyButtonFollowsItsKind) {
    struct Case {
        bool inc, fin;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << c.inc << c.fin);
        // Each case starts with an emptied folder; otherwise the incomplete game of {true, false}
        // would still enable cmdEmpInc in {false, true}.
        QDir(folder).removeRecursively();
        folder = gData->AutoSaveFolder();
        if (c.inc) Kept(false, 1);
        if (c.fin) Kept(true, 1);
        frmAutoSave dlg;
        EXPECT_EQ(Enabled(dlg, "cmdEmpInc"), c.inc);
        EXPECT_EQ(Enabled(dlg, "cmdEmpFin"), c.fin);
    }
}

TEST_F(AutoSaveDialogTest, ARowClickEnablesPlayAndDeleteAndATabChangeDisablesThem) {
    Kept(false, 1);
    Kept(true, 2);
    frmAutoSave dlg;
    dlg.show();
    auto* inc = Find<QTreeWidget>(dlg, "lvInc");
    auto* fin = Find<QTreeWidget>(dlg, "lvFin");
    ClickRow(inc, 0);
    EXPECT_TRUE(Enabled(dlg, "cmdPlay"));
    EXPECT_TRUE(Enabled(dlg, "cmdDelete"));
    ClickTab(dlg, 1);
    EXPECT_FALSE(Enabled(dlg, "cmdPlay"));
    EXPECT_FALSE(Enabled(dlg, "cmdDelete"));
    // Coming back must not revive the earlier choice. The highlight is checked as well as the
    // button, so the two can't disagree.
    ClickTab(dlg, 0);
    EXPECT_FALSE(Enabled(dlg, "cmdPlay")) << "the row of the first visit no longer counts";
    EXPECT_TRUE(inc->selectedItems().isEmpty());
    ClickTab(dlg, 1);
    ClickRow(fin, 0);
    EXPECT_TRUE(Enabled(dlg, "cmdPlay"));
}

TEST_F(AutoSaveDialogTest, DeleteAsksByTheGameAndRefreshesEitherWay) {
    const QString path = Kept(false, 5);
    Kept(false, 6);
    frmAutoSave dlg;
    dlg.show();
    auto* inc = Find<QTreeWidget>(dlg, "lvInc");
    ClickRow(inc, 0);
    messages->answer = UserMessages::Answer::No;
    QTest::mouseClick(Find<QPushButton>(dlg, "cmdDelete"), Qt::LeftButton);
    EXPECT_EQ(messages->texts, QStringList{"Are you sure you want to delete Spider - 5 ?"});
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(inc->topLevelItemCount(), 2);
    EXPECT_FALSE(Enabled(dlg, "cmdDelete")) << "refreshed: no row is chosen";

    ClickRow(inc, 0);
    messages->answer = UserMessages::Answer::Yes;
    QTest::mouseClick(Find<QPushButton>(dlg, "cmdDelete"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(inc->topLevelItemCount(), 1);
    EXPECT_EQ(inc->topLevelItem(0)->text(0), "Spider-6");

    // A file gone behind the dialog's back: the refusal names it, the list shows what is left.
    messages->texts.clear();
    ClickRow(inc, 0);
    // The file goes after the click and before Delete, so the dialog still holds a row for it. The
    // answer is still Yes, hence two messages: the question at index 0 and the refusal at index 1.
    ASSERT_TRUE(QFile::remove(folder + "/Spider-6.lw0"));
    QTest::mouseClick(Find<QPushButton>(dlg, "cmdDelete"), Qt::LeftButton);
    EXPECT_EQ(messages->texts.size(), 2);
    EXPECT_EQ(messages->texts.value(1), "The file \"" + folder + "/Spider-6.lw0\" could not be deleted.");
    EXPECT_EQ(inc->topLevelItemCount(), 0);
    EXPECT_FALSE(Enabled(dlg, "cmdEmpInc"));
}

TEST_F(AutoSaveDialogTest, EmptyAnsweredNoKeepsTheListsAndYesEmptiesOneKind) {
    Kept(false, 1);
    Kept(true, 1);
    frmAutoSave dlg;
    dlg.show();
    messages->answer = UserMessages::Answer::No;
    QTest::mouseClick(Find<QPushButton>(dlg, "cmdEmpInc"), Qt::LeftButton);
    EXPECT_EQ(Find<QTreeWidget>(dlg, "lvInc")->topLevelItemCount(), 1);
    messages->answer = UserMessages::Answer::Yes;
    QTest::mouseClick(Find<QPushButton>(dlg, "cmdEmpInc"), Qt::LeftButton);
    EXPECT_EQ(Find<QTreeWidget>(dlg, "lvInc")->topLevelItemCount(), 0);
    EXPECT_EQ(Find<QTreeWidget>(dlg, "lvFin")->topLevelItemCount(), 1);
    EXPECT_FALSE(Enabled(dlg, "cmdEmpInc"));
    EXPECT_TRUE(Enabled(dlg, "cmdEmpFin"));
}

TEST_F(AutoSaveDialogTest, PlayHandsThePathOnAndStoresTheTab) {
    Kept(false, 1);
    const QString path = Kept(true, 2);
    frmAutoSave dlg;
    QStringList played;
    // Replaces the step that starts a game, so only the hand-over is tested. Appending the flag to
    // the path lets one comparison check the path, the flag and that there was exactly one call.
    dlg.Logic().PlayFile = [&](const QString& p, bool record) {
        played << p + (record ? " recorded" : "");
        EXPECT_FALSE(dlg.isVisible()) << "the dialog is out of the way first";
        return true;
    };
    dlg.show();
    ClickTab(dlg, 1);
    ClickRow(Find<QTreeWidget>(dlg, "lvFin"), 0);
    QTest::mouseClick(Find<QPushButton>(dlg, "cmdPlay"), Qt::LeftButton);
    EXPECT_EQ(played, QStringList{path + " recorded"});
    EXPECT_EQ(StoredTab(), 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(AutoSaveDialogTest, PlayStartsTheSavedGameForReal) {
    const QString path = Kept(false, 17, 40);
    QStringList recent;
    gGamePlay->Hooks.NewRecent = [&](int list, const QString& v) {
        recent << QString::number(list) + ":" + v;
    };
    frmAutoSave dlg;
    dlg.show();
    ClickRow(Find<QTreeWidget>(dlg, "lvInc"), 0);
    QTest::mouseClick(Find<QPushButton>(dlg, "cmdPlay"), Qt::LeftButton);
    EXPECT_EQ(gGamePlay->Game_Status, gsPlaying);
    EXPECT_EQ(gGamePlay->GameNo, QVariant(qlonglong(17)));
    EXPECT_EQ(gGamePlay->Time(), 40);
    EXPECT_TRUE(recent.contains("2:" + path)) << "it joins the recently opened list";
}

TEST_F(AutoSaveDialogTest, CloseStoresTheTabAndTheCloseBoxDoesNot) {
    // 0 is stored first so that the outcomes can be told apart: the close box must leave 0, and
    // cmdClose must replace it with 1.
    ASSERT_TRUE(mAutoSave::SetAutoSaveTab(0));
    {
        frmAutoSave dlg;
        dlg.show();
        ClickTab(dlg, 1);
        dlg.close();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(StoredTab(), 0);
    }
    frmAutoSave dlg;
    dlg.show();
    ClickTab(dlg, 1);
    QTest::mouseClick(Find<QPushButton>(dlg, "cmdClose"), Qt::LeftButton);
    EXPECT_EQ(StoredTab(), 1);
}

TEST_F(AutoSaveDialogTest, OpensOnTheStoredTabAndPlaysItsSound) {
    const QString wav = UserWav("auto.wav");
    ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Sounds, "AutoSave", wav));
    // 7 names no tab and falls back to tab 0. Each pass builds a new dialog, because the tab is
    // read and the sound played on opening.
    for (auto [stored, tab] : {std::pair{"1", 1}, std::pair{"7", 0}, std::pair{"0", 0}}) {
        ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Tools, RegKeys::AutoSaveTab, stored));
        frmAutoSave dlg;
        EXPECT_EQ(Find<QTabWidget>(dlg, "SSTab1")->currentIndex(), tab) << stored;
        EXPECT_EQ(player.Take(), wav);
    }
}

TEST_F(AutoSaveDialogTest, TheKeyboardReachesEveryControl) {
    Kept(false, 1);
    Kept(false, 2);
    frmAutoSave dlg;
    dlg.show();
    // QApplication::focusWidget() is null while no window of the application is active, and the
    // Tab loop below sends its keys to that widget.
    QApplication::setActiveWindow(&dlg);
    auto* inc = Find<QTreeWidget>(dlg, "lvInc");
    inc->setFocus();
    QTest::keyClick(inc, Qt::Key_Down);
    QTest::keyClick(inc, Qt::Key_Down);
    ASSERT_EQ(inc->selectedItems().size(), 1);
    EXPECT_EQ(inc->indexOfTopLevelItem(inc->selectedItems()[0]), 1);
    EXPECT_TRUE(Enabled(dlg, "cmdPlay")) << "a row chosen by the arrows counts as clicked";

    // Tab walks on to the buttons; Space presses the one in focus.
    QStringList visited;
    // cmdEmpFin is not among the expected names: with no finished game it is disabled, and Tab
    // skips disabled widgets. cmdDelete and cmdPlay can be reached because the arrows chose a row.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    for (const char* name : {"cmdEmpInc", "cmdDelete", "cmdPlay", "cmdClose"})
        EXPECT_TRUE(visited.contains(name)) << name << " in " << visited.join(' ').toStdString();

    QTest::keyClick(inc, Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible()) << "Enter is Close";
    EXPECT_EQ(StoredTab(), 0);

    ASSERT_TRUE(mAutoSave::SetAutoSaveTab(0));
    frmAutoSave again;
    again.show();
    ClickTab(again, 1);
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(StoredTab(), 1) << "Esc is Close too, so it keeps the tab";
}

} // namespace
