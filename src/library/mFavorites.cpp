#include "library/mFavorites.h"

#include "core/DateText.h"
#include "core/FileNames.h"
#include "core/GameText.h"
#include "core/MenuKeys.h"
#include "core/SharedObjects.h"
#include "core/TextForm.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/mCustomize.h"
#include "core/mFile.h"
#include "platform/MenuIcons.h"
#include "platform/TextFile.h"
#include "platform/cFileSystem.h"
#include "platform/qMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QPointer>
#include <QVector>

using UserMessages::Buttons;
using UserMessages::Icon;

namespace mFavorites {
namespace {

// Becomes null by itself when the menu is destroyed, so testing it before use is enough.
QPointer<qMenu> g_menu;
QVector<QString> g_menuKeys; // folder items and top-level favorites of the last rebuild

void Refuse(const QString& text) {
    UserMessages::MsgBox(text, Buttons::Ok, Icon::Critical);
}

// Games inside a folder are not in g_menuKeys, so just the folder's own key is removed for them.
// The key list is emptied even when the menu is gone.
void ClearFavMenu() {
    if (g_menu)
        for (const QString& key : std::as_const(g_menuKeys))
            g_menu->RemoveItem(key);
    g_menuKeys.clear();
}

// A favorite lives at the top level or one folder down, never anywhere else.
bool IsFavoritePlace(const QString& path) {
    // With the top folder at /f, the paths /f/a and /f/d/a can pass, while /f/d/e/a fails: neither
    // its parent /f/d/e nor its grandparent /f/d is /f.
    const QString top = gData->FavFolder();
    const QString parent = QFileInfo(path).absolutePath();
    return FileNames::IsInsideFolder(top, path) &&
           (parent == QFileInfo(top).absoluteFilePath() ||
            QFileInfo(parent).absolutePath() == QFileInfo(top).absoluteFilePath());
}

} // namespace

void SetMenu(qMenu* menu) {
    g_menu = menu;
    // The remembered keys belong to the previous menu and would mean nothing in the new one.
    g_menuKeys.clear();
}

QString DefaultName() {
    return GameText::Make(gGamePlay->GameName, GameText::NoText(gGamePlay->GameNo));
}

bool AddFavorite(const QString& path) {
    const QString target = path.isEmpty() ? cFileSystem::BuildPath(gData->FavFolder(), DefaultName()) : path;
    QString why;
    if (!FileNames::IsSafeFileName(cFileSystem::GetFileName(target)) || !IsFavoritePlace(target))
        why = QStringLiteral("The name cannot be used for a favorite.");
    else if (cFileSystem::FolderExists(target))
        why = QStringLiteral("A folder of that name is there.");
    else {
        // Name, number, player, time: ReadFavFile has to find the fields in the order they are
        // written here.
        const QString line = TextForm::ListLine()
                                 .Text(gGamePlay->GameName)
                                 .Var(gGamePlay->GameNo)
                                 .Text(mCustomize::GetCurPlayer())
                                 .Date(Clock::Now())
                                 .Finish();
        if (TextFile::Write(target, line, &why)) {
            RefreshFavMenu();
            return true;
        }
    }
    UserMessages::MsgBox(QStringLiteral("The favorite \"%1\" could not be written.\n%2").arg(target, why),
                         Buttons::Ok, Icon::Exclamation);
    return false;
}

QStringList GetFavFolders() {
    const QString top = gData->FavFolder();
    QStringList folders;
    for (const QString& name : cFileSystem::GetFolders(top))
        folders << cFileSystem::BuildPath(top, name);
    return folders;
}

QStringList GetFavGames(const QString& folder) {
    QStringList games;
    for (const QString& name : FileNames::OwnFiles(folder, FileNames::IsSafeFileName)) {
        const QString path = cFileSystem::BuildPath(folder, name);
        auto fav = mFile::ReadFavFile(path);
        if (fav && gData->GameExists(fav->GameName)) games << path;
    }
    return games;
}

void RefreshFavMenu() {
    ClearFavMenu();
    if (!g_menu) return;
    const qint32 parent = g_menu->ItemID(QLatin1String(MenuKeys::FavoritesMenu));
    const int folderIcon = mMenu::GetIconIndex(QStringLiteral("FOLDER")) - 1;
    const int gameIcon = mMenu::GetIconIndex(QStringLiteral("Q1")) - 1;
    const QStringList folders = GetFavFolders();
    const QStringList top = GetFavGames(gData->FavFolder());
    if (QAction* separator = g_menu->Action(QLatin1String(MenuKeys::Favorites)))
        separator->setVisible(!folders.isEmpty() || !top.isEmpty());
    for (const QString& folder : folders) {
        const qint32 id =
            g_menu->AddItem(cFileSystem::GetFileName(folder), folder, QString(), 0, parent, folderIcon);
        if (id == 0) continue;
        g_menuKeys << folder;
        for (const QString& game : GetFavGames(folder))
            g_menu->AddItem(cFileSystem::GetFileName(game), game, QString(), kFavCode, id, gameIcon);
    }
    for (const QString& game : top)
        if (g_menu->AddItem(cFileSystem::GetFileName(game), game, QString(), kFavCode, parent, gameIcon) != 0)
            g_menuKeys << game;
}

bool CheckNewName(const QString& name, qint32 kind, const QString& folder) {
    if (name.isEmpty()) return false;
    if (!IsValidName(name)) {
        Refuse(QStringLiteral("Name should not contain these characters : /\\:*?\"<>|"));
        return false;
    }
    if (!FileNames::IsSafeFileName(name)) {
        Refuse(QStringLiteral(
            "This name cannot be used: it may not be \".\" or \"..\", hold a control character "
            "or be longer than 255 bytes."));
        return false;
    }
    const QFileInfo there(cFileSystem::BuildPath(folder, name));
    if (there.exists() || there.isSymLink()) {
        Refuse(kind == kFolder ? QStringLiteral("Folder already exists")
                               : QStringLiteral("Game already exists"));
        return false;
    }
    if (kind != kFolder && FileNames::HiddenBesideLeftoverForm(folder, name)) {
        Refuse(QString::fromLatin1(FileNames::kLeftoverFormMessage));
        return false;
    }
    return true;
}

bool IsValidName(const QString& name) {
    // An empty name passes here; CheckNewName turns it away itself, without a message.
    return FileNames::PassesNameRule(name) || name.isEmpty();
}

} // namespace mFavorites
