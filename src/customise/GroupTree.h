#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

// The picture library's grouped pictures (card decks, textures) as a tree: a root, one node
// per group, and under each its pictures named after the group and numbered from 1.
namespace GroupTree {

struct Item {
    QString Text;  // the group's name and the picture's number within the group
    int Index = 0; // the picture library's index
};
struct Group {
    QString Name;
    QList<Item> Items;
};

// The groups in the library's order, each with its pictures. A picture whose group number is
// not in the group list is left out. `groups` is a counted list.
QList<Group> Build(const QStringList& groups, int count, const std::function<int(int)>& groupOf);

// Fills the tree widget: the root expanded, each picture's index as its item's data. Returns
// the item of `selected` (made current, its group expanded), or nullptr.
QTreeWidgetItem* Fill(QTreeWidget* tree, const QString& rootText, const QList<Group>& groups, int selected);

// The index a tree item stands for; 0 for the root and the groups.
int IndexOf(const QTreeWidgetItem* item);

} // namespace GroupTree
