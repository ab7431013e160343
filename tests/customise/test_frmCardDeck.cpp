#include "CustomiseTest.h"

#include "core/RegKeys.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "core/mRegistry.h"
#include "customise/frmCardDeck.h"
#include "platform/ArtProvider.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class CardDeckTest : public CustomiseTest {
protected:
    void SetUp() override {
        CustomiseTest::SetUp();
        frmCardDeckLogic::SetChangeDecks([this] {
            // The engine reads the deck from the store, so it must be there by now.
            redrawnWith.append(mCustomize::GetDeckIndex());
        });
    }
    void TearDown() override {
        // The callback holds this fixture's address, so it is replaced by an empty one before the
        // fixture goes away.
        frmCardDeckLogic::SetChangeDecks({});
        CustomiseTest::TearDown();
    }

    // Visits items at every depth, since decks sit two levels below the root. Gives nullptr when
    // no item carries the deck, which Click turns into a test failure.
    static QTreeWidgetItem* DeckItem(frmCardDeck& dlg, int deck) {
        for (QTreeWidgetItemIterator it(dlg.tvDeck); *it; ++it)
            if (frmCardDeck::DeckOf(*it) == deck) return *it;
        return nullptr;
    }
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next
    // expectations. The item is scrolled into view first because the click is aimed at its
    // rectangle inside the viewport.
    static void Click(frmCardDeck& dlg, QTreeWidgetItem* item) {
        ASSERT_NE(item, nullptr);
        dlg.tvDeck->scrollToItem(item);
        QRect r = dlg.tvDeck->visualItemRect(item);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(dlg.tvDeck->viewport(), Qt::LeftButton, {}, r.center());
    }
    static QImage Shown(const frmCardDeck& dlg) { return dlg.PicDeck->pixmap().toImage(); }
    static QImage Back(const frmCardDeck& dlg, int deck) {
        return gArtProvider->DeckBack(deck, ArtProvider::kCardSize, dlg.devicePixelRatioF()).toImage();
    }
    // -999 marks a value that was never written, so an untouched store can be told from a stored
    // deck 0.
    static qint16 StoredDeck() { return mRegistry::GetRegInt(RegKeys::BackGround, RegKeys::DeckIndex, -999); }

    QList<int> redrawnWith;
};

} // namespace

TEST_F(CardDeckTest, LoadShowsTheStoredDeckSelectedAndSounds) {
    ASSERT_TRUE(mCustomize::SetDeckIndex(3));
    QString wav = UserWav("deck.wav");
    ASSERT_TRUE(gSound->SetSound(RegKeys::SoundTags::Deck, wav));
    frmCardDeck dlg;
    EXPECT_EQ(player.Take(), wav);
    EXPECT_EQ(dlg.windowTitle(), "Customize Card Deck");
    ASSERT_EQ(dlg.tvDeck->topLevelItemCount(), 1);
    QTreeWidgetItem* root = dlg.tvDeck->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Card Decks");
    EXPECT_TRUE(root->isExpanded());
    // The first entry of the group list, read as a number, is the count of groups to expect.
    EXPECT_EQ(root->childCount(), gArtProvider->DeckGroups().front().toInt());
    int decks = 0;
    for (int g = 0; g < root->childCount(); ++g)
        decks += root->child(g)->childCount();
    EXPECT_EQ(decks, gArtProvider->DeckCount());
    EXPECT_EQ(frmCardDeck::DeckOf(dlg.tvDeck->currentItem()), 3);
    EXPECT_EQ(Shown(dlg), Back(dlg, 3));
}

TEST_F(CardDeckTest, UnusableStoredDeckOpensOnDeckSeven) {
    // Storing 0 succeeds, so it is the dialog that falls back to 7.
    ASSERT_TRUE(mCustomize::SetDeckIndex(0));
    frmCardDeck dlg;
    EXPECT_EQ(frmCardDeck::DeckOf(dlg.tvDeck->currentItem()), 7);
    EXPECT_EQ(Shown(dlg), Back(dlg, 7));
}

TEST_F(CardDeckTest, ClickedDeckIsShownAndStoredOnOk) {
    frmCardDeck dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    Click(dlg, DeckItem(dlg, 2));
    EXPECT_EQ(Shown(dlg), Back(dlg, 2));
    // The root and the groups carry no deck: clicking them keeps the choice.
    Click(dlg, dlg.tvDeck->topLevelItem(0));
    EXPECT_EQ(Shown(dlg), Back(dlg, 2));
    EXPECT_EQ(StoredDeck(), -999);
    EXPECT_TRUE(redrawnWith.isEmpty());
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(StoredDeck(), 2);
    EXPECT_EQ(redrawnWith, QList<int>{2});
}

TEST_F(CardDeckTest, ArrowKeysChooseADeckAndReturnPressesOk) {
    // 5 and 6 share a group, so Down moves from one deck to the next.
    ASSERT_EQ(gArtProvider->DeckGroup(5), gArtProvider->DeckGroup(6));
    ASSERT_TRUE(mCustomize::SetDeckIndex(5));
    frmCardDeck dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.tvDeck->setFocus();
    QTest::keyClick(dlg.tvDeck, Qt::Key_Down);
    EXPECT_EQ(Shown(dlg), Back(dlg, 6));
    QTest::keyClick(dlg.tvDeck, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(StoredDeck(), 6);
}

TEST_F(CardDeckTest, OkWithTheSameDeckStillStoresAndRedraws) {
    frmCardDeck dlg;
    // Nothing was stored beforehand, so 7 is the dialog's own fallback, and OK writes it although
    // no item was clicked.
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_EQ(StoredDeck(), 7);
    EXPECT_EQ(redrawnWith, QList<int>{7});
}

TEST_F(CardDeckTest, CancelAfterAClickLeavesStoreAndTableAlone) {
    ASSERT_TRUE(mCustomize::SetDeckIndex(3));
    // The second pass gets a fresh dialog but the same store, so 3 must also have survived the
    // first cancel.
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        frmCardDeck dlg;
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        Click(dlg, DeckItem(dlg, 9));
        if (escape)
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else
            QTest::mouseClick(dlg.cmdCancel, Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(StoredDeck(), 3);
        EXPECT_TRUE(redrawnWith.isEmpty());
    }
}

TEST_F(CardDeckTest, FailedWriteOnOkIsShownAndNothingIsRedrawn) {
    frmCardDeck dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // Broken only after the dialog has loaded, so that the write on OK is the step that fails.
    BreakSettingsStore();
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(redrawnWith.isEmpty());
}

namespace {

// Every deck's name shows whole, every group opened.
TEST_F(CardDeckTest, TheTreeIsWideEnoughForEveryDeckName) {
    frmCardDeck dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.tvDeck->expandAll();
    QCoreApplication::processEvents();
    int items = 0;
    for (QTreeWidgetItemIterator it(dlg.tvDeck); *it; ++it, ++items) {
        const QModelIndex index = dlg.tvDeck->indexFromItem(*it);
        const int right = dlg.tvDeck->visualRect(index).left() + dlg.tvDeck->sizeHintForIndex(index).width();
        EXPECT_LE(right, dlg.tvDeck->viewport()->width()) << (*it)->text(0).toStdString();
    }
    EXPECT_GT(items, 3);
}

} // namespace
