/*
 * Checks how a game, a number and a player are chosen, from the bare text test up to the modal
 * dialog. The parser and the range helpers are tested as plain functions, ChooseLogic adds the
 * lists, the proposal and the messages, and frmChoose is driven by keys and clicks. Accepted text
 * comes back unchanged as GameNo, while a refused number leaves the current player as it was. The
 * logic and dialog tests share three players, with Bob as the current one.
 */
#include "TestEnv.h"

#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/mOptions.h"
#include "core/mCustomize.h"
#include "core/mRegistry.h"
#include "library/frmChoose.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// ---- the number test ----

struct NumberCase {
    const char* text;
    qint16 rangeIndex;
    const char* expected; // nullptr: refused
};

// gtest prints a parameter with this operator when a case fails; without it the struct would be
// shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const NumberCase& c) {
    return os << '"' << c.text << "\" range " << c.rangeIndex;
}

class GameNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(GameNumberTest, AcceptsTheNumericFormsWithinTheRangeKeepingTheText) {
    const NumberCase& c = GetParam();
    // The limit is worked out from the index and handed in, so the parser doesn't look at the
    // option. What comes back is the accepted text, not a number: 1e3 stays 1e3, and 007 keeps its
    // zeros.
    auto got = mChoose::ParseGameNumber(QString::fromUtf8(c.text), mChoose::GetMaxNumber(c.rangeIndex));
    if (c.expected) {
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, QString::fromUtf8(c.expected));
    } else {
        EXPECT_FALSE(got.has_value()) << "accepted as " << got->toStdString();
    }
}

// The lower end is just above 0 rather than at 1: 0.5 passes, while 0, 000 and 0.0 are refused.
// The upper end is inclusive and applies to the value, not to the form of the text: at range 6,
// 9.99999e5 is 999999 and passes, while 1e6 is 1000000 and does not. Range 15 stops at
// 999999999999999, which a double still holds exactly, so one more must be refused and not rounded
// into the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameNumberTest,
    ::testing::Values(
        // the range's ends: the largest number is as valid as the dialog's own proposal of it
        NumberCase{"1", 6, "1"}, NumberCase{"999998", 6, "999998"}, NumberCase{"999999", 6, "999999"},
        NumberCase{"0", 6, nullptr}, NumberCase{"1000000", 6, nullptr}, NumberCase{"9", 1, "9"},
        NumberCase{"10", 1, nullptr}, NumberCase{"0", 1, nullptr},
        // exact at every range, with no single-precision rounding near the top
        NumberCase{"99999998", 8, "99999998"}, NumberCase{"99999999", 8, "99999999"},
        NumberCase{"999999999999999", 15, "999999999999999"}, NumberCase{"1000000000000000", 15, nullptr},
        NumberCase{"99999999999999999999", 15, nullptr},
        // signs, a decimal point, exponents and blanks around the number, kept as typed
        NumberCase{"1.5", 6, "1.5"}, NumberCase{" 12", 6, " 12"}, NumberCase{"12 ", 6, "12 "},
        NumberCase{"+5", 6, "+5"}, NumberCase{"1e3", 6, "1e3"}, NumberCase{"0.5", 6, "0.5"},
        NumberCase{"007", 6, "007"}, NumberCase{"9.99999e5", 6, "9.99999e5"}, NumberCase{"1e6", 6, nullptr},
        NumberCase{"-5", 6, nullptr}, NumberCase{"-0.5", 6, nullptr}, NumberCase{"000", 6, nullptr},
        NumberCase{"0.0", 6, nullptr},
        // text that names no number, or that a saved game could not carry (a comma)
        NumberCase{"", 6, nullptr}, NumberCase{" ", 6, nullptr}, NumberCase{"12a", 6, nullptr},
        NumberCase{"abc", 6, nullptr}, NumberCase{"1,000", 6, nullptr}, NumberCase{"1,5", 6, nullptr},
        NumberCase{"&H10", 6, nullptr}, NumberCase{"1 2", 6, nullptr}, NumberCase{"1e", 6, nullptr},
        NumberCase{".", 6, nullptr}, NumberCase{"\xd9\xa1\xd9\xa2", 6, nullptr}, // Arabic-Indic digits
        NumberCase{"\xef\xbc\x91\xef\xbc\x92", 6, nullptr},                      // full-width digits
        NumberCase{"00000000000000000000000000000000000000001", 6, nullptr}));   // longer than a file keeps

// In these cases max is a run of rangeIndex nines, 10 to the power rangeIndex less 1. shown is the
// same number with its digits grouped in threes, so range 4 gives 9999 and reads 9,999.
struct RangeCase {
    qint16 rangeIndex;
    qint64 max;
    const char* shown;
};

TEST(GameNumberRange, LargestNumberAndItsText) {
    for (const RangeCase& c :
         {RangeCase{1, 9, "9"}, RangeCase{4, 9999, "9,999"}, RangeCase{6, 999999, "999,999"},
          RangeCase{15, 999999999999999, "999,999,999,999,999"}}) {
        SCOPED_TRACE(c.rangeIndex);
        EXPECT_EQ(mChoose::GetMaxNumber(c.rangeIndex), c.max);
        EXPECT_EQ(mChoose::FormatNumber(c.max), QString::fromUtf8(c.shown));
    }
}

// ---- the logic ----

class ChooseTest : public CoreTest {
protected:
    // Bob is stored with true and so becomes the current player. A failed ASSERT in SetUp makes
    // gtest skip the test body, so no test runs with some of the players absent.
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(mCustomize::SetPlayer(1, "Ann", false));
        ASSERT_TRUE(mCustomize::SetPlayer(2, "Bob", true));
        ASSERT_TRUE(mCustomize::SetPlayer(3, "Cy", false));
    }

    static QString Game(qint16 gid) { return gData->GetGName(gid); }
};

TEST_F(ChooseTest, LoadingOffersEveryGameAndPlayerWithTheCurrentOnesSelected) {
    // Game ids start at 1 and list indexes at 0, so game 4 has to be selected at index 3.
    gGamePlay->GameName = Game(4);
    ChooseLogic logic;
    logic.Load();

    QStringList games;
    for (qint16 gid = 1; gid <= gData->TotalGames(); ++gid)
        games.append(Game(gid));
    EXPECT_EQ(logic.Games(), games);
    EXPECT_EQ(logic.GameIndex(), 3);
    EXPECT_EQ(logic.Players(), QStringList({"Ann", "Bob", "Cy"}));
    EXPECT_EQ(logic.PlayerIndex(), 1);
    EXPECT_EQ(logic.RangeText(), "0 and 999,999");
    // The proposal's value is left open. What is required is that the user could accept it
    // unchanged, so it goes through the same parser as typed text.
    EXPECT_TRUE(mChoose::ParseGameNumber(logic.Proposal(), logic.MaxNumber()).has_value())
        << logic.Proposal().toStdString();
}

TEST_F(ChooseTest, WithoutAKnownGameInPlayTheFirstGameIsSelected) {
    for (const char* current : {"", "No Such Game"}) {
        SCOPED_TRACE(current);
        gGamePlay->GameName = QString::fromUtf8(current);
        ChooseLogic logic;
        logic.Load();
        EXPECT_EQ(logic.GameIndex(), 0);
    }
}

TEST_F(ChooseTest, TheRangeFollowsTheOption) {
    // The option is set before Load, so the range text, the proposal and the check in Select are
    // all tested against 9. 10 is the first whole number refused.
    ASSERT_TRUE(mOptions::SetRangeIndex(1));
    ChooseLogic logic;
    logic.Load();
    EXPECT_EQ(logic.RangeText(), "0 and 9");
    EXPECT_TRUE(mChoose::ParseGameNumber(logic.Proposal(), 9).has_value()) << logic.Proposal().toStdString();
    EXPECT_FALSE(logic.Select(0, 0, "10"));
    EXPECT_EQ(messages->texts, QStringList({"Please enter a number between 0 and 9"}));
}

TEST_F(ChooseTest, AnAcceptedNumberMakesThePlayerCurrentAndNamesTheGame) {
    ChooseLogic logic;
    logic.Load();
    auto chosen = logic.Select(2, 2, "0042");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->GameName, Game(3));
    EXPECT_EQ(chosen->GameNo, "0042") << "the text as typed";
    EXPECT_EQ(chosen->Player, "Cy");
    EXPECT_EQ(mCustomize::GetCurPlayer(), "Cy");
    EXPECT_TRUE(messages->texts.isEmpty());
}

TEST_F(ChooseTest, ARefusedNumberTellsTheRangeAndChangesNothing) {
    ChooseLogic logic;
    logic.Load();
    // Player index 2 is Cy, yet Bob stays current: the player may be switched only once the number
    // has passed.
    EXPECT_FALSE(logic.Select(0, 2, "-1"));
    EXPECT_EQ(messages->texts, QStringList({"Please enter a number between 0 and 999,999"}));
    EXPECT_EQ(mCustomize::GetCurPlayer(), "Bob");
}

// ---- the dialog ----

class ChooseDialogTest : public ChooseTest {
protected:
    template <class W> static W* Find(QWidget& dlg, const char* name) {
        auto* w = dlg.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Types into the number box as the user would: the proposed number is selected, so the
    // first key replaces it.
    static void Type(frmChoose& dlg, const QString& text) {
        QTest::keyClicks(Find<QLineEdit>(dlg, "Text1"), text);
    }
};

TEST_F(ChooseDialogTest, LoadsWithTheProposalSelectedForTyping) {
    frmChoose dlg;
    dlg.show();
    auto* text = Find<QLineEdit>(dlg, "Text1");
    EXPECT_EQ(dlg.windowTitle(), "Select a Game Number");
    EXPECT_EQ(Find<QLabel>(dlg, "lblName")->text(), "Enter a Game Number between");
    EXPECT_EQ(Find<QLabel>(dlg, "lblRange")->text(), "0 and 999,999");
    EXPECT_EQ(Find<QComboBox>(dlg, "imcGames")->count(), gData->TotalGames());
    EXPECT_EQ(Find<QComboBox>(dlg, "imcPlayer")->currentText(), "Bob");
    EXPECT_TRUE(text->hasSelectedText());
    EXPECT_EQ(text->selectedText(), text->text());
    // QWidget::focusWidget gives the focus child of this window even when the window isn't active,
    // so the test needs no setActiveWindow.
    EXPECT_EQ(dlg.focusWidget(), text);
}

TEST_F(ChooseDialogTest, TypingANumberAndEnterChoosesTheGame) {
    frmChoose dlg;
    dlg.show();
    Find<QComboBox>(dlg, "imcGames")->setCurrentIndex(1);
    Find<QComboBox>(dlg, "imcPlayer")->setCurrentIndex(0);
    Type(dlg, "4321");
    QTest::keyClick(Find<QLineEdit>(dlg, "Text1"), Qt::Key_Return);

    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_TRUE(dlg.Result());
    EXPECT_EQ(dlg.Result()->GameName, Game(2));
    EXPECT_EQ(dlg.Result()->GameNo, "4321");
    EXPECT_EQ(mCustomize::GetCurPlayer(), "Ann");
}

TEST_F(ChooseDialogTest, ARefusedNumberKeepsTheDialogOpenWithZero) {
    frmChoose dlg;
    dlg.show();
    auto* text = Find<QLineEdit>(dlg, "Text1");
    Type(dlg, "1,000");
    QTest::keyClick(text, Qt::Key_Return);

    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.Result());
    EXPECT_EQ(messages->texts, QStringList({"Please enter a number between 0 and 999,999"}));
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(dlg.focusWidget(), text);

    // The 0 left in the box is refused again, and the next number typed replaces it.
    QTest::mouseClick(Find<QPushButton>(dlg, "cmdSelect"), Qt::LeftButton);
    EXPECT_EQ(messages->texts.size(), 2);
    // GameNo must be 77 alone. Had the 0 not been selected, the keys would have been added to it
    // and given another text.
    Type(dlg, "77");
    QTest::mouseClick(Find<QPushButton>(dlg, "cmdSelect"), Qt::LeftButton);
    ASSERT_TRUE(dlg.Result());
    EXPECT_EQ(dlg.Result()->GameNo, "77");
}

TEST_F(ChooseDialogTest, EscapeAndCancelCloseWithoutAGame) {
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Esc" : "Cancel");
        frmChoose dlg;
        dlg.show();
        // Cy is picked but not confirmed, so Bob must still be current after either way out. 55 is
        // a valid number, so the missing result is due to the closing and not to a refusal.
        Find<QComboBox>(dlg, "imcPlayer")->setCurrentIndex(2);
        Type(dlg, "55");
        if (escape)
            QTest::keyClick(Find<QLineEdit>(dlg, "Text1"), Qt::Key_Escape);
        else
            QTest::mouseClick(Find<QPushButton>(dlg, "cmdCancel"), Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_FALSE(dlg.Result());
        EXPECT_EQ(mCustomize::GetCurPlayer(), "Bob");
    }
    EXPECT_TRUE(messages->texts.isEmpty());
}

TEST_F(ChooseDialogTest, ChooseRunsModallyAndReturnsTheChoice) {
    // Choose blocks in its own event loop, so the keys have to be queued before it is called; the
    // timer fires once that loop runs. keys is captured by value, because answer has returned by
    // then. An empty string stands for Esc.
    auto answer = [](const QString& keys) {
        QTimer::singleShot(0, [keys] {
            // Choose makes its dialog itself, so the test reaches it as the active modal widget.
            auto* dlg = qobject_cast<frmChoose*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            auto* text = dlg->findChild<QLineEdit*>(QStringLiteral("Text1"));
            if (keys.isEmpty()) {
                QTest::keyClick(text, Qt::Key_Escape);
                return;
            }
            QTest::keyClicks(text, keys);
            QTest::keyClick(text, Qt::Key_Return);
        });
    };
    answer("123");
    auto chosen = frmChoose::Choose();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->GameName, Game(1));
    EXPECT_EQ(chosen->GameNo, "123");
    EXPECT_EQ(chosen->Player, "Bob");

    answer("");
    EXPECT_FALSE(frmChoose::Choose());
}

} // namespace
