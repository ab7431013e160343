#include "mainwindow/FinishModel.h"

#include "core/FileNames.h"
#include "core/GameText.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "core/mRegistry.h"
#include "library/mFavorites.h"
#include "library/mPending.h"
#include "library/mRecent.h"
#include "platform/cFileSystem.h"

#include <algorithm>

FinishModel::FinishModel() : m_gameName(gGamePlay->GameName), m_chart(1, 3) {
    const QString no = GameText::NoText(gGamePlay->GameNo);
    const qint16 score = gGamePlay->Score();
    const qint16 moves = gGamePlay->Moves();
    m_lines = {QStringLiteral(" Game : ") + no, QStringLiteral(" Player : ") + mCustomize::GetCurPlayer(),
               QStringLiteral(" Time : ") + gGamePlay->TimeString(),
               QStringLiteral(" Moves : ") + QString::number(moves),
               QStringLiteral(" Score : ") + QString::number(score)};
    // The chart shows no negative score: a score of -5 is charted as 0, while the text line still
    // says -5.
    m_chart.SetRow(1, {double(std::max<qint16>(score, 0)), double(moves), double(gGamePlay->Time())});
    m_chart.SetLabel(1, QStringLiteral("Score"));
    m_chart.SetLabel(2, QStringLiteral("Moves"));
    m_chart.SetLabel(3, QStringLiteral("Time"));
    m_fileName = FileNames::SafeFileName(m_gameName + '-' + no + gData->FinExt());
    m_path = DefaultPath();
}

QString FinishModel::DefaultPath() const {
    return cFileSystem::BuildPath(gData->SavedFolder(), m_fileName);
}

qint16 FinishModel::AddtoFav() {
    return mRegistry::GetRegInt(RegKeys::Finish, RegKeys::AddtoFav, 0);
}
void FinishModel::SetAddtoFav(bool on) {
    mRegistry::SaveRegInt(RegKeys::Finish, RegKeys::AddtoFav, on ? 1 : 0);
}
qint16 FinishModel::SaveFile() {
    return mRegistry::GetRegInt(RegKeys::Finish, RegKeys::SaveFile, 0);
}
void FinishModel::SetSaveFile(bool on) {
    mRegistry::SaveRegInt(RegKeys::Finish, RegKeys::SaveFile, on ? 1 : 0);
}

bool FinishModel::ChooseFolder(const QString& folder) {
    if (folder.isEmpty() || !cFileSystem::FolderExists(folder)) return false;
    m_path = cFileSystem::BuildPath(folder, m_fileName);
    return true;
}

void FinishModel::StopClock() {
    gGamePlay->SetClock(false);
}

void FinishModel::Record() {
    gSound->Win();
    if (gGamePlay->IsPending()) mPending::RemoveWonPending();
    gGamePlay->LogGame(true);
}

void FinishModel::Close() {
    if (m_closed) return;
    // Set before the work, because a failure message can let events run, and a second Close
    // arriving then must do nothing.
    m_closed = true;
    // The choice is read from the settings now, so a change made while the dialog was open counts.
    if (!m_path.isEmpty() && SaveFile() == 1) {
        QString why;
        if (gEngine->SavetoFile(m_path, &why))
            mRecent::AddRecent(1, m_path);
        else
            UserMessages::MsgBox(
                QStringLiteral("The game could not be saved to \"%1\".\n%2").arg(m_path, why),
                UserMessages::Buttons::Ok, UserMessages::Icon::Critical);
    }
    // The favorite tells its own failure.
    if (AddtoFav() == 1) mFavorites::AddFavorite();
    // Comes last, after the save and the favorite have used the game.
    gGamePlay->ClearArea();
}
