#include "SelectTest.h"

#include "core/DateText.h"
#include "core/GameText.h"
#include "core/RegKeys.h"
#include "core/mAutoSave.h"
#include "core/mCustomize.h"
#include "core/mGen1.h"
#include "core/mRegistry.h"
#include "core/mStudio.h"
#include "library/frmSelectLogic.h"
#include "library/mRecent.h"

#include <QFile>

namespace {

using mSelect::State;

// ---- categories, settings and game texts ----

TEST(SelectNames, CaptionsIconsAndGameTexts) {
    const QStringList keys = mSelect::CategoryKeys();
    const QStringList captions = {"Created Games",       "Standard Games",    "All Games",
                                  "Pending List",        "Favorites",         "Hot Games",
                                  "Incomplete AutoSave", "Finished AutoSave", "Saved Games",
                                  "Recently Saved",      "Recently Opened",   "Recently Played"};
    // Fatal on purpose: the loop below indexes captions by the position of the key, so a longer
    // key list would run past its end.
    ASSERT_EQ(keys, (QStringList{"Org", "Std", "All", "Pend", "Fav", "Hot", "Inc", "Fin", "Save", "rSave",
                                 "rOpen", "rPlay"}));
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(mSelect::GetCaption(keys[i]), captions[i]);
    // The lookup is exact. "all" fails on its case alone, and MainKey is a setting stored beside
    // the categories, not one of them.
    for (const char* other : {"", "all", "m", "MainKey"})
        EXPECT_EQ(mSelect::GetCaption(other), "") << other;

    // Icons count from 1 in this order, which leaves 0 to mean that the key is unknown.
    int index = 1;
    for (const char* key : {"Game1", "Game", "Player", "Folder", "FolderOpen", "Bullet"})
        EXPECT_EQ(mSelect::GetIconIndex(key), index++) << key;
    EXPECT_EQ(mSelect::GetIconIndex("bullet"), 0);

    struct Case {
        const char* text;
        const char* name;
        const char* number;
    };
    // Only a hyphen with a space on both sides separates, and the last one counts: "A - B - 3"
    // splits into "A - B" and "3". "Spider-12" has no such separator, so the whole text is the
    // name and the number stays empty.
    for (const Case& c : {Case{"Scarab - 123456", "Scarab", "123456"}, Case{"My-Game - 7", "My-Game", "7"},
                          Case{"A - B - 3", "A - B", "3"}, Case{"-x - 5", "-x", "5"}, Case{"-x", "-x", ""},
                          Case{"Spider-12", "Spider-12", ""}, Case{"", "", ""}}) {
        EXPECT_EQ(mSelect::SplitGName(c.text), c.name) << c.text;
        EXPECT_EQ(mSelect::SplitGNo(c.text).toString(), c.number) << c.text;
    }
}

using SelectSettings = SelectTest;

TEST_F(SelectSettings, MainKeyAndSubKeysAreTheSelectSection) {
    // Nothing is stored yet, so these are the defaults: the category All and no remembered entry.
    EXPECT_EQ(mSelect::GetMainKey(), "All");
    EXPECT_EQ(mSelect::GetSubKey("Org"), "");
    ASSERT_TRUE(mSelect::SetMainKey("Fav"));
    ASSERT_TRUE(mSelect::SetSubKey("Save", "/x/y.lw0"));
    // Read back past mSelect to pin where the values lie: one section, with each entry stored
    // under its category's own key.
    EXPECT_EQ(mRegistry::GetRegString(RegKeys::Select, "MainKey", ""), "Fav");
    EXPECT_EQ(mRegistry::GetRegString(RegKeys::Select, "Save", ""), "/x/y.lw0");
    // Only the twelve categories have a remembered entry; MainKey is never overwritten by one.
    EXPECT_FALSE(mSelect::SetSubKey("MainKey", "Spider"));
    EXPECT_EQ(mSelect::GetMainKey(), "Fav");
}

// ---- the trees ----

using SelectTrees = SelectTest;

TEST_F(SelectTrees, GameCategoriesFilterTheTableAndARootIsNeverAnEntry) {
    CreateGame("My-Game");
    CreateGame("m");
    ASSERT_TRUE(mGen1::SetHotGame("Scarab", 1));
    ASSERT_TRUE(mGen1::SetHotGame("Spider", 2)); // only a flag of exactly 1 is hot
    ASSERT_TRUE(mGen1::SetHotGame("My-Game", 1));

    // Read by id, from 1 up to and including the total, so the tree is held to the order of the
    // table as well as its contents.
    QStringList all;
    for (qint16 gid = 1; gid <= gData->TotalGames(); ++gid)
        all << gData->GetGName(gid);
    QStringList std = all;
    std.removeAll("My-Game");
    std.removeAll("m");

    struct Case {
        const char* category;
        QStringList entries;
    };
    // Created games come out as m, My-Game although My-Game was created first.
    for (const Case& c : {Case{"All", all}, Case{"Std", std}, Case{"Org", {"m", "My-Game"}},
                          Case{"Hot", {"Scarab", "My-Game"}}}) {
        // FillGames has no parameter; it filters by this shared field, so the field must be set
        // before the call.
        State().CurCategory = c.category;
        const mSelect::Tree t = mSelect::FillGames();
        ASSERT_FALSE(t.Nodes.isEmpty());
        EXPECT_TRUE(t.Nodes[0].Root && t.Nodes[0].Bold) << c.category;
        EXPECT_EQ(t.Nodes[0].Caption, mSelect::GetCaption(c.category));
        EXPECT_TRUE(t.Nodes[0].Tag.isEmpty());
        EXPECT_EQ(Captions(t).mid(1), c.entries) << c.category;
        for (int i = 1; i < t.Nodes.size(); ++i) {
            const mSelect::TreeNode& n = t.Nodes[i];
            // For a game the name serves as key, caption and tag alike. Parent is an index into
            // Nodes, and 0 is the root.
            EXPECT_TRUE(!n.Root && n.Key == n.Caption && n.Tag == n.Caption && n.Parent == 0)
                << n.Caption.toStdString();
        }
        // No entry is remembered for these categories yet, so the selection falls back to the
        // root.
        EXPECT_EQ(t.Selected, 0);
    }

    // The created game "m" has the root's key, and is still the entry chosen.
    ASSERT_TRUE(mSelect::SetSubKey("Org", "m"));
    // A search by key alone would stop at the root, which comes first in Nodes.
    State().CurCategory = "Org";
    const mSelect::Tree t = mSelect::FillGames();
    EXPECT_EQ(t.Nodes[t.Selected].Caption, "m");
    EXPECT_FALSE(t.Nodes[t.Selected].Root);
}

TEST_F(SelectTrees, FileTreesListWhatReadsAsASavedGame) {
    const QString saved = gData->SavedFolder();
    // After the number come the seconds played, moves, score and percentage, here 0, 3, -4 and 45.
    // The blanks around 12 are not part of the number shown.
    SavedFile(saved + "/Spider-12.lw0", "Spider", " 12 ", 0, 3, -4, 45);
    // A quoted number is text and keeps its leading zeros, so this one shows as 007.
    SavedFile(saved + "/b.lw1", "My-Game", "\"007\"", 0, 0, 0, 100);
    // Lies one folder deeper and must not be listed: the tree does not go into subfolders here.
    SavedFile(saved + "/deeper/Spider-99.lw0", "Spider", " 99 ");
    // Starts like a saved game but ends after the number, so it does not read as one and is left
    // out.
    WriteFile(saved + "/Broken.lw0", "Spider\r\n 1 \r\n");
    State().CurCategory = "Save";
    mSelect::Tree t = mSelect::FillSaved();
    EXPECT_FALSE(t.Nodes[0].Bold) << "the one root that is not bold";
    // The captions come from the contents of the files, not from their names: b.lw1 is listed as
    // My-Game - 007 (100%).
    EXPECT_EQ(Captions(t), (QStringList{"Saved Games", "My-Game - 007 (100%)", "Spider - 12 (45%)"}));
    EXPECT_EQ(t.Nodes[2].Key, saved + "/Spider-12.lw0");
    EXPECT_EQ(t.Nodes[1].Tag, "My-Game");

    const QString autoSave = gData->AutoSaveFolder();
    // The extension is matched whatever its case, so .LW0 counts as an unfinished game.
    SavedFile(autoSave + "/Spider-5.LW0", "Spider", " 5 ", 0, 0, 0, 30);
    WriteFile(autoSave + "/Spider-6.lw0", "not a game");
    SavedFile(autoSave + "/Spider-7.lw1", "Spider", " 7 ", 0, 0, 0, 100);
    State().CurCategory = "Inc";
    // The argument picks the kind: false lists the .lw0 files, true the .lw1 files. Finished games
    // are listed without a percentage.
    t = mSelect::FillAutoSave(false);
    EXPECT_TRUE(t.Nodes[0].Bold);
    EXPECT_EQ(Captions(t), (QStringList{"Incomplete AutoSave", "Spider-5 (30%)"}));
    EXPECT_EQ(t.Nodes[1].Key, autoSave + "/Spider-5.LW0");
    State().CurCategory = "Fin";
    EXPECT_EQ(Captions(mSelect::FillAutoSave(true)), (QStringList{"Finished AutoSave", "Spider-7"}));

    // SavedFile returns the path it wrote, which is also the key expected of the node.
    const QString pend = SavedFile(gData->PendingFolder() + "/Scarab-3.lw0", "Scarab", " 3 ", 0, 0, 0, 8);
    State().CurCategory = "Pend";
    t = mSelect::FillPending();
    EXPECT_EQ(Captions(t), (QStringList{"Pending List", "Scarab-3 (8%)"}));
    EXPECT_EQ(t.Nodes[1].Tag, "Scarab");
    EXPECT_EQ(t.Nodes[1].Key, pend);
}

TEST_F(SelectTrees, RecentListsLeaveOutMissingFilesButKeepDeletedGames) {
    const QString kept = SavedFile(home->Path() + "/kept.lw0", "Spider", " 8 ", 0, 0, 0, 10);
    mRecent::AddRecent(1, kept);
    // This path is never written, so the entry points to nothing and must be dropped when the tree
    // is built.
    mRecent::AddRecent(1, home->Path() + "/gone.lw0");
    mRecent::AddRecent(1, WriteFile(home->Path() + "/junk.lw0", "junk"));
    State().CurCategory = "rSave";
    mSelect::Tree t = mSelect::FillRecent(1);
    EXPECT_EQ(Captions(t), (QStringList{"Recently Saved", "Spider - 8 (10%)"}));
    State().CurCategory = "rOpen";
    // The lists are separate: what was added to list 1 does not turn up in list 2, which shows its
    // root alone.
    EXPECT_EQ(Captions(mSelect::FillRecent(2)), QStringList{"Recently Opened"});

    // List 0 holds texts, not paths, so there is no file to look for and an entry stays even when
    // its game is not in the table.
    for (const char* text : {"Scarab - 123456", "Deleted - 5", "-x", "My-Game - 7"})
        mRecent::AddRecent(0, text);
    State().CurCategory = "rPlay";
    t = mSelect::FillRecent(0);
    // The newest entry comes first, the reverse of the order in which they were added.
    EXPECT_EQ(Captions(t),
              (QStringList{"Recently Played", "My-Game - 7", "-x", "Deleted - 5", "Scarab - 123456"}));
    QStringList tags;
    for (const mSelect::TreeNode& n : t.Nodes.mid(1))
        tags << n.Tag;
    // The tag is the name part of the text. "-x" has no separator and is its own tag.
    EXPECT_EQ(tags, (QStringList{"My-Game", "-x", "Deleted", "Scarab"}));
}

TEST_F(SelectTrees, FavoritesHangInTheirFoldersAndTheRememberedOneIsSelected) {
    const QString top = gData->FavFolder();
    // Writes one favourite: the quoted game name, the number, who added it and the date between #
    // marks. The folder is made first, since relative may name one that does not exist yet.
    auto fav = [&](const QString& relative, const QByteArray& game) {
        QDir().mkpath(QFileInfo(top + "/" + relative).path());
        return WriteFile(top + "/" + relative, "\"" + game + "\",12,\"Ann\",#2020-01-02 03:04:05#\r\n");
    };
    fav("Spider - 12", "Spider");
    fav("Gone - 1", "Gone");
    const QString inFolder = fav("Mine/Best deal", "Scarab");
    // A favourite is remembered by its full path, so equal file names in two folders stay apart.
    ASSERT_TRUE(mSelect::SetSubKey("Fav", inFolder));
    State().CurCategory = "Fav";
    const mSelect::Tree t = mSelect::FillFavorites();
    // A folder is followed at once by its own entries, before the files of the level above. "Gone
    // - 1" is missing because no game of that name is in the table, whereas the recently played
    // list keeps such entries.
    EXPECT_EQ(Captions(t), (QStringList{"Favorites", "Mine", "Best deal", "Spider - 12"}));
    EXPECT_EQ(t.Nodes[0].Key, top);
    EXPECT_TRUE(t.Nodes[0].Root && t.Nodes[0].Bold);
    EXPECT_TRUE(t.Nodes[1].Tag.isEmpty() && t.Nodes[1].Image == "Folder" && t.Nodes[1].Parent == 0);
    EXPECT_EQ(t.Nodes[2].Parent, 1);
    EXPECT_EQ(t.Nodes[2].Tag, "Scarab") << "the game named in the file, not its file name";
    EXPECT_EQ(t.Nodes[3].Parent, 0);
    // Index 2 is "Best deal", found although it lies inside a folder.
    EXPECT_EQ(t.Selected, 2);
}

// ---- choosing a node ----

class SelectChoice : public SelectTest {
protected:
    // Finds a node of the current tree by its caption. A caption that is absent fails the test
    // here, but -1 is still returned and the caller goes on with it.
    int Node(const QString& caption) {
        const int i = int(Captions(logic.Tree()).indexOf(caption));
        EXPECT_GE(i, 0) << caption.toStdString();
        return i;
    }
    // The category has to be opened first, because Node searches the tree that OpenCategory
    // builds.
    void Choose(const char* category, const QString& caption) {
        logic.OpenCategory(category);
        logic.ChooseNode(Node(caption));
    }
    // Draws the picture expected for a set of rules, to be compared with the preview pixel by
    // pixel.
    QImage PreviewOf(const RuleValues& r) {
        cCustom c;
        // Assigns through the base class, so only the rule values are replaced and the rest of the
        // cCustom stays as constructed.
        static_cast<RuleValues&>(c) = r;
        // Images are equal only when size and format agree too, so both must be those of the
        // preview.
        QImage img(252, 159, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without this, places that Update_Pic leaves
        // unpainted would differ at random.
        img.fill(Qt::transparent);
        c.Update_Pic(&img);
        return img;
    }
    SelectLogic logic;
};

TEST_F(SelectChoice, GameEntriesShowTheTableAndTheirNumber) {
    CreateGame("My-Game", 8, 0);
    ASSERT_TRUE(mGen1::SetHotGame("Spider", 1));
    mRecent::AddRecent(0, "Scarab - 123456");
    struct Case {
        const char* category;
        const char* caption;
        QStringList details;
    };
    const QString decks = "No of Decks :" + gData->GetDeck("Spider");
    // Entries that stand for a game show the number as Random, as none is fixed before Play. A
    // recently played entry carries its own number and shows that.
    for (const Case& c :
         {Case{"All",
               "Spider",
               {"Game Name : Spider", "Game Number : Random", "Game Type :Standard", decks, "Hot Game :Yes"}},
          Case{"Org",
               "My-Game",
               {"Game Name : My-Game", "Game Number : Random", "Game Type :Created",
                "No of Decks :" + gData->GetDeck("My-Game"), "Hot Game :No"}},
          Case{"rPlay",
               "Scarab - 123456",
               {"Game Name : Scarab", "Game Number : 123456", "Game Type :Standard",
                "No of Decks :" + gData->GetDeck("Scarab"), "Hot Game :No"}}}) {
        Choose(c.category, c.caption);
        EXPECT_EQ(logic.Details(), c.details) << c.category;
        EXPECT_TRUE(logic.PlayShown() && logic.RulesShown());
        // The position of Cancel goes with Play: 536 while Play is shown, 600 when it is hidden.
        EXPECT_EQ(logic.CancelLeft(), 536);
    }
    // The details above were compared with the result of this same call, so its wording is pinned
    // once here.
    EXPECT_EQ(gData->GetDeck("Spider"), "Two (104 Cards)");

    Choose("Org", "My-Game");
    ASSERT_EQ(logic.Rules().size(), 6);
    // CreateGame was given 8 piles and suit code 0, which is shown as One.
    EXPECT_EQ(logic.Rules().value(2), "No of Tableau Piles : 8");
    EXPECT_EQ(logic.Rules().value(4), "No of Suits : One");
}

TEST_F(SelectChoice, AFileShowsItsHeaderAndItsOwnRulesOverTheCurrentPreview) {
    // The file gets rules that differ from Spider's current ones, so each panel shows which of the
    // two sources it was filled from.
    RuleValues fileRules = spider;
    fileRules.HPiles = 7;
    fileRules.HOrder = 1;
    // 13 is the value shown as "Any Card" in the rules below.
    fileRules.HSpace = 13;
    fileRules.HAK = 1;
    fileRules.Suits = 2;
    fileRules.MOrder = 0;
    ASSERT_NE(fileRules, spider);
    // 3725 seconds are 3600 + 120 + 5, shown as 1:02:05 below.
    SavedFile(gData->AutoSaveFolder() + "/Spider-12.lw0", "Spider", " 12 ", 3725, 17, -3, 45, &fileRules);
    SavedFile(gData->AutoSaveFolder() + "/Spider-13.lw1", "Spider", "\"007\"", 61, 2, 500, 100, &fileRules);

    Choose("Inc", "Spider-12 (45%)");
    const QStringList common = {"Game Name :Spider", "Game Number :12"};
    QStringList inc = logic.Details();
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(inc.size(), 7);
    EXPECT_EQ(inc.mid(0, 2), common);
    EXPECT_TRUE(inc[2].startsWith("Date Played :")) << inc[2].toStdString();
    EXPECT_EQ(inc.mid(3), (QStringList{"Total Moves :17", "Score Achieved :-3", "Time Taken : 1:02:05",
                                       "Percentage Completed :45%"}));
    EXPECT_EQ(logic.Rules(),
              (QStringList{"Tableau Card Order : " + mStudio::OrderName(1), "Space Filling Card : Any Card",
                           "No of Tableau Piles : 7", "Ace-King Wrapping  : True", "No of Suits : Four",
                           "Multi Card Order : " + mStudio::OrderName(0)}));
    EXPECT_EQ(logic.Preview(), PreviewOf(spider)) << "the preview is the game as defined now";
    // Proves that the two sets of rules draw differently; otherwise the check above could not tell
    // which one was used.
    EXPECT_NE(logic.Preview(), PreviewOf(fileRules));
    EXPECT_TRUE(logic.PlayShown());

    Choose("Fin", "Spider-13");
    EXPECT_EQ(logic.Details().size(), 6) << "no percentage for a finished game";
    EXPECT_EQ(logic.Details().value(1), "Game Number :007");
    // 61 seconds: the hours are shown even when zero, and minutes and seconds take two digits.
    EXPECT_EQ(logic.Details().value(5), "Time Taken : 0:01:01");
}

TEST_F(SelectChoice, AFavoriteShowsWhoAddedItAndWhen) {
    WriteFile(gData->FavFolder() + "/Pick", "\"Scarab\",\"0042\",\"Ann\",#2020-01-02 03:04:05#\r\n");
    Choose("Fav", "Pick");
    EXPECT_EQ(
        logic.Details(),
        (QStringList{"Game Name :Scarab", "Game Number :0042",
                     "Date Added :" + DateText::ShownDateTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5))),
                     "Added By :Ann"}));
    EXPECT_EQ(State().SelGName, "Scarab");
    EXPECT_TRUE(logic.PlayShown());
}

TEST_F(SelectChoice, TheRootBlanksThePanelsAndKeepsTheRememberedEntry) {
    Choose("All", "Scarab");
    EXPECT_EQ(mSelect::GetSubKey("All"), "Scarab");
    EXPECT_EQ(State().SelKey, "Scarab");
    // Node 0 is the root. Choosing it clears the current selection in State() but writes nothing
    // to the registry.
    logic.ChooseNode(0);
    EXPECT_FALSE(logic.Chosen());
    EXPECT_TRUE(State().SelGName.isEmpty() && State().SelKey.isEmpty());
    EXPECT_FALSE(logic.PlayShown() || logic.RulesShown());
    EXPECT_EQ(logic.CancelLeft(), 600);
    EXPECT_TRUE(logic.Details().isEmpty() && logic.Rules().isEmpty() && logic.Preview().isNull());
    EXPECT_EQ(mSelect::GetSubKey("All"), "Scarab");
    Choose("All", "Spider");
    EXPECT_EQ(mSelect::GetSubKey("All"), "Spider") << "written on every entry chosen";
    EXPECT_EQ(mSelect::GetMainKey(), "All") << "still the default: only Play writes it";
    // Read with an empty default, to tell a stored "All" from the fallback that GetMainKey
    // returns.
    EXPECT_FALSE(mRegistry::GetRegString(RegKeys::Select, "MainKey", "").size());
}

TEST_F(SelectChoice, ReopeningShowsTheRememberedEntryOrTheRootWhenItIsGone) {
    const QString file = SavedFile(gData->SavedFolder() + "/Spider-4.lw0", "Spider", " 4 ");
    ASSERT_TRUE(mSelect::SetMainKey("Save"));
    ASSERT_TRUE(mSelect::SetSubKey("Save", file));
    // Load reads the stored category, builds its tree and chooses the remembered entry, all
    // without a call to ChooseNode here.
    logic.Load();
    EXPECT_EQ(State().CurCategory, "Save");
    // The index counts from 0 in the order of CategoryKeys: Org is 0 and Save is 8.
    EXPECT_EQ(logic.CategoryIndex(), 8);
    EXPECT_EQ(State().SelKey, file);
    EXPECT_TRUE(logic.PlayShown());

    QFile::remove(file);
    // A new object has to build its tree after the file is gone; the one above still holds the old
    // nodes.
    SelectLogic again;
    again.Load();
    EXPECT_EQ(again.ChosenNode(), 0);
    EXPECT_FALSE(again.Chosen());

    // SetMainKey accepts an unknown category, so the check falls to Load, which goes back to All.
    ASSERT_TRUE(mSelect::SetMainKey("Nonsense"));
    SelectLogic third;
    third.Load();
    EXPECT_EQ(State().CurCategory, "All");
}

TEST_F(SelectChoice, AGameNoLongerInTheTableIsNeverDealtWithAnotherGamesRules) {
    CreateGame("Doomed", 7, 2);
    mRecent::AddRecent(0, "Doomed - 5");
    RuleValues r = spider;
    // Nine piles, unlike the seven Doomed was created with, so a preview drawn from the file can
    // be recognised.
    r.HPiles = 9;
    SavedFile(gData->SavedFolder() + "/Doomed-6.lw0", "Doomed", " 6 ", 0, 0, 0, 0, &r);
    ASSERT_TRUE(QFile::remove(cCustom::StudioFilePath("Doomed")));
    // Deleting the file does not change the table in memory; the game leaves it when the table is
    // read again.
    gData->Refresh_NewGames();
    ASSERT_FALSE(gData->GameExists("Doomed"));

    Choose("All", "Spider"); // the definition last loaded is another game's
    Choose("rPlay", "Doomed - 5");
    EXPECT_TRUE(logic.Chosen());
    EXPECT_EQ(logic.Details().value(0), "Game Name : Doomed");
    // The entry is only a name and a number, and without a definition there are no rules to deal
    // by. Play and the rules are therefore both withheld, though the node counts as chosen.
    EXPECT_FALSE(logic.PlayShown() || logic.RulesShown());
    EXPECT_TRUE(logic.Preview().isNull() && logic.Rules().isEmpty());
    EXPECT_EQ(logic.CancelLeft(), 600);
    messages->texts.clear(); // the game's creation was told
    EXPECT_FALSE(logic.Play(0));
    EXPECT_TRUE(messages->texts.isEmpty()) << "nothing was tried";

    Choose("Save", "Doomed - 6 (0%)");
    EXPECT_TRUE(logic.PlayShown()) << "the file holds its rules";
    // Play and the rules button part here: the file is enough to play from, but the button needs
    // the game in the table.
    EXPECT_FALSE(logic.RulesShown());
    EXPECT_EQ(logic.Preview(), PreviewOf(r)) << "drawn from the file's values";
    EXPECT_EQ(logic.Rules().value(2), "No of Tableau Piles : 9");
}

TEST_F(SelectChoice, AFileGoneSinceTheTreeWasBuiltShowsNothingToPlay) {
    const QString file = SavedFile(gData->SavedFolder() + "/Spider-4.lw0", "Spider", " 4 ");
    logic.OpenCategory("Save");
    ASSERT_TRUE(QFile::remove(file));
    // The path still exists but cannot be read as a file, so a mere test for existence would not
    // be enough to pass.
    ASSERT_TRUE(QDir().mkpath(file)); // a folder in its place
    logic.ChooseNode(Node("Spider - 4 (0%)"));
    EXPECT_TRUE(logic.Chosen());
    EXPECT_TRUE(logic.Details().isEmpty() && logic.Rules().isEmpty());
    EXPECT_FALSE(logic.PlayShown());
    // Play refuses by its return value alone and shows no message.
    EXPECT_FALSE(logic.Play(0));
    EXPECT_TRUE(messages->texts.isEmpty());
}

// ---- Play and Cancel ----

TEST_F(SelectChoice, PlayStartsByTheCategoryWithThePlayerShown) {
    // Bob exists but is not current, so he can become current only through Play.
    ASSERT_TRUE(mCustomize::AddPlayer("Bob"));
    ASSERT_EQ(mCustomize::GetCurPlayer(), "Player1");
    // Each source below has its own number, 21 to 26, so the number dealt shows which entry was
    // really used.
    const QString saved = SavedFile(gData->SavedFolder() + "/Scarab-21.lw0", "Scarab", " 21 ");
    SavedFile(gData->AutoSaveFolder() + "/Scarab-22.lw0", "Scarab", " 22 ");
    SavedFile(gData->AutoSaveFolder() + "/Scarab-23.lw1", "Scarab", " 23 ");
    SavedFile(gData->PendingFolder() + "/Scarab-24.lw0", "Scarab", " 24 ");
    mRecent::AddRecent(1, saved);
    WriteFile(gData->FavFolder() + "/Fav", "\"Scarab\",25,\"Ann\",#2020-01-02 03:04:05#\r\n");
    mRecent::AddRecent(0, "Scarab - 26");
    ASSERT_TRUE(mGen1::SetHotGame("Scarab", 1));

    struct Case {
        const char* category;
        const char* caption;
        const char* number; // "" for a new random number
        LoadType load;
    };
    // The category decides the loading type. Scarab-23 is an autosave like Scarab-22, yet loads as
    // finished because it is listed under Fin.
    for (const Case& c :
         {Case{"All", "Scarab", "", ltNew}, Case{"Std", "Scarab", "", ltNew},
          Case{"Hot", "Scarab", "", ltNew}, Case{"Save", "Scarab - 21 (0%)", "21", ltIncomplete},
          Case{"rSave", "Scarab - 21 (0%)", "21", ltIncomplete},
          Case{"Inc", "Scarab-22 (0%)", "22", ltIncomplete}, Case{"Fin", "Scarab-23", "23", ltFinished},
          Case{"Pend", "Scarab-24 (0%)", "24", ltPending}, Case{"Fav", "Fav", "25", ltNew},
          Case{"rPlay", "Scarab - 26", "26", ltNew}}) {
        SCOPED_TRACE(c.category);
        gGamePlay->ClearArea();
        // The previous case left Bob current; without this reset the check after Play would pass
        // from the second case on, whatever Play did.
        mCustomize::SetCurPlayer("Player1");
        SelectLogic play;
        // Load opens the category that Play stored in the previous case; OpenCategory then moves
        // on to this one.
        play.Load();
        play.OpenCategory(c.category);
        play.ChooseNode(int(Captions(play.Tree()).indexOf(c.caption)));
        ASSERT_TRUE(play.PlayShown());
        // Play takes the position in the list of players, not a name.
        const int bob = int(play.Players().indexOf("Bob"));
        ASSERT_TRUE(play.Play(bob));
        EXPECT_EQ(mCustomize::GetCurPlayer(), "Bob");
        EXPECT_EQ(gGamePlay->GameName, "Scarab");
        // A game without a number of its own gets a random one, which cannot be predicted and is
        // left unchecked.
        if (*c.number) {
            EXPECT_EQ(GameText::NoText(gGamePlay->GameNo), c.number);
        }
        EXPECT_EQ(gGamePlay->Game_LoadingType, c.load);
        // Only now is the category stored as the one to open next time.
        EXPECT_EQ(mSelect::GetMainKey(), c.category);
    }
    EXPECT_TRUE(messages->texts.isEmpty()) << messages->texts.join("\n").toStdString();

    SelectLogic cancel;
    cancel.Load();
    cancel.Cancel();
    EXPECT_EQ(mCustomize::GetCurPlayer(), "Bob") << "Cancel keeps the current player";
}

} // namespace
