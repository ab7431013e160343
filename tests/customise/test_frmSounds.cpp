#include "CustomiseTest.h"

#include "core/RegKeys.h"
#include "core/cData.h"
#include "core/cSound.h"
#include "customise/frmSounds.h"
#include "platform/mFileDialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <sys/stat.h>

namespace {

using L = frmSoundsLogic;

// One expected node. The parent is an index into the same table, with -1 for the root. Groups have
// a key and no tag, events a tag and no key; "Redo", for example, has parent 1, which is the
// "Game" group.
struct NodeCase {
    const char* key;
    const char* text;
    const char* tag;
    int parent;
};

// The whole tree as the player is to see it, written out by hand.
const NodeCase kTree[] = {
    {"m", "Sound Schemes", "", -1},
    {"Game", "Game", "", 0},
    {"", "Select Dialog", "Select", 1},
    {"", "Start", "Start", 1},
    {"", "Move Card", "Move", 1},
    {"", "Undo", "Undo", 1},
    {"", "Redo", "Redo", 1},
    {"", "AutoPlay", "AutoPlay", 1},
    {"", "Pause Game", "Pause", 1},
    {"", "Close Game", "Close", 1},
    {"", "Win", "Win", 1},
    {"Fav", "Favorites", "", 0},
    {"", "Add to Favorites", "AddFav", 11},
    {"", "Organize Favorites", "OrgFav", 11},
    {"Pend", "Pending List", "", 0},
    {"", "Move to Pending List", "AddPend", 14},
    {"", "Organize Pending List", "OrgPend", 14},
    {"Statistics", "Statistics", "", 0},
    {"", "Game Statistics", "GameStat", 17},
    {"", "Session Statistics", "SessionStat", 17},
    {"", "High Score", "HighScore", 17},
    {"", "Log Statistics", "LogStat", 17},
    {"Customize", "Customize", "", 0},
    {"", "Toolbar", "Toolbar", 22},
    {"", "Sounds", "Sounds", 22},
    {"", "Animation", "Animation", 22},
    {"", "Background", "Background", 22},
    {"", "Deck", "Deck", 22},
    {"Tools", "Tools", "", 0},
    {"", "Players", "Players", 28},
    {"", "AutoSave", "AutoSave", 28},
    {"", "Hot Games", "Hot", 28},
    {"", "Game History", "History", 28},
    {"", "Options", "Options", 28},
    {"Help", "Help", "", 0},
    {"", "Rules", "Rules", 34},
    {"", "Contents", "Contents", 34},
    {"", "About", "About", 34},
};
// Events that play a file although nothing is stored for them; the other events start out silent.
const QStringList kWithDefault = {"Start", "Move", "Undo", "Redo", "AutoPlay", "Win"};

// Finds an event by its tag, and a node without a tag by its key: "Undo" gives the event, "Game"
// gives index 1. The result can go straight to NodeClick. An unknown name gives -1, which the
// callers do not check, so a name used here must be in the tree.
int NodeOf(const frmSoundsLogic& logic, const QString& tagOrKey) {
    const auto& nodes = logic.Nodes();
    for (int i = 0; i < nodes.size(); ++i)
        if (nodes[i].Tag == tagOrKey || (nodes[i].Tag.isEmpty() && nodes[i].Key == tagOrKey)) return i;
    return -1;
}

// Converts to one fixed format so that equal pictures give equal bytes. At four bytes per pixel
// the rows need no padding, so no undefined bytes enter the comparison, and the returned array is
// a copy that outlives the image.
QByteArray Pixels(const QIcon& icon) {
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

// The main window's file dialog, answered by the test; remembers what it was asked.
struct DialogAnswer {
    // The installed function captures this object's address, so the object must stay where it is
    // until its destructor has removed the function. Inside, the parameter hides the member of the
    // same name, hence the explicit this for the filter.
    DialogAnswer() {
        mFile::SetFileDialog({[this](const QString& t, const QString& f, const QString& filter) {
                                  ++asked;
                                  title = t;
                                  folder = f;
                                  this->filter = filter;
                                  return answer;
                              },
                              {}});
    }
    ~DialogAnswer() { mFile::SetFileDialog({}); }
    // An answer left empty acts like a dialog that was closed without a choice.
    QString answer, title, folder, filter;
    int asked = 0;
};

class SoundsDialogTest : public CustomiseTest {
protected:
    // A logic loaded as the dialog loads it, the sound of its loading taken.
    frmSoundsLogic Loaded() {
        frmSoundsLogic logic;
        logic.Load();
        player.Take();
        return logic;
    }
    QString Stored(const QString& tag) { return mRegistry::GetRegString(RegKeys::Sounds, tag, "<none>"); }

    DialogAnswer dialog;
};

} // namespace

TEST_F(SoundsDialogTest, TreeHoldsTheGroupsAndEventsInOrderMarkedByTheirFiles) {
    // Two exceptions to the defaults: "Close" has no default and gets a file, "Win" has a default
    // and is silenced with an empty value.
    ASSERT_TRUE(gSound->SetSound("Close", UserWav("close.wav")));
    ASSERT_TRUE(gSound->SetSound("Win", ""));
    frmSoundsLogic logic = Loaded();
    const auto& nodes = logic.Nodes();
    // Must stop the test when it fails, since the loop below indexes the table by node number.
    ASSERT_EQ(nodes.size(), static_cast<qsizetype>(std::size(kTree)));
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const NodeCase& c = kTree[i];
        SCOPED_TRACE(c.text);
        EXPECT_EQ(nodes[i].Key, c.key);
        EXPECT_EQ(nodes[i].Text, c.text);
        EXPECT_EQ(nodes[i].Tag, c.tag);
        EXPECT_EQ(nodes[i].Parent, c.parent);
        // A group's image is named after its key. The root and the events override that below, the
        // events by whether they have a file to play.
        QString image = *c.key ? QString(c.key) : QString();
        if (c.parent < 0) image = L::kRootImage;
        if (*c.tag) {
            const bool plays =
                (kWithDefault.contains(c.tag) && QString(c.tag) != "Win") || QString(c.tag) == "Close";
            image = plays ? L::kFileImage : L::kNoFileImage;
        }
        EXPECT_EQ(nodes[i].Image, image);
    }
}

TEST_F(SoundsDialogTest, LoadSelectsTheRootWithOnlyBrowseEnabledAndSoundsItsEvent) {
    const QString wav = UserWav("sounds.wav");
    ASSERT_TRUE(gSound->SetSound(RegKeys::SoundTags::Sounds, wav));
    frmSoundsLogic logic;
    logic.Load();
    EXPECT_EQ(player.Take(), wav);
    EXPECT_EQ(logic.Selected(), 0);
    EXPECT_EQ(logic.Text1(), "");
    // Browse is enabled here although the root is selected; an actual click on the root turns it
    // off, as the "m" case of the next test shows.
    EXPECT_TRUE(logic.BrowseEnabled());
    EXPECT_FALSE(logic.ApplyEnabled() || logic.PlayEnabled() || logic.RemoveEnabled());
}

TEST_F(SoundsDialogTest, ClickingANodeShowsItsFileAndTheButtonsThatFit) {
    const QString undo = gData->ProgramFolder() + "/Undo.wav";
    struct Case {
        const char* node;
        QString text;
        bool playAndRemove, browse;
    } cases[] = {
        {"Redo", undo, true, true}, // the default of another event
        {"Select", "", false, true}, {"m", "", false, false},
        {"Game", "", false, false},  {"Help", "", false, false},
    };
    // One logic serves all cases, so each click must also undo the state of the one before: "Redo"
    // turns Play and Remove on, and "Select" has to turn them off again.
    frmSoundsLogic logic = Loaded();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        logic.NodeClick(NodeOf(logic, c.node));
        EXPECT_EQ(logic.Text1(), c.text);
        EXPECT_EQ(logic.PlayEnabled(), c.playAndRemove);
        EXPECT_EQ(logic.RemoveEnabled(), c.playAndRemove);
        EXPECT_EQ(logic.BrowseEnabled(), c.browse);
    }
}

TEST_F(SoundsDialogTest, BrowseAsksForAWavFileWhereTheShownFileIsAndTakesOnlyARegularFile) {
    frmSoundsLogic logic = Loaded();
    // "Pause" has no default, so no file is shown and the dialog has to start in the program
    // folder.
    logic.NodeClick(NodeOf(logic, "Pause"));
    dialog.answer = UserWav("pause.wav");
    ASSERT_TRUE(logic.Browse());
    EXPECT_EQ(dialog.filter, "Sound Files (*.wav *.WAV)");
    EXPECT_FALSE(dialog.title.isEmpty());
    // Compared as QDir so that a difference in spelling, such as a trailing slash, does not
    // matter.
    EXPECT_EQ(QDir(dialog.folder), QDir(gData->ProgramFolder())) << "nothing shown: the default sounds";
    EXPECT_EQ(logic.Text1(), dialog.answer);
    EXPECT_TRUE(logic.ApplyEnabled() && logic.PlayEnabled());

    // A pipe exists but is no regular file, and opening one for reading could block until somebody
    // writes to it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(home->Path() + "/pipe.wav").constData(), 0600), 0);
    const QString chosen = dialog.answer;
    // In turn: no choice, a folder, a pipe and a path that does not exist. Each must leave the
    // earlier choice and its buttons as they were.
    for (const QString& answer :
         {QString(), home->Path() + "/sounds", home->Path() + "/pipe.wav", home->Path() + "/missing.wav"}) {
        SCOPED_TRACE(answer.toStdString());
        dialog.answer = answer;
        EXPECT_FALSE(logic.Browse());
        EXPECT_EQ(QDir(dialog.folder), QDir(home->Path() + "/sounds")) << "starts where the shown file is";
        EXPECT_EQ(logic.Text1(), chosen);
        EXPECT_TRUE(logic.ApplyEnabled() && logic.PlayEnabled());
    }
}

TEST_F(SoundsDialogTest, ApplyStoresAnExistingFileForAnEventOnly) {
    frmSoundsLogic logic = Loaded();
    const int pause = NodeOf(logic, "Pause");
    logic.NodeClick(pause);
    dialog.answer = UserWav("pause.wav");
    ASSERT_TRUE(logic.Browse());
    logic.NodeClick(NodeOf(logic, "Game"));
    EXPECT_TRUE(logic.ApplyEnabled()) << "a click leaves Apply as it was";
    logic.NodeClick(pause);
    // Browsed a second time because the click on the group replaced the shown path, and the first
    // choice had not been applied.
    ASSERT_TRUE(logic.Browse());
    logic.Apply();
    EXPECT_EQ(Stored("Pause"), dialog.answer);
    EXPECT_EQ(logic.Nodes()[pause].Image, L::kFileImage);
    EXPECT_FALSE(logic.ApplyEnabled());
    // Goes through the sound object itself, which proves that the stored path is what the event
    // really plays.
    gSound->PauseGame();
    EXPECT_EQ(player.Take(), dialog.answer);

    // The root has no tag: Browse is taken, Apply stores nothing.
    logic.NodeClick(0);
    dialog.answer = UserWav("root.wav");
    // Called directly, Browse works on the root even though a click there disables its button.
    ASSERT_TRUE(logic.Browse());
    EXPECT_TRUE(logic.ApplyEnabled() && logic.PlayEnabled());
    logic.Apply();
    EXPECT_FALSE(logic.ApplyEnabled());
    // Looks at every other event, so that a path stored under a wrong tag would be noticed too.
    for (const NodeCase& c : kTree) {
        if (*c.tag && QString(c.tag) != "Pause") {
            EXPECT_EQ(Stored(c.tag), "<none>") << c.tag;
        }
    }

    // A file that went away after Browse is not stored.
    const int select = NodeOf(logic, "Select");
    logic.NodeClick(select);
    dialog.answer = UserWav("gone.wav");
    ASSERT_TRUE(logic.Browse());
    // The file disappears between Browse and Apply, so Apply has to check again and cannot rely on
    // the check made by Browse.
    ASSERT_TRUE(QFile::remove(dialog.answer));
    logic.Apply();
    EXPECT_EQ(Stored("Select"), "<none>");
    EXPECT_EQ(logic.Nodes()[select].Image, L::kNoFileImage);
}

TEST_F(SoundsDialogTest, RemoveSilencesAnEventThatHasADefaultForGood) {
    {
        // This logic ends with the block; the one created later has to learn about the removal
        // from the store alone.
        frmSoundsLogic logic = Loaded();
        const int start = NodeOf(logic, "Start");
        logic.NodeClick(start);
        ASSERT_FALSE(logic.Text1().isEmpty());
        logic.Remove();
        EXPECT_EQ(logic.Text1(), "");
        EXPECT_FALSE(logic.RemoveEnabled() || logic.PlayEnabled());
        EXPECT_EQ(logic.Nodes()[start].Image, L::kNoFileImage);
        // The empty value has to be stored, not the entry deleted: without an entry the default
        // for "Start" would play again.
        EXPECT_EQ(Stored("Start"), "");
    }
    gSound->StartGame();
    EXPECT_TRUE(player.played.isEmpty());
    frmSoundsLogic again = Loaded();
    EXPECT_EQ(again.Nodes()[NodeOf(again, "Start")].Image, L::kNoFileImage);

    // Nothing to remove on a group.
    again.NodeClick(NodeOf(again, "Game"));
    again.Remove();
    for (const NodeCase& c : kTree) {
        if (*c.tag && QString(c.tag) != "Start") {
            EXPECT_EQ(Stored(c.tag), "<none>") << c.tag;
        }
    }
}

TEST_F(SoundsDialogTest, AFailedStoreIsToldAndTheTreeShowsWhatIsStored) {
    frmSoundsLogic logic = Loaded();
    // "Hot" has no default and "Move" has one, so the two failures must leave opposite marks: a
    // failed Apply keeps "no file" and a failed Remove keeps "file".
    const int hot = NodeOf(logic, "Hot");
    const int move = NodeOf(logic, "Move");
    BreakSettingsStore();
    logic.NodeClick(hot);
    dialog.answer = UserWav("hot.wav");
    ASSERT_TRUE(logic.Browse());
    logic.Apply();
    EXPECT_EQ(logic.Nodes()[hot].Image, L::kNoFileImage);
    logic.NodeClick(move);
    logic.Remove();
    EXPECT_EQ(logic.Nodes()[move].Image, L::kFileImage) << "the default still plays";
    // One message for each failed write. The first names the event by its visible text, "Hot
    // Games", and not by its tag "Hot".
    ASSERT_EQ(messages->texts.size(), 2);
    EXPECT_TRUE(messages->texts[0].contains("Hot Games"));
}

TEST_F(SoundsDialogTest, PlaySoundsTheShownFile) {
    frmSoundsLogic logic = Loaded();
    logic.NodeClick(NodeOf(logic, "Undo"));
    logic.Play();
    EXPECT_EQ(player.Take(), gData->ProgramFolder() + "/Undo.wav");
    // "Options" has neither a stored file nor a default, so Play has nothing to sound and must
    // stay silent.
    logic.NodeClick(NodeOf(logic, "Options"));
    logic.Play();
    EXPECT_TRUE(player.played.isEmpty());
}

TEST_F(SoundsDialogTest, WindowCarriesTheTreeAndIsDrivenByMouseAndKeys) {
    frmSounds dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Sounds");
    EXPECT_TRUE(dlg.Text1->isReadOnly());
    EXPECT_TRUE(dlg.cmdClose->isDefault());
    QTreeWidgetItem* root = dlg.tvSound->topLevelItem(0);
    ASSERT_EQ(dlg.tvSound->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.tvSound->currentItem(), root);
    EXPECT_TRUE(root->isExpanded());
    ASSERT_EQ(root->childCount(), 7);
    // Items without a tag carry no data at all, which is different from carrying an empty string.
    EXPECT_FALSE(root->data(0, frmSounds::TagRole).isValid());
    QTreeWidgetItem* game = root->child(0);
    EXPECT_FALSE(game->isExpanded());
    EXPECT_FALSE(game->data(0, frmSounds::TagRole).isValid());
    ASSERT_EQ(game->childCount(), 9);
    // Children count from 0: Select Dialog, Start, Move Card, Undo, Redo.
    EXPECT_EQ(game->child(4)->text(0), "Redo");
    EXPECT_EQ(game->child(4)->data(0, frmSounds::TagRole).toString(), "Redo");
    EXPECT_EQ(root->child(6)->child(2)->data(0, frmSounds::TagRole).toString(), "About");
    EXPECT_FALSE(dlg.cmdRemove->isEnabled() || dlg.cmdPlay->isEnabled() || dlg.cmdApply->isEnabled());
    EXPECT_TRUE(dlg.cmdBrowse->isEnabled());

    // The groups' pictures and the two marks are told apart.
    QList<QByteArray> pictures;
    for (const QString& image :
         {L::kRootImage, L::kFileImage, L::kNoFileImage, QString("Game"), QString("Fav"), QString("Pend"),
          QString("Statistics"), QString("Customize"), QString("Tools"), QString("Help")}) {
        QIcon icon = frmSounds::Picture(image);
        ASSERT_FALSE(icon.isNull()) << image.toStdString();
        pictures.append(Pixels(icon));
    }
    // Each picture finds itself in the list, so a count of 1 means that no other has the same
    // pixels.
    for (qsizetype i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(pictures.count(pictures[i]), 1) << "picture " << i << " looks like another";

    // A click on the game group, then the keys down to "Start".
    game->setExpanded(true);
    // The group was expanded first so that Down enters its children: the first press reaches
    // "Select Dialog", the second "Start".
    QTest::mouseClick(dlg.tvSound->viewport(), Qt::LeftButton, {},
                      dlg.tvSound->visualItemRect(game).center());
    EXPECT_EQ(dlg.tvSound->currentItem(), game);
    EXPECT_FALSE(dlg.cmdBrowse->isEnabled());
    QTest::keyClick(dlg.tvSound, Qt::Key_Down);
    QTest::keyClick(dlg.tvSound, Qt::Key_Down);
    ASSERT_EQ(dlg.tvSound->currentItem(), game->child(1));
    EXPECT_EQ(dlg.Text1->text(), gData->ProgramFolder() + "/Start.wav");
    EXPECT_TRUE(dlg.cmdPlay->isEnabled() && dlg.cmdRemove->isEnabled() && dlg.cmdBrowse->isEnabled());

    QTest::mouseClick(dlg.cmdPlay, Qt::LeftButton);
    EXPECT_EQ(player.Take(), gData->ProgramFolder() + "/Start.wav");

    dialog.answer = UserWav("start.wav");
    QTest::mouseClick(dlg.cmdBrowse, Qt::LeftButton);
    EXPECT_EQ(dlg.Text1->text(), dialog.answer);
    ASSERT_TRUE(dlg.cmdApply->isEnabled());
    QTest::mouseClick(dlg.cmdApply, Qt::LeftButton);
    EXPECT_EQ(Stored("Start"), dialog.answer);
    EXPECT_FALSE(dlg.cmdApply->isEnabled());

    QTest::mouseClick(dlg.cmdRemove, Qt::LeftButton);
    EXPECT_EQ(Stored("Start"), "");
    EXPECT_EQ(dlg.Text1->text(), "");
    // Icons have no equality of their own, so the row's icon is compared by its pixels.
    EXPECT_EQ(Pixels(game->child(1)->icon(0)), Pixels(frmSounds::Picture(L::kNoFileImage)));

    // Saves a picture of the window only when the variable names a folder; a normal run writes
    // none.
    if (const char* dir = std::getenv("LOOMWELL_SHOTS")) dlg.grab().save(QString(dir) + "/sounds.png");
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(SoundsDialogTest, ReturnClosesTheDialog) {
    frmSounds dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // The key goes to the dialog itself, which passes Return on to its default button, cmdClose.
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
}
