#include "MenuHost.h"
#include "TestEnv.h"

#include "core/CoreHooks.h"
#include "core/HeadlessBoard.h"
#include "core/MenuKeys.h"
#include "core/SharedObjects.h"
#include "core/cFunc.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/mRegistry.h"
#include "library/mRecent.h"
#include "mainwindow/mMenu.h"
#include "platform/MenuIcons.h"
#include "platform/cRegistry.h"
#include "platform/qMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>

#include <memory>

namespace {

// The slots of a list as stored, "" for a free one.
QStringList StoredSlots(const QString& section) {
    // A slot that was never written and one stored empty both read as "", so the result does not
    // tell them apart.
    QStringList slots;
    for (int i = 1; i <= 10; ++i)
        slots << mRegistry::GetRegString(section, QString::number(i), QString());
    return slots;
}

// Element 0 holds the count as text, so entries begin at 1. This suits lists packed from the
// front: with only slots 1 and 3 filled the count is 2, and the entry in slot 3 would be missed.
QStringList Entries(const CountedList& list) {
    QStringList out;
    for (int i = 1; i <= CountOf(list); ++i)
        out << list[std::size_t(i)];
    return out;
}

// Extends the expected values to the ten that StoredSlots returns, so a test names the slots only
// up to the last filled one.
QStringList Padded(QStringList values) {
    while (values.size() < 10)
        values << QString();
    return values;
}

// ---- MRU lists ----

using MruTest = CoreTest;

TEST_F(MruTest, NewestComesFirstAndAKnownValueKeepsItsPlace) {
    for (const char* v : {"a", "b", "c", "d", "e"})
        gFunc->AddtoMRU(1, v);
    EXPECT_EQ(StoredSlots("MRU1"), Padded({"e", "d", "c", "b", "a"}));

    gFunc->AddtoMRU(1, "a"); // the fifth-newest is not brought to the top
    gFunc->AddtoMRU(1, "c");
    EXPECT_EQ(StoredSlots("MRU1"), Padded({"e", "d", "c", "b", "a"}));

    gFunc->AddtoMRU(1, "A"); // another letter case is another entry
    EXPECT_EQ(StoredSlots("MRU1"), Padded({"A", "e", "d", "c", "b", "a"}));

    EXPECT_EQ(StoredSlots("MRU0"), Padded({})) << "each list is a section of its own";
    EXPECT_EQ(StoredSlots("MRU2"), Padded({}));
}

TEST_F(MruTest, TheEleventhValueDropsTheOldest) {
    const int max = gFunc->GetMRU_Max();
    ASSERT_EQ(max, 10);
    // Eleven values go into ten slots. After the last one slot 1 holds number 11, slot 10 holds
    // number 2, and number 1 has dropped out.
    for (int i = 1; i <= max + 1; ++i)
        gFunc->AddtoMRU(0, QStringLiteral("Scarab - %1").arg(i));
    const CountedList list = gFunc->GetMRU(0);
    EXPECT_EQ(list[0], "10");
    EXPECT_EQ(list[1], "Scarab - 11");
    EXPECT_EQ(list[10], "Scarab - 2");
    EXPECT_FALSE(Entries(list).contains("Scarab - 1"));

    gFunc->AddtoMRU(0, "Scarab - 1"); // gone from the list, so it is new again
    EXPECT_EQ(gFunc->GetMRU(0)[1], "Scarab - 1");
    EXPECT_EQ(gFunc->GetMRUCount(0), 10);
}

TEST_F(MruTest, ReadsKeepSlotsInPlaceAndCountOnlyFilledOnes) {
    // A hand-edited store may leave gaps; reading must not move entries about.
    mRegistry::SaveRegString("MRU2", "1", "/x/one.lw0");
    mRegistry::SaveRegString("MRU2", "3", "/x/three.lw0");
    const CountedList list = gFunc->GetMRU(2);
    // The count is the number of filled slots, 2, and not the highest slot in use, 3. Code that
    // walks this list must therefore skip empty slots and not stop at the count.
    EXPECT_EQ(list[0], "2");
    EXPECT_EQ(list[1], "/x/one.lw0");
    EXPECT_EQ(list[2], "");
    EXPECT_EQ(list[3], "/x/three.lw0");
    EXPECT_EQ(gFunc->GetMRUCount(2), 2);
}

TEST_F(MruTest, AnEmptyValueIsNeverAdded) {
    for (int i = 1; i <= 10; ++i)
        gFunc->AddtoMRU(1, QString::number(i));
    gFunc->AddtoMRU(1, ""); // would read back as a free slot 1 and push out slot 10
    // Had the empty value been added, slot 1 would be empty, the oldest value "1" would be gone
    // and the count would be 9.
    EXPECT_EQ(gFunc->GetMRU(1)[1], "10");
    EXPECT_EQ(gFunc->GetMRUCount(1), 10);
}

TEST_F(MruTest, ClearEmptiesEveryStoredSlot) {
    for (int i = 1; i <= 10; ++i)
        gFunc->AddtoMRU(1, QString::number(i));
    // An entry in another list shows that clearing is confined to the one section.
    gFunc->AddtoMRU(2, "kept");
    gFunc->ClearMRU(1);
    EXPECT_EQ(StoredSlots("MRU1"), Padded({}));
    EXPECT_EQ(gFunc->GetMRUCount(1), 0);
    EXPECT_EQ(gFunc->GetMRU(1)[0], "0");
    EXPECT_EQ(gFunc->GetMRUCount(2), 1);
}

TEST_F(MruTest, AFailedWriteLeavesTheListAsItWas) {
    for (int i = 1; i <= 10; ++i)
        gFunc->AddtoMRU(1, QString::number(i));
    const QStringList before = StoredSlots("MRU1");
    mRegistry::SetRegBase();
    // The path is taken while the settings file is still in place, because the file is moved aside
    // next.
    const QString ini = gRegistry->Locate().File;
    // A folder where the settings file belongs refuses every write, even for root.
    ASSERT_TRUE(QFile::rename(ini, ini + ".bak"));
    ASSERT_TRUE(QDir().mkpath(ini));
    // Both an add, which shifts every slot, and a clear are tried while nothing can be written.
    // The list is read again only after the file is back.
    gFunc->AddtoMRU(1, "new");
    gFunc->ClearMRU(1);
    // The folder must go before the backup can take its name again. rmdir succeeds only on an
    // empty folder, so it also shows that nothing was put inside.
    ASSERT_TRUE(QDir().rmdir(ini));
    ASSERT_TRUE(QFile::rename(ini + ".bak", ini));
    EXPECT_EQ(StoredSlots("MRU1"), before);
}

// ---- LIST lists ----

using ListTest = CoreTest;

TEST_F(ListTest, ARemovedEntryLeavesAGapThatTheNextAddFills) {
    for (const char* v : {"/p/1.png", "/p/2.png", "/p/3.png", "/p/4.png", "/p/5.png"})
        ASSERT_TRUE(gFunc->AddtoLIST(0, v));
    EXPECT_FALSE(gFunc->RemoveListItem(0, "/p/3.png")) << "the result is always false";
    // Removal empties slot 3 in place; the entries in slots 4 and 5 do not move up.
    EXPECT_EQ(StoredSlots("LIST0"), Padded({"/p/1.png", "/p/2.png", "", "/p/4.png", "/p/5.png"}));

    const CountedList list = gFunc->GetLIST(0);
    // Unlike GetMRU, GetLIST closes the gaps: slots 1, 2, 4 and 5 come back as entries 1 to 4.
    EXPECT_EQ(list[0], "4");
    EXPECT_EQ(Entries(list), (QStringList{"/p/1.png", "/p/2.png", "/p/4.png", "/p/5.png"}));

    ASSERT_TRUE(gFunc->AddtoLIST(0, "/p/6.png"));
    // StoredSlots counts from 0, so index 2 is slot 3, the one freed above.
    EXPECT_EQ(StoredSlots("LIST0")[2], "/p/6.png");
}

TEST_F(ListTest, AddRefusesAnExactDuplicateAndAFullList) {
    ASSERT_TRUE(gFunc->AddtoLIST(0, "/p/Sky.png"));
    EXPECT_FALSE(gFunc->AddtoLIST(0, "/p/Sky.png"));
    EXPECT_TRUE(gFunc->AddtoLIST(0, "/p/SKY.png")) << "case counts when adding";
    EXPECT_FALSE(gFunc->AddtoLIST(0, ""));
    // The two spellings of Sky already take two slots, so starting at 3 fills the list exactly and
    // the next add is the first to find it full.
    for (int i = 3; i <= gFunc->GetLIST_Max(); ++i)
        ASSERT_TRUE(gFunc->AddtoLIST(0, QStringLiteral("/p/%1.png").arg(i)));
    const QStringList full = StoredSlots("LIST0");
    EXPECT_FALSE(gFunc->AddtoLIST(0, "/p/eleventh.png"));
    EXPECT_EQ(StoredSlots("LIST0"), full);
}

TEST_F(ListTest, LookUpAndRemovalIgnoreCase) {
    ASSERT_TRUE(gFunc->AddtoLIST(0, "/p/a.png"));
    ASSERT_TRUE(gFunc->AddtoLIST(0, "/p/Sky.png"));
    ASSERT_TRUE(gFunc->AddtoLIST(0, "/p/SKY.png"));
    struct Case {
        const char* value;
        bool exists;
    };
    // Both spellings of Sky could be stored because adding compares case, yet a lookup in any case
    // finds them. An empty value matches nothing, even though free slots read as empty.
    for (const Case& c :
         {Case{"/p/sky.png", true}, Case{"/P/A.PNG", true}, Case{"/p/b.png", false}, Case{"", false}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(gFunc->IsExists(0, c.value), c.exists);
    }

    // Only the first match goes; the second spelling stays in its own slot.
    gFunc->RemoveListItem(0, "/p/sky.PNG");
    // "/p/sky.PNG" matches slots 2 and 3, but only slot 2 is emptied, which is why the lookup at
    // the end still succeeds.
    EXPECT_EQ(StoredSlots("LIST0"), Padded({"/p/a.png", "", "/p/SKY.png"}));
    gFunc->RemoveListItem(0, ""); // an empty value matches no entry
    gFunc->RemoveListItem(0, "/p/none.png");
    EXPECT_EQ(StoredSlots("LIST0"), Padded({"/p/a.png", "", "/p/SKY.png"}));
    EXPECT_TRUE(gFunc->IsExists(0, "/p/sky.png"));
}

// ---- the File menu's recent sub-menus ----

class RecentMenuTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The host is built after the core is set up and released before it is torn down; keep
        // this order in both methods. menu is only a borrowed pointer into the host.
        host = std::make_unique<MenuHost>();
        menu = host->menu.get();
    }
    void TearDown() override {
        host.reset();
        CoreTest::TearDown();
    }

    struct Shown {
        QString key;
        qint32 code;
        QString data;
        QString caption;
        // Memberwise equality lets a test compare a whole sub-menu as one vector, order included.
        bool operator==(const Shown&) const = default;
    };
    // Found by GoogleTest through the argument type, so a failed comparison prints readable items.
    // The caption is compared but not printed.
    friend std::ostream& operator<<(std::ostream& os, const Shown& s) {
        return os << s.key.toStdString() << " code " << s.code << " data " << s.data.toStdString();
    }

    // What a sub-menu shows, in order, as the control knows its items.
    std::vector<Shown> ShownIn(const char* item) const {
        std::vector<Shown> out;
        for (QAction* a : menu->Action(item)->menu()->actions()) {
            QString key; // the control maps ids to actions, not back: search its ids
            // Tries ids 1 to 9999 and stops at the first that belongs to this action. An action
            // without such an id keeps an empty key and so matches no expected entry.
            for (qint32 id = 1; id < 10000 && key.isEmpty(); ++id)
                if (menu->ActionById(id) == a) key = menu->ItemKey(id);
            out.push_back({key, menu->ItemCode(key), menu->ItemData(key), menu->ItemCaption(key)});
        }
        return out;
    }
    // The placeholder has code 0 and no data, but its key starts with the code of its list, so
    // 200None, 201None and 202None can exist side by side.
    std::vector<Shown> None(qint32 code) const { return {{QString::number(code) + "None", 0, "", "None"}}; }
    // The key is the code followed by the value, as in "202Scarab"; data and caption are the bare
    // value.
    static Shown Entry(qint32 code, const QString& value) {
        return {QString::number(code) + value, code, value, value};
    }

    // The file has to exist because entries for missing files are not shown. Its content plays no
    // part in these tests.
    QString SavedFile(const QString& name) { return WriteFile(home->Path() + "/saved/" + name, "x"); }

    std::unique_ptr<MenuHost> host;
    qMenu* menu = nullptr;
};

TEST_F(RecentMenuTest, EmptyListsShowOneGreyedNone) {
    EXPECT_EQ(ShownIn(MenuKeys::RecentSaved), None(200));
    EXPECT_EQ(ShownIn(MenuKeys::RecentOpened), None(201));
    EXPECT_EQ(ShownIn(MenuKeys::RecentPlayed), None(202));
    EXPECT_FALSE(menu->Action("200None")->isEnabled());
}

TEST_F(RecentMenuTest, AddRecentRebuildsTheMenusNewestFirst) {
    const QString a = SavedFile("a.lw0"), b = SavedFile("My & Games.lw1");
    mRecent::AddRecent(1, a);
    mRecent::AddRecent(1, b);
    mRecent::AddRecent(1, a); // already listed: the order stays
    mRecent::AddRecent(2, a);
    mRecent::AddRecent(0, "Scarab - 123456");

    EXPECT_EQ(ShownIn(MenuKeys::RecentSaved), (std::vector<Shown>{Entry(200, b), Entry(200, a)}));
    // The same file in two lists: the keys differ by their code.
    EXPECT_EQ(ShownIn(MenuKeys::RecentOpened), std::vector<Shown>{Entry(201, a)});
    EXPECT_EQ(ShownIn(MenuKeys::RecentPlayed), std::vector<Shown>{Entry(202, "Scarab - 123456")});

    QAction* shown = menu->Action("200" + b);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), qMenu::MenuText(b)) << "a caption is plain text, never a mnemonic";
    EXPECT_FALSE(shown->icon().isNull());
    EXPECT_EQ(mMenu::GetIconIndex("Q1"), 2);
}

TEST_F(RecentMenuTest, EntriesThatCannotBePlayedAreLeftOutButKept) {
    const QString kept = SavedFile("kept.lw0");
    const QString gone = home->Path() + "/saved/gone.lw0";
    mRecent::AddRecent(1, gone);
    // Only missing files: an empty sub-menu, not "None".
    EXPECT_TRUE(ShownIn(MenuKeys::RecentSaved).empty());
    mRecent::AddRecent(1, kept);

    struct Case {
        const char* text;
        bool shown;
    };
    const Case played[] = {
        {"Scarab - 5", true},    {"Nosuch - 5", false}, // a game no longer in the table
        {"Scarab-X - 5", false}, // cut where a click would cut it: "Scarab-X" is no game
        {"-Scarab - 5", false},  // not shown under another game's name
        {"Scarab", true},        // no " - ": all of it is the name
    };
    for (const Case& c : played)
        gFunc->AddtoMRU(0, c.text);
    mRecent::RefreshRecentMenus();

    EXPECT_EQ(ShownIn(MenuKeys::RecentSaved), std::vector<Shown>{Entry(200, kept)});
    std::vector<Shown> expected;
    for (auto it = std::rbegin(played); it != std::rend(played); ++it)
        if (it->shown) expected.push_back(Entry(202, it->text));
    EXPECT_EQ(ShownIn(MenuKeys::RecentPlayed), expected);

    EXPECT_EQ(mRecent::GetRecentCount(1), 2);
    EXPECT_EQ(mRecent::GetRecentCount(0), 5);
    EXPECT_EQ(Entries(mRecent::GetRecent(0)).last(), "Scarab - 5");
}

TEST_F(RecentMenuTest, RebuildingTwiceDoesNotDoubleTheItems) {
    const QString a = SavedFile("a.lw0");
    mRecent::AddRecent(1, a);
    mRecent::RefreshRecentMenus();
    mRecent::RefreshRecentMenus();
    EXPECT_EQ(ShownIn(MenuKeys::RecentSaved), std::vector<Shown>{Entry(200, a)});
    EXPECT_EQ(ShownIn(MenuKeys::RecentOpened), None(201));
}

TEST_F(RecentMenuTest, ClearingOneListLeavesTheOthersAndTheMenusToTheCaller) {
    const QString a = SavedFile("a.lw0");
    mRecent::AddRecent(1, a);
    mRecent::AddRecent(2, a);
    mRecent::AddRecent(0, "Scarab - 1");
    EXPECT_EQ(mRecent::GetRecentCount(0), 1);
    EXPECT_EQ(mRecent::GetRecentCount(1), 1);

    mRecent::ClearRecent(1);
    EXPECT_EQ(mRecent::GetRecentCount(1), 0);
    EXPECT_EQ(mRecent::GetRecentCount(2), 1);
    EXPECT_EQ(ShownIn(MenuKeys::RecentSaved), std::vector<Shown>{Entry(200, a)})
        << "the caller rebuilds the menus";
    mRecent::RefreshRecentMenus();
    EXPECT_EQ(ShownIn(MenuKeys::RecentSaved), None(200));
    EXPECT_EQ(ShownIn(MenuKeys::RecentOpened), std::vector<Shown>{Entry(201, a)});
}

TEST_F(RecentMenuTest, AStartedGameReachesRecentlyPlayed) {
    HeadlessBoard board;
    gPlay->SetBoard(&board);
    ASSERT_TRUE(gGamePlay->PlayNumber("Scarab", QVariant(qlonglong(1))));
    EXPECT_EQ(Entries(mRecent::GetRecent(0)), QStringList{"Scarab - 1"}) << "the core lists it without a window";
    EXPECT_EQ(ShownIn(MenuKeys::RecentPlayed), None(202));
    // As the main window wires it: the core tells, the menus are rebuilt.
    gGamePlay->Hooks.NewRecent = [](int, const QString&) { mRecent::RefreshRecentMenus(); };
    ASSERT_TRUE(gGamePlay->PlayNumber("Scarab", QVariant(qlonglong(123456))));
    EXPECT_EQ(ShownIn(MenuKeys::RecentPlayed),
              (std::vector<Shown>{Entry(202, "Scarab - 123456"), Entry(202, "Scarab - 1")}));
    gGamePlay->ClearArea();
    gGamePlay->Hooks.NewRecent = {};
    gPlay->SetBoard(nullptr);
}

TEST_F(RecentMenuTest, WithoutAMenuTheListsAreStillKept) {
    mRecent::SetMenu(nullptr);
    mRecent::AddRecent(0, "Scarab - 9");
    EXPECT_EQ(mRecent::GetRecent(0)[1], "Scarab - 9");
    EXPECT_EQ(ShownIn(MenuKeys::RecentPlayed), None(202));
}

} // namespace
