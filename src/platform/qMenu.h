#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <map>

class QAction;
class QMenu;
class QWidget;

// The menu-icon control: icons beside the main window's menu items, and the items added at
// run time (recent lists, pending list, favorites), each with a key, a numeric code and a
// data text.
//
// Items are found by key or by id (ids start at 1; 0 means "no item"). Fixed items are the
// window's own actions, keyed by object name ("New", "RecentSaved"); a menu is keyed by its
// object name too ("mFavMain", "mPendMain"), or by its menu action's. Items added with AddItem
// are dynamic: the control owns them, shows their captions as plain text and reports a
// click on them through ItemClick.
class qMenu : public QObject {
    Q_OBJECT
public:
    explicit qMenu(QObject* parent = nullptr);
    ~qMenu() override;

    // Icon indexes count from 0 into this list.
    void SetImageList(const QList<QIcon>& images);
    const QList<QIcon>& ImageList() const { return m_images; }

    // Registers every named action and menu of the window's menu bars as a fixed item.
    void AttachForm(QWidget* form);
    // Registers one fixed item; false when the key is empty or already in use.
    bool RegisterItem(const QString& key, QAction* action);

    // False for an unknown key; an index outside the image list clears the icon.
    bool ItemIcon(const QString& key, int iconIndex);

    qint32 ItemID(const QString& key) const;
    QString ItemKey(qint32 id) const;

    // Adds a dynamic item as the last item under the parent (a menu, or an item that then
    // becomes a sub-menu). The data text starts as `text`. Returns the new id, or 0 when
    // the parent is unknown or the key is already in use. An empty key gives an item that
    // can only be reached by id; `checked` shows a tick, `isDefault` a bold caption.
    qint32 AddItem(const QString& caption, const QString& key, const QString& text, qint32 code,
                   qint32 parentId, int iconIndex = -1, bool checked = false, bool isDefault = false);

    QString ItemData(const QString& key) const;
    bool SetItemData(const QString& key, const QString& data);
    qint32 ItemCode(const QString& key) const;
    // The caption as it was given (a dynamic item's "&" undoubled).
    QString ItemCaption(const QString& key) const;
    bool SetItemCaption(const QString& key, const QString& caption);
    bool ItemEnabled(const QString& key, bool enabled);
    bool ItemVisible(const QString& key, bool visible);

    // The item and everything under it disappear. False for an unknown key.
    bool RemoveItem(const QString& key);
    // Removes the dynamic items under the item; the window's own items stay.
    bool ClearSubItems(const QString& key);

    // The action that shows an item (nullptr when unknown); for tests and the window.
    QAction* Action(const QString& key) const;
    QAction* ActionById(qint32 id) const;

    // How a dynamic caption reads in a menu: "&" doubled so it never becomes a mnemonic,
    // a tab (which would start the shortcut column) turned into a blank.
    static QString MenuText(const QString& caption);

Q_SIGNALS:
    // The user chose a dynamic item that has no sub-items.
    void ItemClick(qint32 id, const QString& key, qint32 code, const QString& data);

private:
    struct Item {
        qint32 id = 0;
        QString key;
        QString caption;
        QString data;
        qint32 code = 0;
        qint32 parent = 0;
        bool dynamic = false;
        QPointer<QAction> action;
        QPointer<QMenu> ownMenu; // a sub-menu the control made for the item
        QList<qint32> children;
    };

    Item* Find(const QString& key);
    const Item* Find(const QString& key) const;
    qint32 Register(const QString& key, QAction* action, bool dynamic, qint32 parent);
    QMenu* SubMenuOf(Item& item);
    void Remove(qint32 id);
    void OnTriggered(qint32 id);
    QIcon IconAt(int index) const;

    QList<QIcon> m_images;
    std::map<qint32, Item> m_items;
    QHash<QString, qint32> m_byKey;
    qint32 m_nextId = 1;
};
