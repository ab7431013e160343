/*
 * Keeps the created games' names and the selected row, and does the playing, editing and deleting
 * for the Game Editor apart from its widgets. Selecting a game loads its file into gCustom, from
 * which the detail lines are taken. The global EditGameName carries the choice between editing and
 * creating to the next dialog, empty meaning a new game.
 */
#include "editor/frmGameStudioLogic.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/mFunc.h"
#include "core/mGen.h"
#include "core/mStudio.h"
#include "editor/GameMenus.h"
#include "platform/cFileSystem.h"

#include <QFile>

QString EditGameName;

using UserMessages::Answer;
using UserMessages::Buttons;
using UserMessages::Icon;
using UserMessages::MsgBox;

QStringList GameStudioLogic::Details(const cCustom& d) {
    return {
        QStringLiteral("Tableau Card Arranging Order : ") + mStudio::OrderName(d.HOrder),
        QStringLiteral("Number of Tableau Piles : ") + QString::number(d.HPiles),
        QStringLiteral("Tableau Space Filling Card : ") + mGen::SpaceCardName(d.HSpace),
        QStringLiteral("Ace-King Wrapping in Tableau : ") + mGen::BoolName(d.HAK),
        QStringLiteral("Tableau Multi Card Arranging Order : ") + mStudio::OrderName(d.MOrder),
        QStringLiteral("No of Suits : ") + mGen::SuitsName(d.Suits),
    };
}

void GameStudioLogic::LoadGames() {
    m_names = gCustom->GetStudioGames();
    // The first entry is left out of the list. removeFirst needs an element, so GetStudioGames
    // must return at least one.
    m_names.removeFirst();
    ShowGame(m_names.isEmpty() ? -1 : 0);
}

void GameStudioLogic::ShowGame(int row) {
    // With three names, rows 0 to 2 are kept, while 3 or -1 becomes -1, no selection.
    m_selected = row >= 0 && row < m_names.size() ? row : -1;
    const QString name = SelectedName();
    m_caption = name;
    m_details.clear();
    // From the game's own file, so a file named like a built-in game keeps its own rules; a
    // file that cannot be read shows nothing rather than the previous game's values.
    m_loaded = !name.isEmpty() && gCustom->LoadStudioFile(name);
    m_shadowed = mStudio::IsBuiltInName(name);
    // Details reads gCustom, so it may run only after the load above has succeeded.
    if (m_loaded) m_details = Details(*gCustom);
}

bool GameStudioLogic::Play() const {
    if (!CanPlay()) return false;
    return gGamePlay->StartGame(SelectedName(), mFunc::RandomGameNo(), ltNew, 0, 0, 0);
}

bool GameStudioLogic::RefusedWhilePlayed(const char* text) const {
    // Both conditions are needed: a game that has the current name but is no longer running may be
    // changed.
    if (SelectedName() != gGamePlay->GameName || !gGamePlay->Game_Running) return false;
    MsgBox(QLatin1String(text), Buttons::Ok, Icon::Information);
    return true;
}

bool GameStudioLogic::BeginEdit() const {
    if (!CanEdit()) return false;
    if (RefusedWhilePlayed(
            "You cannot edit the current playing game. To edit this game please close this game."))
        return false;
    // Set only after both checks, so a refused edit leaves the earlier value alone.
    EditGameName = SelectedName();
    return true;
}

void GameStudioLogic::BeginNew() {
    EditGameName.clear();
}

bool GameStudioLogic::Delete() {
    if (!CanDelete()) return false;
    if (RefusedWhilePlayed(
            "You cannot delete the current playing game. To delete this game please close this game."))
        return false;
    const QString name = SelectedName();
    if (MsgBox(QStringLiteral("Are you sure you want to delete game : ") + name + QStringLiteral(" ?"),
               Buttons::YesNo, Icon::Critical) != Answer::Yes)
        return false;
    // A file that is already gone counts as deleted, and the lists are still refreshed.
    bool deleted = true;
    const QString path = cCustom::StudioFilePath(name);
    if (cFileSystem::FileExists(path)) {
        QFile file(path);
        deleted = file.remove();
        if (!deleted)
            MsgBox(
                QStringLiteral("The game file \"%1\" could not be deleted: %2").arg(path, file.errorString()),
                Buttons::Ok, Icon::Critical);
    }
    // This also runs after a failed removal, so the list and the menus are rebuilt either way and
    // the selection returns to the first game.
    LoadGames();
    gData->Refresh_NewGames();
    GameMenus::RefreshGameMenus();
    return deleted;
}
