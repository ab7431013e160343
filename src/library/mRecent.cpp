#include "library/mRecent.h"

#include "core/GameText.h"
#include "core/MenuKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "platform/MenuIcons.h"
#include "platform/cFileSystem.h"
#include "platform/qMenu.h"

#include <QPointer>

namespace mRecent {

namespace {

QPointer<qMenu> g_menu;

struct SubMenu {
    const char* item; // the key of the File-menu item the sub-menu hangs from
    qint32 list;
    qint32 code;
};
// In menu order: Recently Saved, Recently Opened, Recently Played.
constexpr SubMenu kSubMenus[] = {
    {MenuKeys::RecentSaved, 1, kSavedCode},
    {MenuKeys::RecentOpened, 2, kOpenedCode},
    {MenuKeys::RecentPlayed, 0, kPlayedCode},
};

// An entry is worth a menu item only while clicking it can work.
bool Playable(const QString& entry, qint32 code) {
    if (code == kPlayedCode) {
        // Cut the way a click deals it, so a created game with "-" in its name shows.
        const QString name = GameText::Split(entry).GameName;
        return !name.isEmpty() && gData->GameExists(name);
    }
    return cFileSystem::FileExists(entry);
}

} // namespace

void SetMenu(qMenu* menu) {
    g_menu = menu;
}

void AddRecent(qint32 n, const QString& value) {
    gFunc->AddtoMRU(n, value);
    RefreshRecentMenus();
}

CountedList GetRecent(qint32 n) {
    return gFunc->GetMRU(n);
}

qint16 GetRecentCount(qint32 n) {
    return gFunc->GetMRUCount(n);
}

void ClearRecent(qint32 n) {
    gFunc->ClearMRU(n);
}

void RefreshRecentMenus() {
    ClearRecentMenus();
    FillRecentMenus();
}

void ClearRecentMenus() {
    if (!g_menu) return;
    for (const SubMenu& s : kSubMenus)
        g_menu->ClearSubItems(g_menu->ItemKey(g_menu->ItemID(QLatin1String(s.item))));
}

void FillRecentMenus() {
    if (!g_menu) return;
    for (const SubMenu& s : kSubMenus)
        FillRecentMenu(GetRecent(s.list), s.code, g_menu->ItemID(QLatin1String(s.item)),
                       QStringLiteral("Q1"));
}

void FillRecentMenu(const CountedList& list, qint32 code, qint32 parentId, const QString& iconKey) {
    if (!g_menu) return;
    const QString prefix = QString::number(code);
    bool any = false;
    // Every slot, not just the first "count": a hand-edited store may leave a gap.
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i].isEmpty()) continue;
        any = true;
        if (!Playable(list[i], code)) continue; // kept in the store, only left out here
        const QString key = prefix + list[i];
        const qint32 id =
            g_menu->AddItem(list[i], key, QString(), code, parentId, mMenu::GetIconIndex(iconKey) - 1);
        if (id != 0) g_menu->SetItemData(g_menu->ItemKey(id), list[i]);
    }
    if (any) return;
    // Greyed, as the window's own "None" was; its code 0 does nothing either way.
    const QString none = prefix + QStringLiteral("None");
    if (g_menu->AddItem(QStringLiteral("None"), none, QString(), 0, parentId) != 0)
        g_menu->ItemEnabled(none, false);
}

} // namespace mRecent
