#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The "Select a Game" window's categories, the trees they fill and the choice that
// outlives the window.
namespace mSelect {

// The twelve category keys, in list order.
const QStringList& CategoryKeys();
// The caption of a category key; "" for any other key.
QString GetCaption(const QString& key);

// The window's state for the run: the open category, the chosen entry's game name and key
// (both empty while nothing is chosen).
struct SelectState {
    QString CurCategory;
    QString SelGName;
    QString SelKey;
};
SelectState& State();

// Select\MainKey: the category open when the window opens ("All" by default).
QString GetMainKey();
bool SetMainKey(const QString& key);
// Select\<category>: the key of the entry last chosen in that category.
QString GetSubKey(const QString& category);
bool SetSubKey(const QString& category, const QString& key);

// The 1-based index of a picture key in the window's pictures ("Game1", "Game", "Player",
// "Folder", "FolderOpen", "Bullet"); 0 for any other key.
qint16 GetIconIndex(const QString& key);

// The parts of a game text "name - number", split at its last " - ".
QString SplitGName(const QString& gameText);
QVariant SplitGNo(const QString& gameText);

// One node of a category's tree. Entries carry their game name as the tag; the root and
// folder nodes have none, and choosing one leaves nothing chosen.
struct TreeNode {
    QString Key;
    QString Caption;
    QString Tag;
    QString Image;   // "Folder" or "Game" ("Game1" while selected)
    int Parent = -1; // index of the parent node; -1 for the root
    bool Root = false;
    bool Bold = false;
};
struct Tree {
    QVector<TreeNode> Nodes; // the root first, parents before their children
    int Selected = 0;        // the remembered entry when it is listed, else the root
};

// The builders; each reads its files afresh and selects the entry remembered for the open
// category (State().CurCategory). Files that do not read as saved games are left out.
Tree FillGames();
Tree FillPending();
Tree FillAutoSave(bool finished);
Tree FillSaved();
Tree FillRecent(qint32 list);
Tree FillFavorites();
// The builder of a category; a tree of its root alone for an unknown key.
Tree FillCategory(const QString& category);

} // namespace mSelect
