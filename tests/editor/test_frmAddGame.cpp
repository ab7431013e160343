#include "EditorTest.h"

#include "core/cCustom.h"
#include "editor/frmAddGame.h"
#include "editor/frmGameStudio.h"
#include "editor/frmGameStudioLogic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// What a new game holds when nothing is touched: the name in quotes on one line, seven values on
// the next, both ended by CR LF. The first value, 10, shows as ten piles, and the sixth, 2, as
// "Four" suits.
const QByteArray kTemplateBytes = "\"New Game 01\"\r\n10,4,13,0,1,2,0\r\n";
const QString kSaved = "Successfully Saved Game : ";

class AddGameTest : public EditorTest {
protected:
    // The dialog is destroyed here and not left to the fixture's destructor, which runs after the
    // base teardown. Clearing EditGameName keeps an edit in one test from turning the next test's
    // new game into an edit.
    void TearDown() override {
        dialog.reset();
        EditGameName.clear();
        EditorTest::TearDown();
    }
    // Shows the dialog without a modal loop, so the test goes on running and can look at it
    // between steps. Calling it with no name also resets EditGameName to empty.
    frmAddGame& Open(const QString& editName = QString()) {
        EditGameName = editName;
        dialog = std::make_unique<frmAddGame>();
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }
    // Selecting the old text first makes the first key replace it. Without that, a typed "Mine"
    // would be joined to the template's "New Game 01".
    void Type(const QString& name) {
        dialog->txtName->selectAll();
        QTest::keyClicks(dialog->txtName, name);
    }
    void Create() { QTest::mouseClick(dialog->cmdAdd, Qt::LeftButton); }
    std::unique_ptr<frmAddGame> dialog;
};

TEST_F(AddGameTest, ANewGameFromTheUnchangedTemplateIsWrittenListedAndInTheMenus) {
    // The recent list gets an entry for a game that does not exist yet. The menus leave it out at
    // first and show it at the end without another refresh from the test, which proves that saving
    // refreshes them.
    gFunc->AddtoMRU(0, "New Game 01 - 4");
    mRecent::RefreshRecentMenus();
    ASSERT_TRUE(RecentlyPlayedShown().isEmpty()) << "no such game yet";
    gCustom->Home(6, 5, 0, 1, 0, 0, 3); // left by an earlier reader
    gCustom->GCards = 9;

    Open();
    EXPECT_EQ(dialog->windowTitle(), "Create a New Game");
    EXPECT_EQ(dialog->cmdAdd->text(), "Create");
    EXPECT_TRUE(dialog->cmdAdd->isDefault());
    EXPECT_TRUE(dialog->txtName->isEnabled());
    EXPECT_EQ(dialog->txtName->text(), "New Game 01");
    EXPECT_EQ(dialog->imcHorder->count(), 2);
    EXPECT_EQ(dialog->imcHPiles->currentText(), "10");
    EXPECT_EQ(dialog->imcSuits->currentText(), "Four");
    EXPECT_FALSE(dialog->Pic1->pixmap().isNull());

    QTest::keyClick(dialog->txtName, Qt::Key_Return); // Enter is Create
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ReadAll(GameFile("New Game 01")), kTemplateBytes);
    EXPECT_EQ(Texts(), QStringList{kSaved + "New Game 01"});
    EXPECT_TRUE(gData->GameExists("New Game 01"));
    EXPECT_EQ(RecentlyPlayedShown(), QStringList{"New Game 01 - 4"});

    // An editor built after the save reads the folder itself, so finding the name here shows that
    // the file is listed as a game.
    frmGameStudio studio;
    EXPECT_EQ(studio.lvGames->topLevelItem(0)->text(0), "New Game 01");
}

TEST_F(AddGameTest, AValueWithNoItemIsKeptWhenSavedUntouched) {
    WriteGame("Odd.gam", GameBytes("Odd", "8,0,13,1,0,1,5")); // HOrder 0, MOrder 5: no item
    Open("Odd");
    // A combo box index of -1 means nothing is selected. The dialog has to remember the loaded 0
    // and 5 itself, since reading them back from the boxes would lose them and change the file on
    // a plain save.
    EXPECT_EQ(dialog->imcHorder->currentIndex(), -1);
    EXPECT_EQ(dialog->imcMOrder->currentIndex(), -1);
    EXPECT_TRUE(dialog->chkHAK->isChecked());
    Create();
    EXPECT_EQ(ReadAll(GameFile("Odd")), GameBytes("Odd", "8,0,13,1,0,1,5"));
}

TEST_F(AddGameTest, EditLocksTheNameAndRewritesTheSameFileWithoutAsking) {
    WriteGame("Seven.gam", "\"Seven\"\r\n7,5,12,1,1,1,2\r\n");
    // Loads a built-in game into the shared gCustom, so that the dialog would show wrong values if
    // it did not load "Seven" itself.
    gCustom->Init("Scarab");
    Open("Seven");
    EXPECT_EQ(dialog->windowTitle(), "Edit Game - Seven");
    EXPECT_EQ(dialog->cmdAdd->text(), "Save");
    EXPECT_FALSE(dialog->txtName->isEnabled());
    EXPECT_EQ(dialog->txtName->text(), "Seven");
    EXPECT_EQ(dialog->imcHPiles->currentText(), "7") << "its own values, not the last reader's";
    dialog->imcHPiles->setFocus();
    // One step up in the list goes from 7 to 6, so just the first value of the saved line changes:
    // 7,5,12,1,1,1,2 becomes 6,5,12,1,1,1,2.
    QTest::keyClick(dialog->imcHPiles, Qt::Key_Up);
    Create();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Texts(), QStringList{kSaved + "Seven"}) << "no overwrite question";
    EXPECT_EQ(ReadAll(GameFile("Seven")), "\"Seven\"\r\n6,5,12,1,1,1,2\r\n");
    // A single file in the folder shows that the edit wrote over the old one and left no second
    // copy behind.
    EXPECT_EQ(QDir(GamesFolder()).entryList(QDir::Files), QStringList{"Seven.gam"});
}

TEST_F(AddGameTest, AnEditedGameThatCannotBeReadIsReportedAndNotOpened) {
    WriteGame("Bad.gam", "\"Bad\"\r\n0,4,13,0,1,2,0\r\n");
    int opened = 0;
    OnModal("frmAddGame", [&](QWidget* w) {
        ++opened;
        static_cast<QDialog*>(w)->reject();
    });
    EditGameName = "Bad";
    frmAddGame::Open(nullptr); // a dialog that opened would be closed before this returns
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Texts(), QStringList{"The game \"Bad\" could not be read, so it cannot be edited."});
    EXPECT_EQ(ReadAll(GameFile("Bad")), "\"Bad\"\r\n0,4,13,0,1,2,0\r\n");
}

TEST_F(AddGameTest, OverwriteAnsweredNoKeepsTheDialogOpenAndTheFile) {
    const QByteArray old = GameBytes("Seven", "7,5,12,1,1,1,2");
    WriteGame("Seven.gam", old);
    // No answer is queued, and the overwrite question then counts as answered No.
    Open();
    Type("Seven");
    Create();
    EXPECT_EQ(Texts(), QStringList{"Another Game exists with the same name. Do you want to overwrite ?"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(ReadAll(GameFile("Seven")), old);
    EXPECT_EQ(dialog->txtName->text(), "Seven");

    // The dialog still holds "Seven" from the first attempt, so pressing Create again asks the
    // same question. This time Yes replaces the old line with the template's values.
    answers = {UserMessages::Answer::Yes};
    Create();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ReadAll(GameFile("Seven")), GameBytes("Seven", "10,4,13,0,1,2,0"));
}

TEST_F(AddGameTest, RefusedNamesKeepTheDialogOpenAndWriteNothing) {
    // A null message stands for the built-in game text, which needs the name filled in.
    struct Case {
        const char* name;
        const char* message;
    };
    const QString builtIn = "\"%1\" is the name of a built-in game. Please enter another name.";
    const Case cases[] = {
        {"a:b", "Please Enter a valid Game Name"},
        {"", "Please Enter a valid Game Name"},
        {"Spider", nullptr},
        {"Spider Plus", nullptr},
    };
    Open();
    for (const Case& c : cases) {
        // Messages pile up over the loop, so they are cleared to compare just the one this name
        // causes.
        said.clear();
        Type(c.name);
        Create();
        const QString expected = c.message ? QString(c.message) : builtIn.arg(c.name);
        EXPECT_EQ(Texts(), QStringList{expected}) << c.name;
        EXPECT_TRUE(dialog->isVisible()) << c.name;
    }
    EXPECT_TRUE(QDir(GamesFolder()).entryList(QDir::Files).isEmpty());
    // Seven is the number of games while the folder has no created ones, so no refused name got
    // into the game table.
    EXPECT_EQ(gData->TotalGames(), 7);
    Type("spider"); // names are exact: another game
    Create();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(AddGameTest, CancelWritesNothing) {
    Open();
    dialog->imcHPiles->setFocus();
    QTest::keyClick(dialog->imcHPiles, Qt::Key_Up);
    // Escape rejects a QDialog, so the changed pile count is dropped without a question or a
    // message.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(QDir(GamesFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(said.empty());
}

TEST_F(AddGameTest, AReadOnlyGamesFolderReportsTheFailureAndTheDialogStaysAsItWas) {
    const QString folder = GamesFolder();
    // Where the folder cannot be locked the save could succeed and there would be no failure to
    // look at, so the test is skipped.
    if (!Lock(folder)) GTEST_SKIP() << "cannot make a folder read-only here";
    Open();
    Type("Mine");
    Create();
    // Stops the test here if the count is off, because the next line indexes said.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].text.startsWith("Could not save the game \"Mine\"")) << said[0].text.toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->txtName->text(), "Mine");
    EXPECT_FALSE(gData->GameExists("Mine"));
}

TEST_F(AddGameTest, TheEditorListsWhatTheDialogCreated) {
    frmGameStudio studio;
    studio.show();
    // Has to be registered before the click below, which does not return until the modal dialog
    // has closed. The handler plays the user inside that dialog.
    OnModal("frmAddGame", [this](QWidget* w) {
        auto* d = static_cast<frmAddGame*>(w);
        d->txtName->selectAll();
        QTest::keyClicks(d->txtName, "Fresh");
        QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
    });
    QTest::mouseClick(studio.cmdAdd, Qt::LeftButton);
    // The list is read right after the click, so the open editor must have reloaded it when the
    // dialog closed, selecting the new game as well, since Play is on.
    ASSERT_EQ(studio.lvGames->topLevelItemCount(), 1);
    EXPECT_EQ(studio.lvGames->topLevelItem(0)->text(0), "Fresh");
    EXPECT_TRUE(studio.cmdPlay->isEnabled());
}

} // namespace

namespace {

TEST_F(AddGameTest, TabGoesThroughTheRulesInTheOrderShown) {
    Open();
    dialog->imcHorder->setFocus();
    // The starting box is recorded first, so five Tab presses give six names to compare.
    QStringList reached{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(reached,
              (QStringList{"imcHorder", "imcMOrder", "imcHPiles", "imcHSpace", "imcSuits", "chkHAK"}));
}

} // namespace
