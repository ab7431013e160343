/*
 * Tests how rule controls are filled from gCustom and how choices made in them get back there.
 * StudioTest calls FillCombos on a bare window and SingleSuitRule on plain codes, with no dialog
 * involved. ChoiceTest opens frmAddGame and drives it with keys and mouse clicks, then compares
 * gCustom with the controls and with the messages collected in said. The dialog takes EditGameName
 * into account when it opens, so a test sets that name before building one.
 */
#include "EditorTest.h"

#include "core/cCustom.h"
#include "core/mStudio.h"
#include "editor/StudioCombos.h"
#include "editor/frmAddGame.h"
#include "editor/frmGameStudioLogic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

namespace {

using mStudio::RuleCombo;

class StudioTest : public EditorTest {};

// A window holding the six rule controls by their names, nothing else.
struct RuleControls {
    // The controls are found again by object name, so these names must match the ones FillCombos
    // fills. The window is their parent and deletes them.
    RuleControls() {
        for (const char* name : {"imcHPiles", "imcHSpace", "imcHorder", "imcMOrder", "imcSuits"}) {
            auto* c = new QComboBox(&window);
            c->setObjectName(name);
        }
        auto* chk = new QCheckBox(&window);
        chk->setObjectName("chkHAK");
    }
    QComboBox* Combo(const char* name) { return window.findChild<QComboBox*>(name); }
    QCheckBox* Hak() { return window.findChild<QCheckBox*>("chkHAK"); }
    QWidget window;
};

TEST_F(StudioTest, FillCombosGivesEachRuleItsItemsAndSelectsTheDefinitionsValue) {
    struct Case {
        const char* control;
        QList<int> codes;
        QStringList texts;
        bool pictures;
    };
    const Case cases[] = {
        {"imcHPiles", {6, 7, 8, 9, 10}, {"6", "7", "8", "9", "10"}, false},
        {"imcHSpace",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen",
          "King", "Any Card"},
         true},
        {"imcHorder", {4, 5}, {"Down Regardless of Suit", "Any Card"}, true},
        {"imcMOrder",
         {0, 1, 2, 3, 4},
         {"Down Same Suit", "Down Alternate Color", "Down Same Color", "Down Other Suits",
          "Down Regardless of Suit"},
         false},
        {"imcSuits", {0, 1, 2}, {"One", "Two", "Four"}, false},
    };
    // Values that each have an item, a value with none, and a value at each end.
    struct Values {
        qint16 hPiles, hSpace, hOrder, mOrder, suits, hak;
        // Rows are counted within the items FillCombos adds, before any item that was there
        // already.
        int expected[5]; // selected row per case above, -1 none
        bool ticked;
    };
    const Values values[] = {
        {10, 13, 4, 0, 2, 0, {4, 13, 0, 0, 2}, false},
        {6, 0, 5, 4, 0, 1, {0, 0, 1, 4, 0}, true},
        {8, 7, 0, 5, 1, 2, {2, 7, -1, -1, 1}, false}, // HOrder 0 and MOrder 5 have no item
    };
    for (const Values& v : values) {
        // Home takes the Multi Card order last and the suits just before it, unlike the order of
        // the fields in Values. FillCombos reads gCustom, so this has to come before it.
        gCustom->Home(v.hPiles, v.hOrder, v.hSpace, v.hak, 1, v.suits, v.mOrder);
        RuleControls w;
        w.Combo("imcSuits")->addItem("kept", 99); // FillCombos adds; it does not empty first
        mStudio::FillCombos(&w.window);
        for (int i = 0; i < 5; ++i) {
            const Case& c = cases[i];
            QComboBox* combo = w.Combo(c.control);
            // The "kept" item sits in row 0 of imcSuits and pushes the added items down by one.
            const int offset = QString(c.control) == "imcSuits" ? 1 : 0;
            ASSERT_EQ(combo->count(), c.codes.size() + offset) << c.control;
            for (int row = 0; row < c.codes.size(); ++row) {
                EXPECT_EQ(combo->itemData(row + offset).toInt(), c.codes[row]) << c.control << row;
                EXPECT_EQ(combo->itemText(row + offset), c.texts[row]) << c.control << row;
                EXPECT_EQ(!combo->itemIcon(row + offset).isNull(), c.pictures) << c.control << row;
            }
            // In the third set, suits 1 is expected in row 1 + 1 = 2, while HOrder 0 stays at -1.
            // A QComboBox selects its first item by itself when it is filled from empty, so -1
            // shows that the selection was cleared on purpose.
            const int want = v.expected[i] < 0 ? -1 : v.expected[i] + offset;
            EXPECT_EQ(combo->currentIndex(), want) << c.control << " for value set " << v.hPiles;
        }
        EXPECT_EQ(w.Combo("imcSuits")->itemText(0), "kept");
        // A HAK of 2 leaves the box unticked: it is not enough for the value to be nonzero.
        EXPECT_EQ(w.Hak()->isChecked(), v.ticked) << "HAK " << v.hak;
    }
    EXPECT_TRUE(said.empty()) << "filling shows nothing";
}

TEST_F(StudioTest, SingleSuitRuleForEveryPairOfCodes) {
    for (qint16 suits = 0; suits <= 2; ++suits) {
        for (qint16 order = -1; order <= 4; ++order) { // -1: nothing selected
            const mStudio::SingleSuitOutcome out = mStudio::SingleSuitRule(suits, order);
            // Suits 0 means one suit. With order 3 the result is a message and order 0; with order
            // 0 there is nothing to correct. An order of -1 is corrected too, and with suits 1 or
            // 2 the order comes back as it was given.
            const bool applies = suits == 0 && order != 0;
            EXPECT_EQ(out.ShowMessage, applies) << suits << "/" << order;
            EXPECT_EQ(out.MOrder, applies ? 0 : order) << suits << "/" << order;
        }
    }
    EXPECT_EQ(mStudio::SingleSuitMessage(),
              "Loomwell will change Multi Card order to Down Same Suit since it is a Single Suit Game ");
}

// ---- choices in the create dialog, made with the keyboard as a player makes them ----

class ChoiceTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A name left here would make the new dialog load that game instead of starting a fresh
        // one.
        EditGameName.clear();
        dialog = std::make_unique<frmAddGame>();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void TearDown() override {
        // The dialog goes first, while what the base fixture set up still stands.
        dialog.reset();
        EditorTest::TearDown();
    }
    // Picks the item of that code with the keyboard: focus, then Up/Down to it.
    static void Pick(QComboBox* combo, int code) {
        combo->setFocus();
        // findData gives -1 for a code without an item. The assertion then leaves Pick alone, and
        // the calling test goes on.
        const int target = combo->findData(code);
        ASSERT_GE(target, 0);
        // The steps are counted first: the single-suit rule may move the selection back.
        const int steps = target - combo->currentIndex();
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    }
    int SingleSuitMessages() const { return Count(mStudio::SingleSuitMessage()); }

    std::unique_ptr<frmAddGame> dialog;
};

TEST_F(ChoiceTest, EachChoiceWritesItsCodeAtOnce) {
    struct Case {
        QComboBox* combo;
        int code;
        // A pointer to the member lets one loop read a different field of gCustom for each case.
        qint16 cCustom::*field;
    };
    const Case cases[] = {
        {dialog->imcHPiles, 7, &cCustom::HPiles},  {dialog->imcHorder, 5, &cCustom::HOrder},
        {dialog->imcHSpace, 12, &cCustom::HSpace}, {dialog->imcMOrder, 2, &cCustom::MOrder},
        {dialog->imcSuits, 1, &cCustom::Suits},
    };
    for (const Case& c : cases) {
        Pick(c.combo, c.code);
        EXPECT_EQ((*gCustom).*c.field, c.code) << c.combo->objectName().toStdString();
    }
    QTest::mouseClick(dialog->chkHAK, Qt::LeftButton);
    EXPECT_EQ(gCustom->HAK, 1);
    QTest::mouseClick(dialog->chkHAK, Qt::LeftButton);
    EXPECT_EQ(gCustom->HAK, 0);
    EXPECT_TRUE(said.empty());
}

TEST_F(ChoiceTest, OneSuitResetsTheGroupOrderOnceAndItStaysSameSuit) {
    Pick(dialog->imcMOrder, 3); // "Down Other Suits"
    ASSERT_EQ(gCustom->MOrder, 3);
    // Going to 1 first leaves exactly one key press to reach 0. Had 0 been selected already, Pick
    // would press nothing and the rule would not run.
    Pick(dialog->imcSuits, 1);
    Pick(dialog->imcSuits, 0); // "One": the rule applies
    ASSERT_EQ(SingleSuitMessages(), 1) << Texts().join('|').toStdString();
    EXPECT_EQ(said.back().icon, UserMessages::Icon::Information);
    EXPECT_EQ(gCustom->Suits, 0);
    EXPECT_EQ(gCustom->MOrder, 0);
    EXPECT_EQ(dialog->imcMOrder->currentText(), "Down Same Suit");

    // Another group order in a one-suit game: told again, and Same Suit kept.
    Pick(dialog->imcMOrder, 1);
    EXPECT_EQ(SingleSuitMessages(), 2);
    EXPECT_EQ(gCustom->MOrder, 0);
    EXPECT_EQ(dialog->imcMOrder->currentData().toInt(), 0);
    // Same Suit itself, and a suits choice while it holds, say nothing.
    Pick(dialog->imcSuits, 0);
    Pick(dialog->imcMOrder, 0);
    EXPECT_EQ(SingleSuitMessages(), 2);
}

// setCurrentIndex and setChecked emit the change signals but not activated or clicked, which Qt
// keeps for the user's own actions. A dialog that wrote on the change signals would fail here.
// Suits 0 with order 3 is a pair that would bring up the message if a player chose it.
TEST_F(ChoiceTest, ProgrammaticChangesWriteNothingAndSayNothing) {
    const cCustom before = *gCustom;
    dialog->imcSuits->setCurrentIndex(0);
    dialog->imcMOrder->setCurrentIndex(3);
    dialog->imcHPiles->setCurrentIndex(0);
    dialog->chkHAK->setChecked(true);
    EXPECT_EQ(gCustom->Suits, before.Suits);
    EXPECT_EQ(gCustom->MOrder, before.MOrder);
    EXPECT_EQ(gCustom->HPiles, before.HPiles);
    EXPECT_EQ(gCustom->HAK, before.HAK);
    EXPECT_TRUE(said.empty());
}

TEST_F(ChoiceTest, LoadingAOneSuitGameWithAnotherGroupOrderSaysNothing) {
    dialog.reset();
    // The values follow the order of Home's arguments: the sixth, 0, is one suit and the seventh,
    // 3, is "Down Other Suits". Loading must keep that pair as it stands, although SingleSuitRule
    // would change it.
    WriteGame("Odd.gam", GameBytes("Odd", "8,4,13,0,1,0,3"));
    EditGameName = "Odd";
    frmAddGame edit;
    edit.show();
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(edit.imcMOrder->currentData().toInt(), 3);
    EXPECT_EQ(gCustom->MOrder, 3);
    EditGameName.clear();
}

} // namespace
