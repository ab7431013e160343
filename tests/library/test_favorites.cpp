#include "LibraryTest.h"
#include "PlainUser.h"

#include "core/CoreHooks.h"
#include "core/DateText.h"
#include "core/FileNames.h"
#include "core/HeadlessBoard.h"
#include "core/MenuKeys.h"
#include "core/SharedObjects.h"
#include "core/UserPrompts.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/mCustomize.h"
#include "core/mFile.h"
#include "library/frmAddtoFav.h"
#include "library/frmOrgFav.h"
#include "library/mFavorites.h"
#include "mainwindow/mMenu.h"
#include "platform/MenuIcons.h"
#include "platform/qMenu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// Gives raw bytes, so the comparisons include the line end. A file that cannot be opened reads as
// empty.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FavoritesTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        mFavorites::SetMenu(menu.get());
        Hooks().Prompt = ([this](const QString& prompt, const QString& title, const QString& proposal) {
            prompts << title + "|" + prompt + "|" + proposal;
            std::optional<QString> a;
            if (!answers.isEmpty()) a = answers.takeFirst();
            return a;
        });
        Clock::SetNow(QDateTime(QDate(2005, 10, 1), QTime(11, 31, 55)));
        top = gData->FavFolder();
    }
    void TearDown() override {
        Clock::SetNow(std::nullopt);
        Hooks().Prompt = {};
        mFavorites::SetMenu(nullptr);
        LibraryTest::TearDown();
    }
    void Deal(const QVariant& no, const QString& game = "Spider") {
        ASSERT_TRUE(gGamePlay->PlayNumber(game, no));
    }
    QString Fav(const QString& relative, const QString& game = "Spider", const char* no = "1") {
        return WriteFile(top + "/" + relative,
                         "\"" + game.toUtf8() + "\"," + no + ",\"Ann\",#2020-01-02 03:04:05#\r\n");
    }
    // The Favorites menu as it reads: "name" for an item, "  name" under a folder.
    QStringList MenuItems() const {
        QStringList items;
        for (QAction* a : window->findChild<QMenu*>(MenuKeys::FavoritesMenu)->actions()) {
            if (a->isSeparator() || !a->data().toString().isEmpty()) continue;
            items << a->text();
            if (a->menu())
                for (QAction* sub : a->menu()->actions())
                    items << "  " + sub->text();
        }
        return items;
    }
    bool SeparatorShown() const { return menu->Action(MenuKeys::Favorites)->isVisible(); }

    QStringList prompts, answers;
    QString top;
};

// ---- the file ----

TEST_F(FavoritesTest, TheFileIsOneListLineAndReadsBack) {
    const QString player = mCustomize::GetCurPlayer().toUtf8();
    struct Case {
        QVariant no;
        QDateTime now;
        const char* name;
        QByteArray line;
    };
    // The two cases differ in two ways. A number is written bare, but typed text is quoted, as 007
    // would otherwise lose its zeros. A time of exactly midnight is left out, so the second line
    // ends in the date alone.
    const Case cases[] = {
        {QVariant(qlonglong(123456)), QDateTime(QDate(2005, 10, 1), QTime(11, 31, 55)), "Spider - 123456",
         "\"Spider\",123456,\"" + player.toUtf8() + "\",#2005-10-01 11:31:55#\r\n"},
        {QVariant(QString("007")), QDateTime(QDate(2005, 10, 1), QTime(0, 0)), "Spider - 007",
         "\"Spider\",\"007\",\"" + player.toUtf8() + "\",#2005-10-01#\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock is set before adding, because the same value is then expected in the line and
        // in DateAdded.
        Clock::SetNow(c.now);
        Deal(c.no);
        ASSERT_TRUE(mFavorites::AddFavorite());
        const QString path = top + "/" + c.name;
        EXPECT_EQ(ReadAll(path), c.line);
        auto fav = mFile::ReadFavFile(path);
        ASSERT_TRUE(fav);
        EXPECT_EQ(fav->GameName, "Spider");
        EXPECT_EQ(fav->GameNo, c.no);
        EXPECT_EQ(fav->AddedBy, player);
        EXPECT_EQ(fav->DateAdded, c.now);
    }
    // Dealt again from the file, a typed number keeps its text.
    ASSERT_TRUE(gGamePlay->PlayFavFile(top + "/Spider - 007"));
    EXPECT_EQ(gGamePlay->GameNo, QVariant(QString("007")));
}

TEST_F(FavoritesTest, TheDefaultFavoriteReplacesItsNamesakeButNeverAFolder) {
    Deal(QVariant(qlonglong(5)));
    ASSERT_TRUE(mFavorites::AddFavorite());
    Clock::SetNow(QDateTime(QDate(2006, 1, 1), QTime(1, 2, 3)));
    // The second add gives the same name, "Spider - 5", and succeeds; the later date in the file
    // shows that it was written again.
    ASSERT_TRUE(mFavorites::AddFavorite());
    EXPECT_TRUE(ReadAll(top + "/Spider - 5").contains("#2006-01-01 01:02:03#"));

    Deal(QVariant(qlonglong(6)));
    // A folder now holds the name that the default favorite needs, so the write has to fail and
    // leave the folder alone.
    ASSERT_TRUE(QDir().mkpath(top + "/Spider - 6"));
    EXPECT_FALSE(mFavorites::AddFavorite());
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(
        messages->texts[0].startsWith("The favorite \"" + top + "/Spider - 6\" could not be written."));
    EXPECT_TRUE(QFileInfo(top + "/Spider - 6").isDir());
}

TEST_F(FavoritesTest, NamesFromGameDataStayInsideTheFolder) {
    Deal(QVariant(qlonglong(1)));
    // The paths are one that climbs out of the favorites folder, one that lies two folders deep
    // and one somewhere else altogether. Each must be refused with a single message and leave no
    // file.
    for (const QString& path :
         {QString(top + "/../escaped"), QString(top + "/a/b/deep"), QString("/tmp/elsewhere")}) {
        messages->texts.clear();
        EXPECT_FALSE(mFavorites::AddFavorite(path)) << path.toStdString();
        EXPECT_EQ(messages->texts.size(), 1);
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    // The default name is made from the game's name. With a slash in it, "a/b - 1" would point
    // into a folder "a", so it is refused like a path given by hand.
    gGamePlay->GameName = "a/b";
    EXPECT_FALSE(mFavorites::AddFavorite());
}

// ---- listings and the menu ----

TEST_F(FavoritesTest, UnknownAndUnreadableFavoritesAreHiddenAndKept) {
    // What decides is the line inside the file, not the file's name. "No Such Game" is unknown,
    // "spider" differs from "Spider" in letter case, "Broken" stops after the game's name and
    // "Empty" has no line. A leading dot in the file name hides nothing.
    Fav("Known");
    Fav("Gone", "No Such Game");
    Fav("spider lower", "spider");
    WriteFile(top + "/Broken", "\"Spider\",");
    WriteFile(top + "/Empty", "");
    Fav("Easy/Inside");
    Fav("Easy/Gone too", "Deleted Game");
    Fav(".hidden");
    // The listing covers one folder and does not go down into "Easy", which is asked for
    // separately.
    EXPECT_EQ(mFavorites::GetFavGames(top), (QStringList{top + "/.hidden", top + "/Known"}));
    EXPECT_EQ(mFavorites::GetFavGames(top + "/Easy"), QStringList{top + "/Easy/Inside"});
    mFavorites::RefreshFavMenu();
    // Folders come before the favorites of the top level, which is why "Easy" stands ahead of
    // ".hidden".
    EXPECT_EQ(MenuItems(), (QStringList{"Easy", "  Inside", ".hidden", "Known"}));
    OrgFavLogic org;
    org.LoadTree();
    EXPECT_EQ(org.TopGames(), (QStringList{top + "/.hidden", top + "/Known"}));
    // value(0) gives an empty folder when the list is empty, so a failure shows up as a mismatch
    // and not as a crash.
    EXPECT_EQ(org.Folders().value(0).Games, QStringList{top + "/Easy/Inside"});
    for (const char* kept : {"Gone", "spider lower", "Broken", "Empty", "Easy/Gone too"})
        EXPECT_TRUE(QFile::exists(top + "/" + kept)) << kept;
}

TEST_F(FavoritesTest, TheSeparatorShowsOnlyWithSomethingUnderIt) {
    mFavorites::RefreshFavMenu();
    EXPECT_FALSE(SeparatorShown());
    EXPECT_TRUE(MenuItems().isEmpty());
    // An empty folder is enough to bring up the separator, since it gets a menu entry as well.
    ASSERT_TRUE(QDir().mkpath(top + "/Empty Folder"));
    mFavorites::RefreshFavMenu();
    EXPECT_TRUE(SeparatorShown());
    EXPECT_EQ(MenuItems(), QStringList{"Empty Folder"});
    ASSERT_TRUE(QDir(top + "/Empty Folder").removeRecursively());
    Fav("One");
    mFavorites::RefreshFavMenu();
    EXPECT_TRUE(SeparatorShown());
    EXPECT_EQ(MenuItems(), QStringList{"One"}) << "rebuilt, not added to";
    // A menu entry is looked up by the favorite's full path, not by the text it shows.
    EXPECT_EQ(menu->ItemCode(top + "/One"), mFavorites::kFavCode);
}

// ---- the name check ----

TEST_F(FavoritesTest, CheckNewNameRefusesWithItsMessage) {
    ASSERT_TRUE(QDir().mkpath(top + "/Folder"));
    Fav("Game");
    Fav("Sea.Breeze");
    const QString leftover = QString::fromLatin1(FileNames::kLeftoverFormMessage);
    const QString characters = "Name should not contain these characters : /\\:*?\"<>|";
    const QString unusable =
        "This name cannot be used: it may not be \".\" or \"..\", hold a control character or be "
        "longer than 255 bytes.";
    struct Case {
        QString name;
        QString favorite, folder; // the message for each kind; "" accepted; "-" refused silently
    };
    QList<Case> cases = {
        {"", "-", "-"},
        {".", unusable, unusable},
        {"..", unusable, unusable},
        {"a\tb", unusable, unusable},
        {QString(256, 'x'), unusable, unusable},
        {QString(255, 'x'), "", ""},
        {QString(128, QChar(0xe9)), unusable, unusable}, // 256 bytes in UTF-8
        {"Game", "Game already exists", "Folder already exists"},
        {"Folder", "Game already exists", "Folder already exists"},
        {"game", "", ""}, // another letter case is another name
        {"x", "", ""},
        // The lists take "<name>.<six letters>" beside "<name>" for an interrupted save's remains.
        {"Game.Better", leftover, ""},
        {"Sea", leftover, ""},
        {"Game.Best", "", ""},
        {"Sea.Breezy", "", ""},
    };
    for (QChar c : QString("\\/:*?\"<>|"))
        cases.append({"a" + QString(c) + "b", characters, characters});
    for (const Case& c : cases) {
        for (qint32 kind : {mFavorites::kFavorite, mFavorites::kFolder}) {
            SCOPED_TRACE(c.name.left(20).toStdString() + " kind " + std::to_string(kind));
            messages->texts.clear();
            const QString& expected = kind == mFavorites::kFavorite ? c.favorite : c.folder;
            EXPECT_EQ(mFavorites::CheckNewName(c.name, kind, top), expected.isEmpty());
            EXPECT_EQ(messages->texts,
                      expected.isEmpty() || expected == "-" ? QStringList() : QStringList{expected});
        }
    }
}

// ---- Organize Favorites ----

TEST_F(FavoritesTest, MoveRefusesTheSameFolderAndATakenNameElseMoves) {
    const QString fav = Fav("Deal");
    ASSERT_TRUE(QDir().mkpath(top + "/Easy"));
    // Two folders that differ only in case must both exist, so this test needs a file system that
    // tells upper from lower case.
    ASSERT_TRUE(QDir().mkpath(top + "/easy"));
    Fav("easy/Deal");
    OrgFavLogic org;
    org.LoadTree();
    EXPECT_FALSE(org.Move(fav, top));
    EXPECT_EQ(messages->texts, QStringList{"Same Source and Destination Folders !"});
    EXPECT_FALSE(org.Move(fav, top + "/easy"));
    // The messages pile up over the test, so the second refusal is found at index 1.
    EXPECT_EQ(messages->texts.value(1), "Game Already Exists in the destination Folder.");
    EXPECT_TRUE(QFile::exists(fav));
    EXPECT_TRUE(org.Move(fav, top + "/Easy")) << "\"Easy\" is not \"easy\"";
    EXPECT_TRUE(QFile::exists(top + "/Easy/Deal"));
    EXPECT_FALSE(QFile::exists(fav));
    // "Easy" sorts before "easy", so the first folder is the one that just received the favorite.
    EXPECT_EQ(org.Folders().value(0).Games, QStringList{top + "/Easy/Deal"}) << "the tree is loaded again";
}

TEST_F(FavoritesTest, RenameAsksAndNeverOverwrites) {
    const QString fav = Fav("Deal");
    ASSERT_TRUE(QDir().mkpath(top + "/Folder"));
    OrgFavLogic org;
    org.LoadTree();
    // Each Rename takes one answer, so the list is filled again before the next call.
    answers = {"Deal"};
    EXPECT_FALSE(org.Rename(fav, mFavorites::kFavorite));
    EXPECT_EQ(prompts, QStringList{"Rename Game|Please enter a new name for the game:\r\nDeal|Deal"});
    EXPECT_EQ(messages->texts, QStringList{"Game already exists"}) << "its own name";
    answers = {"Folder"};
    EXPECT_FALSE(org.Rename(fav, mFavorites::kFavorite));
    // The message says "Game" although a folder holds the name, because it follows the kind being
    // renamed.
    EXPECT_EQ(messages->texts.value(1), "Game already exists") << "a folder's name";
    EXPECT_TRUE(QFileInfo(top + "/Folder").isDir());
    answers = {"Renamed"};
    EXPECT_TRUE(org.Rename(fav, mFavorites::kFavorite));
    EXPECT_TRUE(QFile::exists(top + "/Renamed"));

    // The earlier questions are cleared so the list can be compared as a whole with the folder's
    // single question.
    prompts.clear();
    answers = {"Moved"};
    EXPECT_TRUE(org.Rename(top + "/Folder", mFavorites::kFolder));
    EXPECT_EQ(prompts, QStringList{"Rename Folder|Please enter a new name for the folder:\r\nFolder|Folder"});
    EXPECT_TRUE(QFileInfo(top + "/Moved").isDir());
    EXPECT_FALSE(org.Rename(top + "/Nowhere", mFavorites::kFolder)) << "only what the tree shows";
}

TEST_F(FavoritesTest, DeleteAsksFirstAndAFolderGoesWithAllItHolds) {
    const QString fav = Fav("Deal");
    Fav("Box/Inside");
    // This favorite does not show in the tree, but it is on the disk and has to go with its
    // folder.
    Fav("Box/Unknown", "No Such Game");
    OrgFavLogic org;
    org.LoadTree();
    // Unlike the entries of answers, this reply is not used up; it holds for each question until
    // it is changed.
    messages->answer = UserMessages::Answer::No;
    EXPECT_FALSE(org.Delete(fav, mFavorites::kFavorite));
    EXPECT_EQ(messages->texts, QStringList{"Are you sure you want to delele the Game Deal ?"});
    EXPECT_TRUE(QFile::exists(fav));
    messages->answer = UserMessages::Answer::Yes;
    EXPECT_TRUE(org.Delete(fav, mFavorites::kFavorite));
    EXPECT_FALSE(QFile::exists(fav));
    messages->texts.clear();
    EXPECT_TRUE(org.Delete(top + "/Box", mFavorites::kFolder));
    EXPECT_EQ(messages->texts,
              QStringList{"Are you sure you want to remove the Folder Box and all its contents ?"});
    EXPECT_FALSE(QFileInfo::exists(top + "/Box")) << "the unknown favorite goes too";
    // The reply is still Yes at this point, so it is the code and not the player that keeps the
    // root.
    EXPECT_FALSE(org.Delete(top, mFavorites::kFolder)) << "never the root";
    EXPECT_TRUE(QFileInfo(top).isDir());
}

TEST_F(FavoritesTest, AFolderDeleteNeverFollowsALink) {
    const QString outside = home->Path() + "/outside";
    const QString precious = WriteFile(outside + "/precious", "keep");
    ASSERT_TRUE(QDir().mkpath(top + "/Box"));
    // Two cases are set up: a link lying inside an ordinary folder, and a folder entry that is
    // itself a link. Deleting must remove the link in both and leave its target alone.
    ASSERT_TRUE(QFile::link(outside, top + "/Box/link"));
    ASSERT_TRUE(QFile::link(outside, top + "/Linked"));
    OrgFavLogic org;
    org.LoadTree();
    messages->answer = UserMessages::Answer::Yes;
    EXPECT_TRUE(org.Delete(top + "/Box", mFavorites::kFolder));
    EXPECT_TRUE(org.Delete(top + "/Linked", mFavorites::kFolder));
    EXPECT_FALSE(QFileInfo::exists(top + "/Box"));
    // isSymLink asks about the link itself, whereas exists would follow it to the folder outside.
    EXPECT_FALSE(QFileInfo(top + "/Linked").isSymLink());
    EXPECT_EQ(ReadAll(precious), "keep");
}

TEST_F(FavoritesTest, WhatCannotBeDeletedIsKeptAndNamed) {
    AsPlainUser plain(home->Path()); // root reads and deletes whatever the modes say
    const QString inner = top + "/Box/Locked";
    Fav("Box/Locked/Deal");
    // Without write permission on a directory its entries cannot be removed, though it can still
    // be listed and entered. The deletion therefore finds "Deal" but fails on it.
    ASSERT_TRUE(QFile::setPermissions(inner, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(inner + "/probe");
    // Creating a file is a direct trial of whether the permissions hold. If it works, the deletion
    // would work too and the test would prove nothing, so it is skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        // The rights are given back before leaving, so that the folder can be cleared away
        // afterwards.
        QFile::setPermissions(inner,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "permissions do not bind this user";
    }
    OrgFavLogic org;
    org.LoadTree();
    messages->answer = UserMessages::Answer::Yes;
    org.Delete(top + "/Box", mFavorites::kFolder);
    // Restored before the checks, so the folder can be cleaned up whatever their outcome.
    QFile::setPermissions(inner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(QFile::exists(inner + "/Deal"));
    // The message must give the full path of the favorite that stayed, not just the folder the
    // player chose.
    EXPECT_TRUE(messages->texts.last().contains(inner + "/Deal"));
}

// ---- the dialogs ----

TEST_F(FavoritesTest, AddToFavoritesWithMouseAndKeys) {
    Deal(QVariant(qlonglong(77)));
    ASSERT_TRUE(QDir().mkpath(top + "/Zed"));
    const QString sound = SoundFor("AddFav");
    // Taking the sound empties the record, so the next Take can return only what the dialog
    // played.
    player.Take(); // the deal's own sound
    {
        frmAddtoFav dlg;
        // The sound is there before show(), so it is the constructor that plays it.
        EXPECT_EQ(player.Take(), sound);
        dlg.show();
        // Key presses and focus depend on the active window, which is set here without waiting for
        // the window system.
        QApplication::setActiveWindow(&dlg);
        auto* name = dlg.findChild<QLineEdit*>("txFav");
        auto* tree = dlg.findChild<QTreeWidget*>("tvFav");
        EXPECT_EQ(name->text(), "Spider - 77");
        EXPECT_EQ(tree->currentItem()->text(0), "Favorites");

        answers = {"Alpha"};
        QTest::mouseClick(dlg.findChild<QPushButton*>("cmdCreate"), Qt::LeftButton);
        EXPECT_EQ(prompts.value(0), "Loomwell 6.0|Please Enter a Folder Name|New Folder");
        // "Zed" comes after "Alpha" in the tree, so choosing the last entry would pick the wrong
        // folder.
        EXPECT_EQ(tree->currentItem()->text(0), "Alpha") << "the new folder is chosen, not the last";
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
    }
    EXPECT_TRUE(QFile::exists(top + "/Alpha/Spider - 77"));
    // The test has not refreshed the menu itself, so accepting the dialog must have done it.
    EXPECT_EQ(MenuItems(), (QStringList{"Alpha", "  Spider - 77", "Zed"}));

    frmAddtoFav again;
    again.show();
    // The first child of the root is "Alpha", which already holds "Spider - 77".
    again.findChild<QTreeWidget*>("tvFav")->setCurrentItem(
        again.findChild<QTreeWidget*>("tvFav")->topLevelItem(0)->child(0));
    QTest::mouseClick(again.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    // The dialog refuses a taken name and stays open, whereas AddFavorite with its default name
    // replaces the file.
    EXPECT_EQ(messages->texts, QStringList{"Game already exists"}) << "the same deal twice in one folder";
    EXPECT_TRUE(again.isVisible());
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    // Neither the accepted nor the refused add may leave a file directly in the favorites folder.
    EXPECT_EQ(QDir(top).entryList(QDir::Files).size(), 0);
}

TEST_F(FavoritesTest, OrganizeEnablesByKindAndRebuildsTheMenuOnClose) {
    Fav("Box/Inside");
    Fav("Top");
    mFavorites::RefreshFavMenu();
    const QString sound = SoundFor("OrgFav");
    frmOrgFav dlg;
    EXPECT_EQ(player.Take(), sound);
    dlg.show();
    auto* tree = dlg.findChild<QTreeWidget*>("tvFav");
    auto enabled = [&] {
        QString s;
        for (const char* b : {"cmdMove", "cmdPlay", "cmdDelete", "cmdRename"})
            s += dlg.findChild<QPushButton*>(b)->isEnabled() ? "1" : "0";
        return s + (dlg.findChild<QComboBox*>("icFav")->isEnabled() ? "1" : "0");
    };
    QStringList titles;
    for (const QGroupBox* g : dlg.findChildren<QGroupBox*>())
        titles << g->title();
    EXPECT_TRUE(titles.contains("Folder && Game Options")) << "shown with one ampersand, not as a mnemonic";
    EXPECT_EQ(enabled(), "00000") << "the root at opening";
    EXPECT_TRUE(dlg.findChild<QGroupBox*>("frameFolder")->isVisible());
    EXPECT_FALSE(dlg.findChild<QGroupBox*>("frameGame")->isVisible());
    QTreeWidgetItem* box = tree->topLevelItem(0)->child(0);
    QTreeWidgetItem* top = tree->topLevelItem(0)->child(1);
    tree->setCurrentItem(box);
    EXPECT_EQ(enabled(), "00110") << "a folder";
    EXPECT_EQ(dlg.findChild<QLabel*>("lbfName")->text(), "Folder Name : Box");
    tree->setCurrentItem(top);
    EXPECT_EQ(enabled(), "11111") << "a favorite";
    EXPECT_TRUE(dlg.findChild<QGroupBox*>("frameGame")->isVisible());
    EXPECT_EQ(dlg.findChild<QLabel*>("lbGameName")->text(), "Game Name : Spider");
    EXPECT_EQ(dlg.findChild<QLabel*>("lbPlayer")->text(), "Added By : Ann");

    // The keyboard walks the tree; the timer sets the buttons whatever touched them.
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Up);
    EXPECT_EQ(tree->currentItem(), box);
    EXPECT_EQ(enabled(), "00110");
    QTest::keyClick(tree, Qt::Key_Right); // opens the folder
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentItem(), box->child(0)) << "the favorite in the folder";
    EXPECT_EQ(enabled(), "11111");
    dlg.findChild<QPushButton*>("cmdDelete")->setEnabled(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return enabled() == "11111"; }, 5000)) << "tmrFav";

    // Create Folder: a refused name changes nothing, an accepted one is in the tree at once.
    answers = {"..", "Fresh"};
    QTest::mouseClick(dlg.findChild<QPushButton*>("cmdCreate"), Qt::LeftButton);
    EXPECT_EQ(prompts.value(0), "Create a Folder|Please enter a name for the new folder|New Folder");
    EXPECT_EQ(QDir(this->top).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Box"});
    EXPECT_EQ(messages->texts.size(), 1);
    QTest::mouseClick(dlg.findChild<QPushButton*>("cmdCreate"), Qt::LeftButton);
    EXPECT_TRUE(QFileInfo(this->top + "/Fresh").isDir());
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(0), "Fresh");
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0)) << "rebuilt, the root chosen again";

    // A favorite deleted behind the dialog's back stays in the menu until the dialog closes.
    ASSERT_TRUE(QFile::remove(this->top + "/Top"));
    EXPECT_TRUE(MenuItems().contains("Top"));
    QTest::keyClick(tree, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(MenuItems(), (QStringList{"Box", "  Inside", "Fresh"}));
}

TEST_F(FavoritesTest, PlayNowDealsTheFavoriteAndRebuildsTheMenu) {
    // The bare 4242 in the file comes back as a qlonglong, which is the type compared after the
    // deal.
    const QString fav = Fav("Top", "Spider", "4242");
    frmOrgFav dlg;
    dlg.show();
    auto* tree = dlg.findChild<QTreeWidget*>("tvFav");
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    QTest::mouseClick(dlg.findChild<QPushButton*>("cmdPlay"), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(gGamePlay->GameNo, QVariant(qlonglong(4242)));
    // The test never refreshes the menu, so "Top" can be in it only because playing from the
    // dialog rebuilt it.
    EXPECT_EQ(MenuItems(), QStringList{"Top"});
}

} // namespace

namespace {

// A 200-character folder name neither widens the dialog past the screen nor changes its size
// when a node is chosen: the combo and the details shorten long names.
TEST_F(FavoritesTest, OrganizeKeepsItsSizeWithinTheScreenWhateverTheNames) {
    const QString longName = QString(200, QLatin1Char('F'));
    Fav(longName + "/" + QString(120, QLatin1Char('G')));
    Fav("Box/Inside");
    // Written elsewhere: a long "Added By" widens the game details, not the folder's.
    WriteFile(top + "/Top", "\"Spider\",1,\"" + QByteArray(400, 'A') + "\",#2020-01-02 03:04:05#\r\n");
    frmOrgFav dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QSize opened = dlg.size();
    EXPECT_LE(dlg.frameGeometry().width(), dlg.screen()->availableGeometry().width());
    auto* tree = dlg.findChild<QTreeWidget*>("tvFav");
    QTreeWidgetItem* root = tree->topLevelItem(0);
    QTreeWidgetItem* longFolder = nullptr;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0) == longName) longFolder = root->child(i);
    ASSERT_NE(longFolder, nullptr);
    for (QTreeWidgetItem* item : {longFolder, longFolder->child(0), root->child(0), root->child(0)->child(0),
                                  root->child(root->childCount() - 1), root}) {
        tree->setCurrentItem(item);
        QTest::qWait(50);
        EXPECT_EQ(dlg.size(), opened) << item->text(0).left(20).toStdString();
    }
    auto* combo = dlg.findChild<QComboBox*>("icFav");
    for (int i = 0; i < combo->count(); ++i) // the box shows each folder's shortened name whole
        EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + combo->iconSize().width(),
                  combo->width() - 30)
            << i;
    tree->setCurrentItem(longFolder);
    auto* name = dlg.findChild<QLabel*>("lbfName");
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->contentsRect().width());
    EXPECT_EQ(name->toolTip(), "Folder Name : " + longName) << "the whole name on hover";
}

// Deletion is not forced: a read-only favorite stays and the player is told, also in a folder.
TEST_F(FavoritesTest, DeleteKeepsReadOnlyFavoritesAndSaysSo) {
    const QString locked = Fav("Locked");
    const QString inBox = Fav("Box/Kept");
    const QString plain = Fav("Box/Gone");
    for (const QString& path : {locked, inBox})
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    OrgFavLogic org;
    org.LoadTree();
    messages->answer = UserMessages::Answer::Yes;
    org.Delete(locked, mFavorites::kFavorite);
    EXPECT_TRUE(QFile::exists(locked));
    EXPECT_EQ(messages->texts.last(), "The favorite \"Locked\" is read-only and was not deleted.");
    org.Delete(top + "/Box", mFavorites::kFolder);
    EXPECT_TRUE(QFile::exists(inBox));
    EXPECT_FALSE(QFile::exists(plain)) << "what may go, goes";
    EXPECT_TRUE(messages->texts.last().contains(inBox));
}

} // namespace
