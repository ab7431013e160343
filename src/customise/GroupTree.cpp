#include "customise/GroupTree.h"

#include "platform/ItemViews.h"

#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace GroupTree {

// Entry 0 of groups holds the count and the names start at 1, as do group numbers and picture
// indexes. Items are numbered by position in the group: pictures 3 and 7 of "Cars" become "Cars 1"
// and "Cars 2".
QList<Group> Build(const QStringList& groups, int count, const std::function<int(int)>& groupOf) {
    // The list's own count is trusted only as far as the names it really holds.
    int groupCount = groups.isEmpty() ? 0 : std::min<qsizetype>(groups.front().toInt(), groups.size() - 1);
    QList<Group> tree;
    for (int g = 1; g <= groupCount; ++g) {
        Group group{groups[g], {}};
        for (int i = 1; i <= count; ++i) {
            if (groupOf(i) == g)
                group.Items.append({group.Name + ' ' + QString::number(group.Items.size() + 1), i});
        }
        tree.append(group);
    }
    return tree;
}

QTreeWidgetItem* Fill(QTreeWidget* tree, const QString& rootText, const QList<Group>& groups, int selected) {
    tree->clear();
    ScrollSideways(tree);
    const QIcon groupIcon = tree->style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon itemIcon = tree->style()->standardIcon(QStyle::SP_FileIcon);
    auto* root = new QTreeWidgetItem(tree, {rootText});
    root->setIcon(0, groupIcon);
    QTreeWidgetItem* found = nullptr;
    for (const Group& group : groups) {
        auto* groupItem = new QTreeWidgetItem(root, {group.Name});
        groupItem->setIcon(0, groupIcon);
        for (const Item& item : group.Items) {
            auto* node = new QTreeWidgetItem(groupItem, {item.Text});
            node->setIcon(0, itemIcon);
            node->setData(0, Qt::UserRole, item.Index);
            if (item.Index == selected) found = node;
        }
    }
    root->setExpanded(true);
    if (found) {
        found->parent()->setExpanded(true);
        tree->setCurrentItem(found);
    }
    return found;
}

int IndexOf(const QTreeWidgetItem* item) {
    // Root and group items carry no user data, which converts to 0; a null item gives 0 too.
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

} // namespace GroupTree
