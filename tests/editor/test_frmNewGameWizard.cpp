/*
 * Walks the new game wizard through its three pages and checks which buttons each page offers,
 * when the pictures are redrawn and what Finish writes. The window tests click the real buttons
 * and compare a snapshot of page and button states. The last test drives the logic class directly,
 * to show that it refuses steps out of order without help from disabled buttons. The name is
 * judged at Finish, and before that nothing is written to the games folder.
 */
#include "EditorTest.h"

#include "core/cCustom.h"
#include "editor/frmNewGameWizard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

namespace {

class WizardTest : public EditorTest {
protected:
    void TearDown() override {
        wizard.reset();
        EditorTest::TearDown();
    }
    // Starts a new wizard on its first page and drops the previous one, which lets a test loop
    // over several cases.
    frmNewGameWizard& Open() {
        wizard = std::make_unique<frmNewGameWizard>();
        wizard->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
        return *wizard;
    }
    // Page and buttons are compared as one value, so a wrong button on any page shows up in a
    // single check.
    struct State {
        int page;
        bool back, next, finish, cancel;
        bool operator==(const State&) const = default;
    };
    // Lets a failed comparison print readable states and not raw bytes. Being a friend inside the
    // fixture is enough for it to be found, because State is a member of that class.
    friend std::ostream& operator<<(std::ostream& os, const State& s) {
        return os << "page " << s.page << " back " << s.back << " next " << s.next << " finish " << s.finish
                  << " cancel " << s.cancel;
    }
    State Now() const {
        return {wizard->SSTab1->currentIndex(), wizard->lbBack->isEnabled(), wizard->lbNext->isEnabled(),
                wizard->lbFinish->isEnabled(), wizard->lbCancel->isEnabled()};
    }
    void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    std::unique_ptr<frmNewGameWizard> wizard;
};

TEST_F(WizardTest, PagesAndButtonsForwardAndBack) {
    // Leaves other values in the shared gCustom, 6 piles among them, to show that the wizard
    // starts from the template and not from what was loaded last.
    gCustom->Home(6, 5, 0, 1, 0, 0, 3);
    Open();
    EXPECT_EQ(wizard->windowTitle(), "New Game Wizard");
    EXPECT_TRUE(wizard->findChildren<QTabBar*>().isEmpty()) << "no tab strip";
    EXPECT_EQ(wizard->txtName->text(), "New Game 01");
    EXPECT_EQ(wizard->imcHPiles->currentText(), "10") << "the first built-in game is the template";
    for (QPushButton* b : {wizard->lbCancel, wizard->lbBack, wizard->lbNext, wizard->lbFinish}) {
        EXPECT_TRUE(b->isFlat());
        EXPECT_TRUE(b->font().bold());
        EXPECT_EQ(b->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << "reached by Tab";
    }
    // The flags stand for Back, Next, Finish and Cancel. Back is off on page 0, Next is off on
    // page 2, Finish is on for page 2 alone, and Cancel is on throughout.
    const State page0{0, false, true, false, true}, page1{1, true, true, false, true},
        page2{2, true, false, true, true};
    EXPECT_EQ(Now(), page0);
    Click(wizard->lbBack); // greyed: does nothing
    EXPECT_EQ(Now(), page0);
    Click(wizard->lbNext);
    EXPECT_EQ(Now(), page1);
    QTest::keyClick(wizard->txtName, Qt::Key_Return); // Enter is Next
    EXPECT_EQ(Now(), page2);
    EXPECT_FALSE(wizard->PicPreview->pixmap().isNull());
    // Next is off on the last page, so the click leaves the state as it is.
    Click(wizard->lbNext);
    EXPECT_EQ(Now(), page2);
    Click(wizard->lbBack);
    EXPECT_EQ(Now(), page1);
    Click(wizard->lbBack);
    EXPECT_EQ(Now(), page0);
    EXPECT_TRUE(QDir(GamesFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(WizardTest, ChangingThePilesRedrawsBothPictures) {
    Open();
    Click(wizard->lbNext);
    // Pixmaps have no comparison of their own, so they are turned into images, which compare by
    // content.
    const QImage tab = wizard->PicTab->pixmap().toImage();
    const QImage preview = wizard->PicPreview->pixmap().toImage();
    wizard->imcHPiles->setFocus();
    while (wizard->imcHPiles->currentText() != "6")
        QTest::keyClick(wizard->imcHPiles, Qt::Key_Up);
    // The choice is already in gCustom before anything is saved, and both pictures have been
    // redrawn from the new value without a change of page.
    EXPECT_EQ(gCustom->HPiles, 6);
    EXPECT_NE(wizard->PicTab->pixmap().toImage(), tab);
    EXPECT_NE(wizard->PicPreview->pixmap().toImage(), preview);
}

TEST_F(WizardTest, FinishSavesANewGameAndCloses) {
    Open();
    wizard->txtName->selectAll();
    QTest::keyClicks(wizard->txtName, "Wizardry");
    Click(wizard->lbNext);
    wizard->imcSuits->setFocus();
    // Up from "Four" lands on "Two", which turns the sixth value from 2 into 1 and gives
    // 10,4,13,0,1,1,0.
    QTest::keyClick(wizard->imcSuits, Qt::Key_Up); // "Two"
    Click(wizard->lbNext);
    Click(wizard->lbFinish);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    EXPECT_EQ(ReadAll(GameFile("Wizardry")), GameBytes("Wizardry", "10,4,13,0,1,1,0"));
    EXPECT_TRUE(gData->GameExists("Wizardry"));
}

TEST_F(WizardTest, ARefusedNameOnFinishStaysOnTheLastPage) {
    WriteGame("Taken.gam", GameBytes("Taken", "7,5,12,1,1,1,2"));
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"", "Please Enter a valid Game Name"},
        {"Taken", "Another Game exists with the same name. Do you want to overwrite ?"}, // answered No
        {"Coral", "\"Coral\" is the name of a built-in game. Please enter another name."},
    };
    for (const Case& c : cases) {
        Open();
        wizard->txtName->clear();
        QTest::keyClicks(wizard->txtName, c.name);
        // A name that will be refused does not stop Next, so both clicks reach the last page.
        Click(wizard->lbNext);
        Click(wizard->lbNext);
        // Cleared just before Finish, so the comparison covers the messages of that click alone.
        said.clear();
        Click(wizard->lbFinish);
        EXPECT_EQ(Texts(), QStringList{c.message}) << c.name;
        EXPECT_TRUE(wizard->isVisible()) << c.name;
        // After the refusal Back is still on, so the user can return and correct the name.
        EXPECT_EQ(Now(), (State{2, true, false, true, true})) << c.name;
    }
    // The file keeps its own values, which differ from the template's, so any write would be
    // visible here.
    EXPECT_EQ(ReadAll(GameFile("Taken")), GameBytes("Taken", "7,5,12,1,1,1,2"));
    EXPECT_EQ(QDir(GamesFolder()).entryList(QDir::Files), QStringList{"Taken.gam"});
}

TEST_F(WizardTest, EscapeCancelsAndWritesNothing) {
    Open();
    Click(wizard->lbNext);
    Click(wizard->lbNext);
    // Sent from the last page, where Finish is already on offer and a game could have been saved.
    QTest::keyClick(wizard.get(), Qt::Key_Escape);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_TRUE(QDir(GamesFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(said.empty());
}

} // namespace

namespace {

TEST_F(WizardTest, TheLogicIgnoresStepsItsButtonsWouldNotOffer) {
    // Used without a window, so there are no disabled buttons to hold back a wrong step.
    NewGameWizardLogic logic;
    logic.Load();
    // Back on the first page has no effect, and the page number does not drop below 0.
    logic.Back();
    EXPECT_EQ(logic.Page(), 0);
    EXPECT_FALSE(logic.Finish("Early")) << "Finish only on the last page";
    logic.Next();
    EXPECT_FALSE(logic.Finish("Early"));
    // The result tells the caller to draw the preview, not merely that the page changed. It is
    // true on the step from page 1 to 2 and false on the next call, which stays at 2.
    EXPECT_TRUE(logic.Next()) << "the last page wants a fresh preview";
    EXPECT_FALSE(logic.Next());
    EXPECT_EQ(logic.Page(), 2);
    EXPECT_FALSE(QFile::exists(GameFile("Early")));
    // Steps that are out of order are dropped silently, with no message to the user.
    EXPECT_TRUE(said.empty());
}

} // namespace
