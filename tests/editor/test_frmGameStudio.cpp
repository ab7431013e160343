#include "EditorTest.h"

#include "core/cCustom.h"
#include "core/cGames.h"
#include "editor/RulesAndHelp.h"
#include "editor/frmAddGame.h"
#include "editor/frmGameStudio.h"
#include "editor/frmNewGameWizard.h"
#include "editor/frmRules.h"
#include "mainwindow/m_Main.h"
#include "platform/ArtProvider.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <unistd.h>

namespace {

// In order these are piles 7, arranging order 5 (Any Card), space filling 12 (King), wrapping 1
// (True), a fifth value with no line of its own in the details, suits 1 (Two) and multi card order
// 2 (Down Same Color).
const QByteArray kSevenBytes = "\"Seven\"\r\n7,5,12,1,1,1,2\r\n";
// The rows follow the window and not the file: the multi card order is the last value in the file
// but comes before the suits here.
const QStringList kSevenDetails = {
    "Tableau Card Arranging Order : Any Card",
    "Number of Tableau Piles : 7",
    "Tableau Space Filling Card : King",
    "Ace-King Wrapping in Tableau : True",
    "Tableau Multi Card Arranging Order : Down Same Color",
    "No of Suits : Two",
};

class GameStudioTest : public EditorTest {
protected:
    // Destroys the window ahead of the base teardown, as the member would otherwise outlive it.
    void TearDown() override {
        studio.reset();
        EditorTest::TearDown();
    }
    // Each call puts a new editor in place of the previous one. Tests use that to pick up files
    // written since the last call.
    frmGameStudio& Open() {
        studio = std::make_unique<frmGameStudio>();
        studio->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(studio.get()));
        return *studio;
    }
    QStringList Listed() const {
        QStringList out;
        for (int i = 0; i < studio->lvGames->topLevelItemCount(); ++i)
            out << studio->lvGames->topLevelItem(i)->text(0);
        return out;
    }
    QStringList Details() const {
        QStringList out;
        for (int i = 0; i < studio->lvWiz->topLevelItemCount(); ++i)
            out << studio->lvWiz->topLevelItem(i)->text(0);
        return out;
    }
    // Enabled state of Delete, Edit, Rules, Play, then Wizard, New and Close.
    std::vector<bool> Buttons() const {
        std::vector<bool> out;
        // The order of this list fixes the meaning of each position in the vectors compared
        // against it, so a change here must be made in the constants below too.
        for (QPushButton* b : {studio->cmdDelete, studio->cmdEdit, studio->cmdRules, studio->cmdPlay,
                               studio->cmdWizard, studio->cmdAdd, studio->cmdClose})
            out.push_back(b->isEnabled());
        return out;
    }
    // A label without a picture returns a null pixmap, which is how an empty preview is told
    // apart.
    bool HasPreview() const { return !studio->Pic1->pixmap().isNull(); }
    // Clicks the row as a user would, so the selection signal fires by the normal route. The
    // item's rectangle is in viewport coordinates, hence the click on the viewport and not on the
    // tree itself.
    void Select(int row) {
        QTreeWidgetItem* item = studio->lvGames->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(studio->lvGames->viewport(), Qt::LeftButton, {},
                          studio->lvGames->visualItemRect(item).center());
    }
    std::unique_ptr<frmGameStudio> studio;
};

const std::vector<bool> kAllOn = {true, true, true, true, true, true, true};
// With nothing selected, the four buttons that act on a game are off, while Wizard, New and Close
// stay available.
const std::vector<bool> kNoGame = {false, false, false, false, true, true, true};
// Delete stays on for a file that cannot be read, so the user can still get rid of it from the
// editor.
const std::vector<bool> kUnreadable = {true, false, false, false, true, true, true};

TEST_F(GameStudioTest, ButtonsAndDetailsWithNoneOneAndSeveralGames) {
    Open();
    EXPECT_EQ(studio->windowTitle(), "Game Editor");
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_EQ(Buttons(), kNoGame);
    EXPECT_TRUE(Details().isEmpty());
    EXPECT_FALSE(HasPreview());
    EXPECT_EQ(studio->Frame1->title(), "");

    WriteGame("Seven.gam", kSevenBytes);
    Open();
    EXPECT_EQ(Listed(), QStringList{"Seven"});
    EXPECT_EQ(Buttons(), kAllOn);
    EXPECT_EQ(studio->Frame1->title(), "Seven");
    EXPECT_EQ(Details(), kSevenDetails);
    EXPECT_TRUE(HasPreview());

    // The ending is in capitals and the name has an ampersand and a small first letter. Sorting by
    // character code would put "Seven" first, since capitals come before small letters, so the
    // expected order shows that case is ignored.
    WriteGame("alpha & omega.GAM", GameBytes("alpha & omega", "10,4,13,0,1,0,0"));
    Open();
    EXPECT_EQ(Listed(), (QStringList{"alpha & omega", "Seven"})) << "the folder's order, any case of .gam";
    // A group box takes a single ampersand as the mark of a shortcut key, so it has to be doubled
    // to be displayed.
    EXPECT_EQ(studio->Frame1->title(), "alpha && omega") << "shown as typed, not as a mnemonic";
    // Row 5 is the suits line, and the sixth value of the file, 0, reads as One. value() gives an
    // empty string when the row is missing, so a short list fails the comparison without crashing.
    EXPECT_EQ(Details().value(5), "No of Suits : One");
    Select(1);
    EXPECT_EQ(studio->Frame1->title(), "Seven");
    EXPECT_EQ(Details(), kSevenDetails);
    // Up goes from row 1 back to row 0, with the title following the current row and not just
    // mouse clicks.
    QTest::keyClick(studio->lvGames, Qt::Key_Up);
    EXPECT_EQ(studio->Frame1->title(), "alpha && omega") << "the keyboard selects too";
    EXPECT_TRUE(said.empty());
}

TEST_F(GameStudioTest, ADamagedOrRefusedFileShowsNothingAndCanOnlyBeDeleted) {
    struct Case {
        const char* file;
        QByteArray bytes;
    };
    // Each file breaks one thing: letters for a number, zero piles, a suits value of 9, a space
    // value of 99, missing values, no content at all, a colon in the name, and a valid game
    // followed by 200 KB of spaces.
    const Case cases[] = {
        {"Letters.gam", "\"Letters\"\r\nten,4,13,0,1,2,0\r\n"},
        {"NoPiles.gam", "\"NoPiles\"\r\n0,4,13,0,1,2,0\r\n"},
        {"Suits9.gam", "\"Suits9\"\r\n10,4,13,0,1,9,0\r\n"},
        {"Space99.gam", "\"Space99\"\r\n10,4,99,0,1,2,0\r\n"},
        {"Short.gam", "\"Short\"\r\n10,4\r\n"},
        {"Empty.gam", ""},
        {"a:b.gam", "\"a:b\"\r\n10,4,13,0,1,2,0\r\n"},
        {"Huge.gam", "\"Huge\"\r\n10,4,13,0,1,2,0\r\n" + QByteArray(200 * 1024, ' ')},
    };
    // Written once and kept for the whole loop, while the damaged file changes in every round.
    WriteGame("Seven.gam", kSevenBytes);
    for (const Case& c : cases) {
        WriteGame(c.file, c.bytes);
        Open();
        // Drops the four characters of ".gam", as the list shows names without the ending.
        const QString name = QString(c.file).chopped(4);
        // The row is looked up because it depends on how the name sorts next to "Seven". It is -1
        // if the file is not listed, which the next check stops on.
        const int row = int(Listed().indexOf(name));
        ASSERT_GE(row, 0) << c.file;
        // The good game first, so what it left loaded would show if the load were ignored.
        Select(int(Listed().indexOf("Seven")));
        Select(row);
        EXPECT_EQ(studio->Frame1->title(), name) << c.file;
        EXPECT_TRUE(Details().isEmpty()) << c.file;
        EXPECT_FALSE(HasPreview()) << c.file;
        EXPECT_EQ(Buttons(), kUnreadable) << c.file;
        // The logic refuses too, whatever the buttons show.
        GameStudioLogic logic;
        // The logic reads the same folder and so has the same order, which lets the window's row
        // number be used for it as well.
        logic.LoadGames();
        logic.ShowGame(row);
        EXPECT_FALSE(logic.Play()) << c.file;
        EXPECT_FALSE(logic.BeginEdit()) << c.file;
        // No game may have been started by the refused Play.
        EXPECT_EQ(gGamePlay->Game_Status, gsNone) << c.file;
        // Removed so that the next round again has just the good file and one damaged file.
        QFile::remove(GamesFolder() + "/" + c.file);
    }
    EXPECT_TRUE(said.empty()) << Texts().join('|').toStdString();
}

TEST_F(GameStudioTest, ASpecialFileNamedLikeAGameIsNotReadAsOne) {
    const QString fifo = GamesFolder() + "/Pipe.gam";
    // Opening a pipe for reading waits until somebody opens it for writing, and nobody does here.
    // A reader that went by the name alone would hang the test.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    WriteGame("Seven.gam", kSevenBytes);
    EXPECT_FALSE(gCustom->LoadStudioFile("Pipe")) << "must not block on the pipe";
    Open();
    EXPECT_EQ(Listed(), QStringList{"Seven"});
}

TEST_F(GameStudioTest, AFileNamedLikeABuiltInGameKeepsItsOwnRulesAndIsNotDealtAsIt) {
    WriteGame("Scarab.gam", GameBytes("Scarab", "6,5,0,1,1,0,0"));
    Open();
    EXPECT_EQ(Details().value(1), "Number of Tableau Piles : 6") << "its own file, not the built-in game";
    // Delete and Edit work on the file and are on. Rules and Play are off, so the built-in game of
    // the same name is not shown or dealt in its place.
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false, false, true, true, true}));
    // Edit and save it unchanged: the file keeps its own rules.
    OnModal("frmAddGame",
            [](QWidget* w) { QTest::mouseClick(static_cast<frmAddGame*>(w)->cmdAdd, Qt::LeftButton); });
    // A new game may not take a built-in name, but an edit keeps the name it was opened with, so
    // this save goes through and writes the same values back.
    QTest::mouseClick(studio->cmdEdit, Qt::LeftButton);
    EXPECT_EQ(ReadAll(GameFile("Scarab")), GameBytes("Scarab", "6,5,0,1,1,0,0"));
}

TEST_F(GameStudioTest, EditAndDeleteAreRefusedWhileThatGameIsPlayedAndWorkOnceItEnded) {
    WriteGame("Seven.gam", kSevenBytes);
    // The game has to be running before the editor opens, as both refusals depend on which game is
    // being played.
    PlayRunning("Seven");
    Open();
    const QString noEdit =
        "You cannot edit the current playing game. To edit this game please close this game.";
    const QString noDelete =
        "You cannot delete the current playing game. To delete this game please close this game.";
    QTest::mouseClick(studio->cmdEdit, Qt::LeftButton);
    QTest::mouseClick(studio->cmdDelete, Qt::LeftButton);
    // Stops the test if either message is missing, since both entries are indexed below.
    ASSERT_EQ(Texts(), (QStringList{noEdit, noDelete}));
    EXPECT_EQ(said[0].icon, UserMessages::Icon::Information);
    EXPECT_EQ(said[1].icon, UserMessages::Icon::Information);
    EXPECT_TRUE(QFile::exists(GameFile("Seven")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no dialog was opened";

    // Ending the game lifts both refusals, and the same open editor then edits and deletes without
    // being rebuilt.
    gGamePlay->EndGame(0, false);
    said.clear();
    // Now the edit dialog does open, so something has to close it or the click on Edit would not
    // return.
    OnModal("frmAddGame", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    QTest::mouseClick(studio->cmdEdit, Qt::LeftButton);
    EXPECT_TRUE(said.empty()) << Texts().join('|').toStdString();
    answers = {UserMessages::Answer::Yes};
    QTest::mouseClick(studio->cmdDelete, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(GameFile("Seven")));
}

TEST_F(GameStudioTest, DeleteAnsweredNoKeepsEverythingYesRemovesItEverywhere) {
    WriteGame("Seven.gam", kSevenBytes);
    WriteGame("Two-Step.gam", GameBytes("Two-Step", "9,4,13,0,1,1,0"));
    // The name has a hyphen of its own, so this checks that the recent entry is still matched to
    // the right game and not cut at the first hyphen.
    gFunc->AddtoMRU(0, "Two-Step - 12");
    mRecent::RefreshRecentMenus();
    ASSERT_EQ(RecentlyPlayedShown(), QStringList{"Two-Step - 12"});
    Open();
    ASSERT_EQ(Listed(), (QStringList{"Seven", "Two-Step"}));
    Select(1);

    // With no answer queued the question is taken as answered No, and the checks that follow cover
    // each place where the game could have been lost: disk, list, selection, game table and menus.
    QTest::mouseClick(studio->cmdDelete, Qt::LeftButton);
    ASSERT_EQ(Texts(), QStringList{"Are you sure you want to delete game : Two-Step ?"});
    EXPECT_EQ(said[0].icon, UserMessages::Icon::Critical);
    EXPECT_TRUE(QFile::exists(GameFile("Two-Step")));
    EXPECT_EQ(Listed(), (QStringList{"Seven", "Two-Step"}));
    EXPECT_EQ(studio->Frame1->title(), "Two-Step") << "No changes nothing, the selection included";
    EXPECT_TRUE(gData->GameExists("Two-Step"));
    EXPECT_EQ(RecentlyPlayedShown(), QStringList{"Two-Step - 12"});

    answers = {UserMessages::Answer::Yes};
    QTest::mouseClick(studio->cmdDelete, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(GameFile("Two-Step")));
    EXPECT_EQ(Listed(), QStringList{"Seven"});
    EXPECT_FALSE(gData->GameExists("Two-Step"));
    // Seven games exist without any created ones, and "Seven" is still there, so 7 + 1 = 8.
    EXPECT_EQ(gData->TotalGames(), 8);
    EXPECT_TRUE(RecentlyPlayedShown().isEmpty()) << "the entry of a game that is gone drops out";
    EXPECT_EQ(mRecent::GetRecentCount(0), 1) << "but stays in the list";

    // The last one: an empty list and the four buttons off.
    answers = {UserMessages::Answer::Yes};
    // No row is selected by the test here. After the last deletion the editor moved on to "Seven"
    // by itself, so Delete acts on that game and leaves the list empty.
    QTest::mouseClick(studio->cmdDelete, Qt::LeftButton);
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_EQ(Buttons(), kNoGame);
    EXPECT_TRUE(QDir(GamesFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(GameStudioTest, DeleteFindsTheFileInAnyCaseOfItsEnding) {
    // A path made from the name and ".gam" would miss this file where the file system tells case
    // apart, so the deletion has to find the name as it is on disk.
    WriteGame("Loud.GaM", GameBytes("Loud", "10,4,13,0,1,2,0"));
    Open();
    answers = {UserMessages::Answer::Yes};
    QTest::mouseClick(studio->cmdDelete, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(GamesFolder() + "/Loud.GaM"));
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_F(GameStudioTest, AFailedDeleteIsReportedAndTheListStaysTrueToTheDisk) {
    WriteGame("Seven.gam", kSevenBytes);
    // Removing a file needs write permission on its folder, not on the file, so locking the folder
    // is what makes the deletion fail. The game is written first, while that is still possible.
    if (!Lock(GamesFolder())) GTEST_SKIP() << "cannot make a folder read-only here";
    Open();
    answers = {UserMessages::Answer::Yes};
    QTest::mouseClick(studio->cmdDelete, Qt::LeftButton);
    // The first message is the question, the second the failure.
    ASSERT_EQ(said.size(), 2u) << Texts().join('|').toStdString();
    EXPECT_TRUE(said[1].text.startsWith("The game file \"" + GameFile("Seven") + "\" could not be deleted: "))
        << said[1].text.toStdString();
    // "deleted: " is 9 characters long, so a text longer than its position plus 9 has at least one
    // character of a reason after it.
    EXPECT_GT(said[1].text.size(), said[1].text.indexOf("deleted: ") + 9) << "with the reason";
    EXPECT_EQ(said[1].icon, UserMessages::Icon::Critical);
    EXPECT_TRUE(QFile::exists(GameFile("Seven")));
    EXPECT_EQ(Listed(), QStringList{"Seven"});
    EXPECT_TRUE(gData->GameExists("Seven"));
}

TEST_F(GameStudioTest, PlayDealsTheSelectedCreatedGameAndCloses) {
    WriteGame("Alpha.gam", GameBytes("Alpha", "10,4,13,0,1,2,0"));
    WriteGame("Seven.gam", kSevenBytes);
    Open();
    // Row 1 is "Seven", as "Alpha" sorts before it. The two differ in piles, 7 against 10, which
    // lets the layout check below tell which one was dealt.
    Select(1);
    QTest::mouseClick(studio->cmdPlay, Qt::LeftButton);
    EXPECT_FALSE(studio->isVisible());
    EXPECT_EQ(studio->result(), QDialog::Accepted);
    EXPECT_EQ(gGamePlay->GameName, "Seven");
    EXPECT_TRUE(gGamePlay->Game_Running);
    EXPECT_EQ(gGames->Piles(ccHome), 7) << "the created game's own layout";
    // toLongLong gives 0 for text that is not a number, so this also proves that a number was set.
    EXPECT_GE(gGamePlay->GameNo.toLongLong(), 1);
}

TEST_F(GameStudioTest, CloseEndsThePreviewsTheCloseBoxAndTheWizardDoNot) {
    WriteGame("Seven.gam", kSevenBytes);
    Open();
    // Without a cached picture at the start, the later check for 0 would pass without proving
    // anything.
    ASSERT_GT(gArtProvider->CachedPictures(), 0);
    studio->close();
    EXPECT_GT(gArtProvider->CachedPictures(), 0) << "the close box keeps them";
    Open();
    QTest::mouseClick(studio->cmdWizard, Qt::LeftButton);
    // The editor ends with its own result code here, which lets whoever opened it tell this exit
    // from a plain close and go on to the wizard.
    EXPECT_EQ(studio->result(), frmGameStudio::kWizardResult);
    EXPECT_GT(gArtProvider->CachedPictures(), 0);
    Open();
    // Of the three ways out, this is the one that empties the picture cache.
    QTest::mouseClick(studio->cmdClose, Qt::LeftButton);
    EXPECT_FALSE(studio->isVisible());
    EXPECT_EQ(gArtProvider->CachedPictures(), 0);
}

TEST_F(GameStudioTest, RulesShowTheSelectedGameModallyOverTheEditor) {
    WriteGame("Seven.gam", kSevenBytes);
    Open();
    QString shown;
    QWidget* owner = nullptr;
    // Text and owner are copied out while the window exists, since it may be gone once the click
    // returns.
    OnModal("frmRules", [&](QWidget* w) {
        shown = static_cast<frmRules*>(w)->lbGame->text();
        owner = w->parentWidget();
        w->close();
    });
    QTest::mouseClick(studio->cmdRules, Qt::LeftButton);
    EXPECT_EQ(shown, "Seven");
    EXPECT_EQ(owner, studio.get());
}

TEST_F(GameStudioTest, TheEditorCommandOpensTheWizardOnlyAfterTheEditorHasGone) {
    QWidget* wizardOwner = nullptr;
    // Starts as true, so the test fails if the wizard never appears and the inner handler does not
    // run.
    bool editorStillOpen = true;
    OnModal("frmGameStudio", [&](QWidget* editor) {
        // The wizard's handler is registered from within the editor's, before the click that leads
        // to the wizard.
        OnModal("frmNewGameWizard", [&](QWidget* wizard) {
            wizardOwner = wizard->parentWidget();
            editorStillOpen = false;
            // Looks through all top-level widgets, hidden ones included, so an editor that was
            // merely hidden would still count as open.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("frmGameStudio")) editorStillOpen = true;
            static_cast<QDialog*>(wizard)->reject();
        });
        QTest::mouseClick(static_cast<frmGameStudio*>(editor)->cmdWizard, Qt::LeftButton);
    });
    OpenGameEditor(window);
    // The wizard belongs to the main window, because the editor that asked for it no longer
    // exists.
    EXPECT_EQ(wizardOwner, window);
    EXPECT_FALSE(editorStillOpen);
}

} // namespace

namespace {

TEST_F(GameStudioTest, TheEditorAndWizardCommandsAreOnAndOpenTheirWindows) {
    for (const char* key : {"Editor", "Wizard"})
        EXPECT_TRUE(mMenu::CommandEnabled(key)) << key;
    QStringList opened;
    // Each handler notes the class and closes the window at once, so that DoCommand can return and
    // the next command can run.
    OnModal("frmGameStudio", [&](QWidget* w) {
        opened << w->metaObject()->className();
        w->close();
    });
    m_Main::DoCommand("Editor");
    OnModal("frmNewGameWizard", [&](QWidget* w) {
        opened << w->metaObject()->className();
        w->close();
    });
    m_Main::DoCommand("Wizard");
    EXPECT_EQ(opened, (QStringList{"frmGameStudio", "frmNewGameWizard"}));
}

} // namespace

namespace {

// A long game name is shortened in the frame's caption, so choosing it does not widen the
// window: the editor keeps one size whichever game is chosen.
TEST_F(GameStudioTest, TheWindowKeepsItsSizeWhicheverGameIsChosen) {
    const QString longName = "A game whose name runs on and on well past the frame " + QString(60, 'x');
    WriteGame("Seven.gam", kSevenBytes);
    WriteGame(longName + ".gam", GameBytes(longName, "10,4,13,0,1,0,0"));
    Open();
    ASSERT_EQ(Listed().size(), 2);
    const QSize opened = studio->size();
    for (int row : {0, 1, 0}) {
        Select(row);
        QTest::qWait(50);
        EXPECT_EQ(studio->size(), opened) << Listed()[row].toStdString();
    }
    Select(int(Listed().indexOf(longName)));
    EXPECT_EQ(studio->Frame1->toolTip(), longName) << "the whole name on hover";
}

} // namespace
