#include "library/mPending.h"

#include "core/FileNames.h"
#include "core/GameText.h"
#include "core/MenuKeys.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cSound.h"
#include "core/mAutoSave.h"
#include "core/mFile.h"
#include "core/mGen.h"
#include "platform/MenuIcons.h"
#include "platform/cFileSystem.h"
#include "platform/qMenu.h"

#include <QAction>
#include <QPointer>

using UserMessages::Buttons;
using UserMessages::Icon;

namespace mPending {
namespace {

QPointer<qMenu> g_menu;
QStringList g_menuPaths; // the items the last rebuild added

QStringList AllPendingFiles() {
    const QString folder = gData->PendingFolder();
    // Only what moving a game to the list writes: a name with the incomplete game's ending.
    const QString ext = gData->IncExt();
    const auto isPending = [&ext](const QString& name) {
        return name.size() > ext.size() && name.endsWith(ext, Qt::CaseInsensitive);
    };
    QStringList paths;
    for (const QString& name : FileNames::OwnFiles(folder, isPending))
        paths << cFileSystem::BuildPath(folder, name);
    return paths;
}

// Empty when the game on the table did not come from the pending list; RemoveWonPending relies on
// that to do nothing.
QString InPlay() {
    return gGamePlay->IsPending() ? gGamePlay->PendFile() : QString();
}

void ClearPendMenu() {
    if (g_menu)
        for (const QString& path : std::as_const(g_menuPaths))
            g_menu->RemoveItem(path);
    g_menuPaths.clear();
}

void Rebuild(const QStringList& files) {
    ClearPendMenu();
    if (!g_menu) return;
    const qint32 parent = g_menu->ItemID(QLatin1String(MenuKeys::PendingMenu));
    for (const ListedGame& g : mFile::ReadHeaders(files)) {
        if (!g.Header) continue; // only the manager shows it, so it can be deleted
        const QString caption =
            mGen::FileTitle(g.Path) + QStringLiteral(" (%1% Completed)").arg(g.Header->Percentage);
        const qint32 id = g_menu->AddItem(caption, g.Path, QString(), kPendCode, parent,
                                          mMenu::GetIconIndex(QStringLiteral("Q1")) - 1);
        if (id == 0) continue;
        g_menu->SetItemData(g_menu->ItemKey(id), g.Path);
        g_menuPaths << g.Path;
    }
    if (QAction* separator = g_menu->Action(QLatin1String(MenuKeys::Pending)))
        separator->setVisible(!g_menuPaths.isEmpty());
}

} // namespace

void SetMenu(qMenu* menu) {
    g_menu = menu;
    g_menuPaths.clear();
}

QStringList GetPendingFiles() {
    QStringList files = AllPendingFiles();
    // Paths are compared as plain text, so PendFile() must be spelled just as BuildPath spells it.
    // An empty InPlay() matches no path.
    files.removeAll(InPlay());
    return files;
}

bool MoveToPending() {
    if (gGamePlay->IsPending()) {
        UserMessages::MsgBox(QStringLiteral("This game is already in Pending List. Once added, the game will "
                                            "remain in Pending List till you finish it or delete it."),
                             Buttons::Ok, Icon::Information);
        return false;
    }
    // The file must be written before ClearArea empties the table; on failure the game stays in
    // play.
    if (SaveNewPending().isEmpty()) return false;
    gGamePlay->ClearArea();
    gSound->AddPend();
    return true;
}

QString SaveNewPending() {
    const QString folder = gData->PendingFolder();
    const QString stem = gGamePlay->GameName + '-' + GameText::NoText(gGamePlay->GameNo);
    QString why;
    // The first try adds nothing to the stem. If that name is taken, i = 1 gives "-1" and i = 2
    // gives "-2".
    const QString path = FileNames::FirstFreePath(
        folder, stem, gData->IncExt(),
        [](qint64 i) { return i == 0 ? QString() : QStringLiteral("-%1").arg(i); }, &why);
    // Both steps report into the same text, so the message below carries the reason of whichever
    // one failed.
    if (!path.isEmpty() && gEngine->SavetoFile(path, &why)) {
        RefreshPendMenu();
        return path;
    }
    UserMessages::MsgBox(QStringLiteral("The game could not be put on the pending list.\n%1").arg(why),
                         Buttons::Ok, Icon::Exclamation);
    return QString();
}

bool SavePending(const QString& path) {
    const QString folder = gData->PendingFolder(); // made again if it went meanwhile
    QString why;
    bool saved = false;
    // The path comes from the caller, so it is checked before anything is written: a file outside
    // the pending folder is not touched.
    if (!FileNames::IsInsideFolder(folder, path))
        why = QStringLiteral("The file is not in the pending list's folder.");
    else
        saved = gEngine->SavetoFile(path, &why);
    // The write-back lists the game again, though it is still the one on the table.
    Rebuild(AllPendingFiles());
    if (!saved)
        UserMessages::MsgBox(
            QStringLiteral("The game could not be put back on the pending list in \"%1\".\n%2")
                .arg(path, why),
            Buttons::Ok, Icon::Critical);
    return saved;
}

void RemoveWonPending() {
    const QString path = InPlay();
    if (path.isEmpty()) return;
    // The file may have gone already; the menu is rebuilt in either case.
    if (cFileSystem::FileExists(path)) mAutoSave::DeleteGameFile(path);
    RefreshPendMenu();
}

void RefreshPendMenu() {
    Rebuild(GetPendingFiles());
}

void MarkPendingNowPlaying(const QString& path) {
    // A file that got no menu item, for instance one without a readable header, is passed over.
    if (!g_menu || !g_menuPaths.contains(path)) return;
    // The words are appended to whatever caption the item has, so this is meant to run once
    // between two rebuilds.
    g_menu->SetItemCaption(path, g_menu->ItemCaption(path) + QStringLiteral(" - (Now Playing)"));
    g_menu->ItemEnabled(path, false);
}

} // namespace mPending
