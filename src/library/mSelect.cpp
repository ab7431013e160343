/*
 * Builds the trees from which a game is chosen, one for each category, and remembers the last
 * choices in the registry. FillCategory maps a category key to a Fill function, which gathers
 * names or paths from the module that owns them and feeds them to a TreeMaker. The TreeMaker
 * selects the remembered entry as it passes by, looking it up under State().CurCategory. That
 * shared state must therefore be set before a tree is filled, or the selection, and for the game
 * lists the contents too, will follow the wrong category.
 */
#include "library/mSelect.h"

#include "core/GameText.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/mAutoSave.h"
#include "core/mFile.h"
#include "core/mGen.h"
#include "core/mGen1.h"
#include "core/mRegistry.h"
#include "library/mFavorites.h"
#include "library/mPending.h"
#include "library/mRecent.h"

#include <QFileInfo>

namespace mSelect {

namespace {

// The key does double duty: FillCategory chooses by it, and the remembered entry is stored in the
// registry under it.
struct Category {
    const char* key;
    const char* caption;
};
// The order here is the order of CategoryKeys. A key missing from this table has no caption, and
// GetSubKey and SetSubKey then refuse it.
constexpr Category kCategories[] = {
    {"Org", "Created Games"},       {"Std", "Standard Games"},    {"All", "All Games"},
    {"Pend", "Pending List"},       {"Fav", "Favorites"},         {"Hot", "Hot Games"},
    {"Inc", "Incomplete AutoSave"}, {"Fin", "Finished AutoSave"}, {"Save", "Saved Games"},
    {"rSave", "Recently Saved"},    {"rOpen", "Recently Opened"}, {"rPlay", "Recently Played"},
};

// GetIconIndex returns the position plus one, "Game1" being 1 and "Bullet" 6, so moving a name
// changes its number.
constexpr const char* kIcons[] = {"Game1", "Game", "Player", "Folder", "FolderOpen", "Bullet"};

// The key the game and file trees give their root; the root is told by its role, so an
// entry of this key (a created game "m") is an entry all the same.
const QString kRootKey = QStringLiteral("m");

// A tree under construction: the root first, then entries; the remembered entry of the open
// category is selected as it is added.
class TreeMaker {
public:
    // The remembered key is read once, here, for the category that is open, whatever caption the
    // tree is given.
    TreeMaker(const QString& rootKey, const QString& caption, bool bold)
        : m_remembered(GetSubKey(State().CurCategory)) {
        // The root is node 0 and has parent -1. Folders and entries refer to it by that index.
        m_tree.Nodes.append({rootKey, caption, QString(), QStringLiteral("Folder"), -1, true, bold});
    }
    // Returns the new node's index for use as a parent in Entry. Nodes are only ever appended, so
    // the index stays right while the tree grows.
    int Folder(const QString& key, const QString& caption) {
        m_tree.Nodes.append({key, caption, QString(), QStringLiteral("Folder"), 0, false, false});
        return int(m_tree.Nodes.size() - 1);
    }
    void Entry(const QString& key, const QString& caption, const QString& tag, int parent = 0) {
        m_tree.Nodes.append({key, caption, tag, QStringLiteral("Game"), parent, false, false});
        // Index 0 is the root, so it also stands for "no entry selected yet". When a key occurs
        // twice, the first one keeps the selection.
        if (m_tree.Selected == 0 && !m_remembered.isEmpty() && key == m_remembered)
            m_tree.Selected = int(m_tree.Nodes.size() - 1);
    }
    // Moves the tree out, so it is the last call made on a TreeMaker.
    Tree Take() { return std::move(m_tree); }

private:
    QString m_remembered;
    Tree m_tree;
};

QString Percent(const GameHeader& h) {
    return QStringLiteral(" (") + QString::number(h.Percentage) + QStringLiteral("%)");
}

// "Name - number (45%)", as the saved and recent trees show a file.
QString FileCaption(const GameHeader& h) {
    return GameText::Make(h.GameName, GameText::NoText(h.GameNo)) + Percent(h);
}

// Adds every file that reads as a saved game; caption made from its path and header.
template <class Caption> void AddFiles(TreeMaker& tree, const QStringList& paths, Caption caption) {
    // The path is the key, which is what a remembered choice is compared with; the game's name
    // goes along as the tag.
    for (const ListedGame& g : mFile::ReadHeaders(paths))
        if (g.Header) tree.Entry(g.Path, caption(g.Path, *g.Header), g.Header->GameName);
}

void AddFavorites(TreeMaker& tree, const QString& folder, int parent) {
    // GetFavGames returns paths only, so the file is read again for its game name. One that no
    // longer reads by then is left out.
    for (const QString& path : mFavorites::GetFavGames(folder))
        if (auto fav = mFile::ReadFavFile(path))
            tree.Entry(path, QFileInfo(path).fileName(), fav->GameName, parent);
}

} // namespace

const QStringList& CategoryKeys() {
    // Built on the first call and kept, so the reference handed out stays valid.
    static const QStringList keys = [] {
        QStringList k;
        for (const Category& c : kCategories)
            k.append(QLatin1String(c.key));
        return k;
    }();
    return keys;
}

QString GetCaption(const QString& key) {
    for (const Category& c : kCategories)
        if (key == QLatin1String(c.key)) return QLatin1String(c.caption);
    return {};
}

SelectState& State() {
    // One state for the whole program, handed out by reference: a change made by one caller is
    // seen by the next tree built.
    static SelectState state;
    return state;
}

QString GetMainKey() {
    return mRegistry::GetRegString(RegKeys::Select, QStringLiteral("MainKey"), QStringLiteral("All"));
}

bool SetMainKey(const QString& key) {
    return mRegistry::SaveRegString(RegKeys::Select, QStringLiteral("MainKey"), key);
}

QString GetSubKey(const QString& category) {
    // A category without a caption never reaches the registry. An empty CurCategory ends here too,
    // and then no entry is selected.
    if (GetCaption(category).isEmpty()) return {};
    return mRegistry::GetRegString(RegKeys::Select, category, QString());
}

bool SetSubKey(const QString& category, const QString& key) {
    if (GetCaption(category).isEmpty()) return false;
    return mRegistry::SaveRegString(RegKeys::Select, category, key);
}

// Gives 0 for a name that is not in the table; real icons begin at 1.
qint16 GetIconIndex(const QString& key) {
    for (qint16 i = 0; i < qint16(std::size(kIcons)); ++i)
        if (key == QLatin1String(kIcons[i])) return qint16(i + 1);
    return 0;
}

QString SplitGName(const QString& gameText) {
    return GameText::Split(gameText).GameName;
}

QVariant SplitGNo(const QString& gameText) {
    return QVariant(GameText::Split(gameText).GameNo);
}

Tree FillGames() {
    // The category comes from the shared state, not from an argument.
    const QString cat = State().CurCategory;
    TreeMaker tree(kRootKey, GetCaption(cat), true);
    // Game ids run from 1 up to and including TotalGames().
    for (qint16 gid = 1; gid <= gData->TotalGames(); ++gid) {
        const QString name = gData->GetGName(gid);
        // "All" matches none of the tests below and so keeps every game.
        bool listed = true;
        if (cat == QLatin1String("Org"))
            listed = gData->IsOriginal(name);
        else if (cat == QLatin1String("Std"))
            listed = !gData->IsOriginal(name);
        else if (cat == QLatin1String("Hot"))
            listed = mGen1::GetHotGame(name) == 1;
        if (listed) tree.Entry(name, name, name);
    }
    return tree.Take();
}

Tree FillPending() {
    TreeMaker tree(kRootKey, GetCaption(QStringLiteral("Pend")), true);
    AddFiles(tree, mPending::GetPendingFiles(),
             [](const QString& path, const GameHeader& h) { return mGen::FileTitle(path) + Percent(h); });
    return tree.Take();
}

Tree FillAutoSave(bool finished) {
    TreeMaker tree(kRootKey, GetCaption(QLatin1String(finished ? "Fin" : "Inc")), true);
    AddFiles(tree, mAutoSave::GetAutoSaveGames(finished),
             [finished](const QString& path, const GameHeader& h) {
                 // A finished game needs no percentage.
                 return finished ? mGen::FileTitle(path) : mGen::FileTitle(path) + Percent(h);
             });
    return tree.Take();
}

Tree FillSaved() {
    TreeMaker tree(kRootKey, GetCaption(QStringLiteral("Save")), false);
    AddFiles(tree, mFile::GetSavedGames(),
             [](const QString&, const GameHeader& h) { return FileCaption(h); });
    return tree.Take();
}

Tree FillRecent(qint32 list) {
    static const char* const kKeys[] = {"rPlay", "rSave", "rOpen"};
    // The array follows the list numbers: 0 played, 1 saved, 2 opened. A number outside 0 to 2
    // gets the caption of "rPlay" instead of reading past the end.
    TreeMaker tree(kRootKey, GetCaption(QLatin1String(kKeys[list >= 0 && list <= 2 ? list : 0])), true);
    const CountedList entries = mRecent::GetRecent(list);
    QStringList values;
    // Every slot, as the File menu reads them: a hand-edited store may leave a gap.
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (!entries[i].isEmpty()) values.append(entries[i]);
    // List 0 holds game texts, not paths, so there is no file to check or header to read; the text
    // itself is the key and caption.
    if (list == 0) {
        for (const QString& text : values)
            tree.Entry(text, text, SplitGName(text));
        return tree.Take();
    }
    // Files that have gone are dropped before any header is read. The stored list is not changed.
    QStringList existing;
    for (const QString& path : values)
        if (QFileInfo(path).isFile()) existing.append(path);
    AddFiles(tree, existing, [](const QString&, const GameHeader& h) { return FileCaption(h); });
    return tree.Take();
}

Tree FillFavorites() {
    // This root is keyed by the folder's path and not by kRootKey, in line with the folder nodes
    // below it.
    TreeMaker tree(gData->FavFolder(), GetCaption(QStringLiteral("Fav")), true);
    for (const QString& folder : mFavorites::GetFavFolders())
        AddFavorites(tree, folder, tree.Folder(folder, QFileInfo(folder).fileName()));
    AddFavorites(tree, gData->FavFolder(), 0);
    return tree.Take();
}

Tree FillCategory(const QString& category) {
    const QString& c = category;
    if (c == QLatin1String("Org") || c == QLatin1String("Std") || c == QLatin1String("All") ||
        c == QLatin1String("Hot"))
        return FillGames();
    // The four keys above share FillGames, which looks at State().CurCategory again, so the
    // category passed in must be the open one.
    if (c == QLatin1String("Pend")) return FillPending();
    if (c == QLatin1String("Fav")) return FillFavorites();
    if (c == QLatin1String("Inc")) return FillAutoSave(false);
    if (c == QLatin1String("Fin")) return FillAutoSave(true);
    if (c == QLatin1String("Save")) return FillSaved();
    if (c == QLatin1String("rSave")) return FillRecent(1);
    if (c == QLatin1String("rOpen")) return FillRecent(2);
    if (c == QLatin1String("rPlay")) return FillRecent(0);
    // An unknown key gives a tree with just a root, whose caption is empty.
    return TreeMaker(kRootKey, GetCaption(c), true).Take();
}

} // namespace mSelect
