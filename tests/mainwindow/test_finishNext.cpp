#include "FinishAnswer.h"
#include "MainWindowTest.h"
#include "TableBuilder.h"

#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mGen.h"

#include <QApplication>
#include <QFile>
#include <QToolBar>
#include <QToolButton>

namespace {
class FinishNextTest : public MainWindowTest {
protected:
    // Deals the game and lays out its table one card short of a win. Returns the ace.
    qint16 OneMoveFromAWin(const char* game, qlonglong no) {
        EXPECT_TRUE(gGamePlay->PlayNumber(game, QVariant(no)));
        window->hide(); // the placements need not paint one by one
        const qint16 ace = TableBuilder::OneMoveFromAWin();
        window->show();
        return ace;
    }
    // The winning move, as a drop on pile 0 makes it; the dialog opens inside it.
    void Win(const char* game, qlonglong no) {
        const qint16 ace = OneMoveFromAWin(game, no);
        qint32 kind = tmMove;
        gPlay->MoveCard(ace, ccHome, 0, qint16(gPlay->GetTop(ccHome, 0) + 1), kind, 1, 0, true);
    }
    static void Press(frmFinish& finish, const char* key) {
        auto* button = finish.Toolbar1->findChild<QToolButton*>(key);
        ASSERT_NE(button, nullptr) << key;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static bool Idle() { return !gPlay->Busy() && !frmFinish::Showing(); }
};
} // namespace

TEST_F(FinishNextTest, RestartAfterAWinInsideARowDealDealsACleanGame) {
    // Eight piles: one row of eight aces completes all eight runs, so the win comes inside the
    // row deal with cards of the row still to place.
    ASSERT_TRUE(gCustom->Init("Spider"));
    gCustom->HPiles = 8;
    ASSERT_TRUE(gCustom->SaveStudioGame("Eight", true, false));
    ASSERT_TRUE(gGamePlay->PlayNumber("Eight", QVariant(qlonglong(5))));
    const TableSnapshot fresh = TableBuilder::Snapshot();
    window->hide();
    TableBuilder::GatherAll();
    for (qint16 g = 0; g < 8; ++g)
        for (int rank = 12; rank >= 1; --rank)
            TableBuilder::Put(qint16(g * 13 + rank), ccHome, g, true);
    // The aces back on the stock, in the order the row deals them.
    for (qint16 g = 7; g >= 0; --g)
        TableBuilder::Put(qint16(g * 13), ccStock, 0, false);
    window->show();
    bool won = false;
    AnswerFinish([&](frmFinish& finish) {
        won = true;
        Press(finish, "Restart");
    });
    ASSERT_TRUE(gPlay->DealRow());
    ASSERT_TRUE(won);
    ASSERT_TRUE(QTest::qWaitFor([] { return Idle() && gGamePlay->Game_Status == gsPlaying; }, 5000));
    EXPECT_EQ(gGamePlay->GameName, "Eight");
    EXPECT_EQ(gGamePlay->GameNo.toString(), "5");
    EXPECT_EQ(gEngine->GetTransTop(), 0);
    EXPECT_EQ(TableBuilder::Snapshot(), fresh) << TableBuilder::Snapshot().Describe().toStdString();
    QString why;
    EXPECT_TRUE(TableBuilder::Consistent(&why)) << why.toStdString();
}

TEST_F(FinishNextTest, NewDealsTheLastGameWithANewNumberAndSelectOffersTheChoiceAfterTheDialog) {
    AnswerFinish([](frmFinish& finish) { Press(finish, "New"); });
    Win("Spider", 77);
    ASSERT_TRUE(QTest::qWaitFor([] { return Idle() && gGamePlay->Game_Status == gsPlaying; }, 5000));
    EXPECT_EQ(gGamePlay->GameName, "Spider");
    EXPECT_NE(gGamePlay->GameNo.toString(), "77");

    bool dialogGoneFirst = false;
    QString opened;
    AnswerFinish([&](frmFinish& finish) {
        Press(finish, "Select");
        auto* poll = new QTimer(window.get());
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || qobject_cast<frmFinish*>(modal)) return;
            poll->stop();
            opened = modal->windowTitle();
            dialogGoneFirst = !frmFinish::Showing() && gGamePlay->Game_Status == gsNone;
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        poll->start(10);
    });
    Win("Spider", 78);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 5000));
    EXPECT_EQ(opened, "Select a Game");
    EXPECT_TRUE(dialogGoneFirst);
}

TEST_F(FinishNextTest, AQuitWithTheDialogOpenRunsTheClosingStepsAndExits) {
    FinishModel::SetSaveFile(true);
    const QString saved = gData->SavedFolder() + "/Spider-77.lw1";
    AnswerFinish([this](frmFinish&) { window->close(); }); // as a quit signal does
    Win("Spider", 77);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, 5000))
        << "the close is not put off for ever";
    EXPECT_EQ(frmFinish::Showing(), nullptr);
    EXPECT_TRUE(QFile::exists(saved)) << "the closing steps ran";
    EXPECT_EQ(gGamePlay->Game_Status, gsNone);
    EXPECT_FALSE(QFile::exists(gData->UnFinFile()));
    QTest::qWait(100);
    EXPECT_EQ(gGamePlay->Game_Status, gsNone) << "no next game after a quit";
}
