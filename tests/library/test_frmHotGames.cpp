#include "../customise/CustomiseTest.h"

#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/mRegistry.h"
#include "library/frmHotGames.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class HotGamesTest : public CustomiseTest {
protected:
    QStringList Table() const {
        QStringList names;
        for (qint16 id = 1; id <= gData->TotalGames(); ++id)
            names << gData->GetGName(id);
        return names;
    }
    // The moves never write the word missing, so a flag that was never stored can be told from a
    // stored 0.
    QString Stored(const QString& game) {
        return mRegistry::GetRegString(RegKeys::HotGames, game, "missing");
    }
};

TEST_F(HotGamesTest, AFirstRunHasEveryGameOnTheLeft) {
    HotGamesLogic logic;
    logic.Load();
    ASSERT_GE(Table().size(), 3);
    EXPECT_EQ(logic.Left(), Table());
    EXPECT_TRUE(logic.Right().isEmpty());
    EXPECT_TRUE(logic.AddEnabled());
    EXPECT_FALSE(logic.RemoveEnabled());
}

TEST_F(HotGamesTest, EachMoveStoresItsFlagAndNeverRemovesIt) {
    const QStringList table = Table();
    HotGamesLogic logic;
    logic.Load();
    ASSERT_TRUE(logic.Add(2));
    // Taking index 2 first leaves index 0 in place, so this call still means the first game of the
    // table.
    ASSERT_TRUE(logic.Add(0));
    EXPECT_EQ(logic.Right(), (QStringList{table[2], table[0]})) << "appended in the order moved";
    EXPECT_EQ(Stored(table[2]), "1");
    ASSERT_TRUE(logic.Remove(0));
    EXPECT_EQ(Stored(table[2]), "0") << "stored as 0, not removed";
    EXPECT_EQ(logic.Left().last(), table[2]);

    EXPECT_FALSE(logic.Add(-1)) << "nothing chosen, nothing moves";
    EXPECT_FALSE(logic.Remove(5));

    HotGamesLogic reopened;
    reopened.Load();
    EXPECT_EQ(reopened.Left(), table.mid(1)) << "back in game-table order";
    EXPECT_EQ(reopened.Right(), QStringList{table[0]});
}

TEST_F(HotGamesTest, MovingEveryGameRightDisablesAdd) {
    HotGamesLogic logic;
    logic.Load();
    // Each Add takes one game off the left, which ends the loop. A failed Add ends the test
    // through ASSERT_TRUE instead of looping for ever.
    while (logic.AddEnabled())
        ASSERT_TRUE(logic.Add(0));
    EXPECT_EQ(logic.Right(), Table());
    EXPECT_TRUE(logic.RemoveEnabled());
}

TEST_F(HotGamesTest, AFlagOtherThanZeroOrOneListsTheGameNowhere) {
    const QStringList table = Table();
    // 2 reads as a number but belongs to neither list; junk does not read, so the default 0 puts
    // that game on the left.
    ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::HotGames, table[1], "2"));
    ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::HotGames, table[2], "junk"));
    HotGamesLogic logic;
    logic.Load();
    EXPECT_FALSE(logic.Left().contains(table[1]));
    EXPECT_FALSE(logic.Right().contains(table[1]));
    EXPECT_TRUE(logic.Left().contains(table[2])) << "an unreadable flag reads as the default 0";
}

TEST_F(HotGamesTest, AFailedWriteIsToldAndTheGameStaysPut) {
    HotGamesLogic logic;
    logic.Load();
    const QStringList before = logic.Left();
    // The store is broken only after Load, so the lists are filled and just the write fails. A
    // game may move only when its flag was written, or the lists and the registry would disagree.
    BreakSettingsStore();
    EXPECT_FALSE(logic.Add(0));
    EXPECT_EQ(logic.Left(), before);
    EXPECT_TRUE(logic.Right().isEmpty());
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(messages->texts[0].contains(before[0])) << messages->texts[0].toStdString();
}

TEST_F(HotGamesTest, TheDialogMovesGamesWithMouseAndKeys) {
    const QStringList table = Table();
    const QString wav = UserWav("hot.wav");
    ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Sounds, "Hot", wav));
    frmHotGames dlg;
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    EXPECT_EQ(player.Take(), wav);
    EXPECT_EQ(dlg.windowTitle(), "Hot Games");
    auto* left = dlg.findChild<QListWidget*>("lvLeft");
    auto* right = dlg.findChild<QListWidget*>("lvRight");
    auto* add = dlg.findChild<QPushButton*>("cmdAdd");
    auto* remove = dlg.findChild<QPushButton*>("cmdRemove");
    ASSERT_TRUE(left && right && add && remove);
    EXPECT_EQ(left->count(), table.size());
    EXPECT_FALSE(remove->isEnabled());

    QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, left->visualItemRect(left->item(0)).center());
    QTest::keyClick(left, Qt::Key_Down);
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(right->count(), 1);
    EXPECT_EQ(right->item(0)->text(), table[1]);
    EXPECT_EQ(Stored(table[1]), "1");
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_EQ(left->currentItem()->text(), table[2]) << "the next game stands ready";

    right->setCurrentRow(0);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(right->count(), 0);
    EXPECT_EQ(left->item(left->count() - 1)->text(), table[1]);
    EXPECT_FALSE(remove->isEnabled());

    QTest::keyClick(left, Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible()) << "Enter is Close";
    frmHotGames again;
    again.show();
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible()) << "Esc is Close";
}

} // namespace

namespace {

// The row the lists draw as current is the chosen one: ">>" and "<<" act on it at once,
// also in a list that got its current row only from the focus.
TEST_F(HotGamesTest, TheRowShownAsCurrentIsTheOneTheButtonsMove) {
    const QStringList table = Table();
    frmHotGames dlg;
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    auto* left = dlg.findChild<QListWidget*>("lvLeft");
    auto* right = dlg.findChild<QListWidget*>("lvRight");
    ASSERT_EQ(left->currentRow(), 0);
    QTest::mouseClick(dlg.findChild<QPushButton*>("cmdAdd"), Qt::LeftButton);
    EXPECT_EQ(Stored(table[0]), "1") << "the first game, drawn as current at opening";
    ASSERT_EQ(right->count(), 1);

    right->setCurrentItem(nullptr);
    right->clearSelection();
    right->setFocus(); // the focus makes the first row current
    ASSERT_EQ(right->currentRow(), 0);
    QTest::mouseClick(dlg.findChild<QPushButton*>("cmdRemove"), Qt::LeftButton);
    EXPECT_EQ(Stored(table[0]), "0");
    EXPECT_EQ(right->count(), 0);
}

} // namespace
