/*
 * Keeps a register of menu actions: m_items holds the entries by id, m_byKey leads from a key to
 * its id, and parent and children ids tie the entries into a tree. The window's own actions come
 * in through AttachForm or RegisterItem, run-time ones through AddItem, and both paths end in
 * Register. A parent must be registered before AddItem can put something under it. A click on an
 * added action passes through OnTriggered and leaves as ItemClick. Actions and menus are held by
 * QPointer, so an entry can outlast its action, and the methods check for that.
 */
#include "platform/qMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

qMenu::qMenu(QObject* parent) : QObject(parent) {}

qMenu::~qMenu() {
    // Dynamic items die with the control, so no item is left in a menu that nobody answers.
    for (auto& [id, item] : m_items) {
        // Actions added to this menu are its children and die with it; their QPointers then read
        // null, so the next line does not delete them twice.
        if (item.ownMenu) delete item.ownMenu.data();
        if (item.dynamic && item.action) delete item.action.data();
    }
}

// Icons already shown do not change: the list is read only when an item is added or ItemIcon is
// called.
void qMenu::SetImageList(const QList<QIcon>& images) {
    m_images = images;
}

void qMenu::AttachForm(QWidget* form) {
    if (!form) return;
    // Walks a menu tree, registering every named action and menu under its parent.
    auto walk = [this](auto&& self, QAction* action, qint32 parent) -> void {
        // An action without a name takes its menu's name. A key already registered keeps its id,
        // so a second walk over the same window adds only what is new.
        QMenu* menu = action->menu();
        QString key = action->objectName();
        if (key.isEmpty() && menu) key = menu->objectName();
        qint32 id = m_byKey.value(key, 0);
        if (!key.isEmpty() && id == 0) id = Register(key, action, false, parent);
        if (!menu) return;
        // A menu without any name gets no entry; its children are hung under the nearest
        // registered menu above, or under 0 at the top.
        for (QAction* child : menu->actions())
            self(self, child, id != 0 ? id : parent);
    };
    for (QMenuBar* bar : form->findChildren<QMenuBar*>())
        for (QAction* top : bar->actions())
            walk(walk, top, 0);
}

bool qMenu::RegisterItem(const QString& key, QAction* action) {
    if (key.isEmpty() || !action || m_byKey.contains(key)) return false;
    return Register(key, action, false, 0) != 0;
}

// Callers check the key first: a duplicate would redirect m_byKey to the new entry and leave the
// old one reachable by id only. Ids only count up, so a removed item's id is not given out again.
// Parent 0 matches no entry, which makes the item a root.
qint32 qMenu::Register(const QString& key, QAction* action, bool dynamic, qint32 parent) {
    const qint32 id = m_nextId++;
    Item& item = m_items[id];
    item.id = id;
    item.key = key;
    item.dynamic = dynamic;
    item.parent = parent;
    item.action = action;
    if (!key.isEmpty()) m_byKey.insert(key, id);
    if (auto p = m_items.find(parent); p != m_items.end()) p->second.children.append(id);
    return id;
}

qMenu::Item* qMenu::Find(const QString& key) {
    auto id = m_byKey.constFind(key);
    if (id == m_byKey.constEnd()) return nullptr;
    auto it = m_items.find(*id);
    return it == m_items.end() ? nullptr : &it->second;
}

// The cast is harmless because the other Find only looks things up.
const qMenu::Item* qMenu::Find(const QString& key) const {
    return const_cast<qMenu*>(this)->Find(key);
}

// The default index -1 of AddItem lands here as an empty icon.
QIcon qMenu::IconAt(int index) const {
    return index >= 0 && index < m_images.size() ? m_images.at(index) : QIcon();
}

bool qMenu::ItemIcon(const QString& key, int iconIndex) {
    Item* item = Find(key);
    if (!item || !item->action) return false;
    item->action->setIcon(IconAt(iconIndex));
    return true;
}

qint32 qMenu::ItemID(const QString& key) const {
    const Item* item = Find(key);
    return item ? item->id : 0;
}

QString qMenu::ItemKey(qint32 id) const {
    auto it = m_items.find(id);
    return it == m_items.end() ? QString() : it->second.key;
}

// For example, "R&D", a tab and "new" become "R&&D new", which the menu shows as "R&D new".
QString qMenu::MenuText(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

QMenu* qMenu::SubMenuOf(Item& item) {
    if (!item.action) return nullptr;
    if (QMenu* menu = item.action->menu()) return menu;
    // A plain item becomes a sub-menu once something is added under it (a favorites folder).
    auto* menu = new QMenu(qobject_cast<QWidget*>(item.action->parent()));
    // Remembered as the control's own, so that Remove and the destructor delete it; a menu that
    // came with the window is left alone.
    item.ownMenu = menu;
    item.action->setMenu(menu);
    return menu;
}

qint32 qMenu::AddItem(const QString& caption, const QString& key, const QString& text, qint32 code,
                      qint32 parentId, int iconIndex, bool checked, bool isDefault) {
    auto parent = m_items.find(parentId);
    // Checked before anything is built, so a refused call does not turn the parent into a
    // sub-menu.
    if (parent == m_items.end() || (!key.isEmpty() && m_byKey.contains(key))) return 0;
    QMenu* menu = SubMenuOf(parent->second);
    if (!menu) return 0;

    auto* action = new QAction(MenuText(caption), menu);
    action->setIcon(IconAt(iconIndex));
    // Other items stay uncheckable; otherwise Qt would toggle a tick on them at each click.
    if (checked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    if (isDefault) {
        QFont font = action->font();
        font.setBold(true);
        action->setFont(font);
    }
    menu->addAction(action);

    const qint32 id = Register(key, action, true, parentId);
    Item& item = m_items[id];
    item.caption = caption;
    item.data = text;
    item.code = code;
    // The id is captured, not the Item: a click that arrives after the removal finds no entry and
    // is ignored.
    connect(action, &QAction::triggered, this, [this, id] { OnTriggered(id); });
    return id;
}

void qMenu::OnTriggered(qint32 id) {
    auto it = m_items.find(id);
    // An item with sub-items only opens them, so it reports no click of its own.
    if (it == m_items.end() || !it->second.children.isEmpty()) return;
    // Copies, since a handler may rebuild the menu and remove this very item.
    const QString key = it->second.key;
    const qint32 code = it->second.code;
    const QString data = it->second.data;
    Q_EMIT ItemClick(id, key, code, data);
}

QString qMenu::ItemData(const QString& key) const {
    const Item* item = Find(key);
    return item ? item->data : QString();
}

bool qMenu::SetItemData(const QString& key, const QString& data) {
    Item* item = Find(key);
    if (!item) return false;
    item->data = data;
    return true;
}

qint32 qMenu::ItemCode(const QString& key) const {
    const Item* item = Find(key);
    return item ? item->code : 0;
}

// A dynamic item answers from its stored caption, since its action holds the doubled "&"; a fixed
// item answers with the action's text, mnemonic included.
QString qMenu::ItemCaption(const QString& key) const {
    const Item* item = Find(key);
    if (!item) return QString();
    if (item->dynamic) return item->caption;
    return item->action ? item->action->text() : QString();
}

bool qMenu::SetItemCaption(const QString& key, const QString& caption) {
    Item* item = Find(key);
    if (!item || !item->action) return false;
    if (item->dynamic) {
        item->caption = caption;
        item->action->setText(MenuText(caption));
    } else {
        item->action->setText(caption); // the window's own captions keep their mnemonics
    }
    return true;
}

bool qMenu::ItemEnabled(const QString& key, bool enabled) {
    Item* item = Find(key);
    if (!item || !item->action) return false;
    item->action->setEnabled(enabled);
    return true;
}

bool qMenu::ItemVisible(const QString& key, bool visible) {
    Item* item = Find(key);
    if (!item || !item->action) return false;
    item->action->setVisible(visible);
    return true;
}

// Works from the leaves up: each child takes itself out of this item's children list, so the loop
// runs over a copy.
void qMenu::Remove(qint32 id) {
    auto it = m_items.find(id);
    if (it == m_items.end()) return;
    const QList<qint32> children = it->second.children;
    for (qint32 child : children)
        Remove(child);

    it = m_items.find(id);
    Item& item = it->second;
    // A fixed action is only taken out of its menus and bars, not deleted, because the window owns
    // it.
    if (QAction* action = item.action) {
        for (QObject* owner : action->associatedObjects())
            if (auto* widget = qobject_cast<QWidget*>(owner)) widget->removeAction(action);
        // Later, not now: the removal may come from this action's own click.
        if (item.dynamic) action->deleteLater();
    }
    if (item.ownMenu) {
        // Detached first, so the action does not point to a menu about to go.
        if (item.action) item.action->setMenu(static_cast<QMenu*>(nullptr));
        item.ownMenu->deleteLater();
    }
    if (!item.key.isEmpty() && m_byKey.value(item.key) == id) m_byKey.remove(item.key);
    if (auto parent = m_items.find(item.parent); parent != m_items.end())
        parent->second.children.removeOne(id);
    // Last, because item refers into this entry and the children looked it up as their parent.
    m_items.erase(it);
}

// An item without a key cannot be removed this way; it goes with its parent or through
// ClearSubItems.
bool qMenu::RemoveItem(const QString& key) {
    const qint32 id = ItemID(key);
    if (id == 0) return false;
    Remove(id);
    return true;
}

bool qMenu::ClearSubItems(const QString& key) {
    const Item* item = Find(key);
    if (!item) return false;
    // A copy again, since Remove shortens the original list.
    const QList<qint32> children = item->children;
    for (qint32 child : children) {
        auto it = m_items.find(child);
        if (it != m_items.end() && it->second.dynamic) Remove(child);
    }
    return true;
}

QAction* qMenu::Action(const QString& key) const {
    const Item* item = Find(key);
    return item ? item->action.data() : nullptr;
}

// The way to reach an item that was added without a key.
QAction* qMenu::ActionById(qint32 id) const {
    auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second.action.data();
}
