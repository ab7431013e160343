#include "core/cScore.h"

#include "core/DateText.h"
#include "core/ScoreBoard.h"
#include "core/ScoreLogFile.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/WaitCursor.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/mCustomize.h"
#include "platform/TextFile.h"
#include "platform/cFileSystem.h"

#include <QFileInfo>

using UserMessages::Buttons;
using UserMessages::Icon;

void cScore::AddScore(qint16 mWon) {
    const QString player = mCustomize::GetCurPlayer();
    const QString path = mCustomize::PlayerScoreFile(player);
    if (path.isEmpty()) return;
    // The values are read from the live session, so this has to run before gGamePlay is reset or
    // loaded with another game.
    const QString line = ScoreLogFile::Line(Clock::Now(), gGamePlay->GameName, gGamePlay->GameNo,
                                            gGamePlay->Time(), gGamePlay->Moves(), gGamePlay->Score(), mWon);
    QString why;
    if (!ScoreLogFile::Append(path, line, &why))
        UserMessages::MsgBox(
            QStringLiteral("The game could not be written to the score log \"%1\".\n%2").arg(path, why),
            Buttons::Ok, Icon::Exclamation);
}

void cScore::OpenAllScoreAndTell() {
    OpenAllScore();
    const QStringList unread = UnreadFiles();
    if (unread.isEmpty()) return;
    UserMessages::MsgBox(QStringLiteral("These score logs could not be read whole, so their games are left out:\n") +
                             unread.join('\n'),
                         Buttons::Ok, Icon::Exclamation);
}

void cScore::AddSesGame(qint16 mWon) {
    ScoreRec r;
    r.GName = gGamePlay->GameName;
    r.GameNo = gGamePlay->GameNo;
    r.Moves = gGamePlay->Moves();
    r.Score = gGamePlay->Score();
    r.Time = gGamePlay->Time();
    r.Status = mWon;
    r.Player = mCustomize::GetCurPlayer();
    m_sesGames.append(r);
}

ScoreRec cScore::GetSesGame(qint16 index) const {
    // Indexes start at 1: with three games, 1 to 3 give entries, while 0 and 4 give a default
    // ScoreRec.
    if (index < 1 || index > SesTop()) return {};
    return m_sesGames[index - 1];
}

StatRec cScore::SesStat() const {
    // The filter accepts every record, so the totals span all players and games of this run.
    return Totals(m_sesGames, [](const ScoreRec&) { return true; });
}

void cScore::ClearStat() {
    if (UserMessages::MsgBox(QStringLiteral("Are you sure you want to clear the Statistics, High Score and "
                                            "Log for all Players and Games ?"),
                             Buttons::YesNo, Icon::Question) != UserMessages::Answer::Yes)
        return;
    QStringList failed;
    const qint16 count = mCustomize::GetPlayerCount();
    for (qint16 slot = 1; slot <= count; ++slot) {
        // The exact file of each player, never a pattern.
        const QString path = mCustomize::PlayerScoreFile(mCustomize::GetPlayer(slot));
        // A player without a log yet is skipped, so a missing file is not reported as a failed
        // deletion.
        if (path.isEmpty() || !QFileInfo(path).isFile()) continue;
        // One failure does not stop the loop; the remaining logs are still deleted and the
        // failures are told together.
        if (!cFileSystem::DeleteFile(path)) failed.append(path);
    }
    if (!failed.isEmpty()) {
        UserMessages::MsgBox(
            QStringLiteral("These score logs could not be deleted:\n%1").arg(failed.join('\n')), Buttons::Ok,
            Icon::Exclamation);
        return;
    }
    UserMessages::MsgBox(QStringLiteral("Statistics, High Score and Log have been Cleared."), Buttons::Ok,
                         Icon::Information);
}

bool cScore::WriteScoreBoard(const QString& path, QString* error) const {
    ScoreBoard::Source source;
    source.prodName = gData->ProdName();
    source.createdBy = mCustomize::GetCurPlayer();
    source.created = Clock::Now();
    source.players = mCustomize::GetPlayerNames();
    for (qint16 id = 1; id <= gData->TotalGames(); ++id)
        source.games.append(gData->GetGName(id));
    auto unread = [&](const QString& log, const QString& why) {
        *error = QStringLiteral("The score log \"%1\" could not be read whole, so the report would leave its "
                                "games out.\n%2")
                     .arg(log, why);
        return false;
    };

    // The totals first; the second reading stops where the first did, so a game added
    // meanwhile does not make the lines disagree with the totals.
    WaitCursor wait(LogBytes() > kWaitBytes);
    ScoreBoard::Tally tally;
    QVector<qint64> read;
    for (const QString& player : source.players) {
        const QString log = mCustomize::PlayerScoreFile(player);
        auto result = ScoreLogFile::Scan(log, [&](const ScoreLogFile::Items& r) { tally.Add(r, player); });
        if (!result.ok) return unread(log, result.error);
        read.append(result.bytes);
    }

    TextFile::Writer out(path);
    if (!out.Open(error)) return false;
    out.Put(ScoreBoard::Head(source, tally));
    ScoreBoard::RecordLines lines;
    for (qsizetype i = 0; i < source.players.size(); ++i) {
        const QString& player = source.players[i];
        const QString log = mCustomize::PlayerScoreFile(player);
        auto result = ScoreLogFile::Scan(
            log, [&](const ScoreLogFile::Items& r) { out.Put(lines.Line(r, player)); }, read[i]);
        if (!result.ok) return unread(log, result.error);
    }
    return out.Commit(error);
}

void cScore::ExportStat(const std::function<QString()>& askFileName) {
    const QString path = askFileName ? askFileName() : QString();
    if (path.isEmpty()) return;
    QString why;
    if (!WriteScoreBoard(path, &why)) {
        UserMessages::MsgBox(
            QStringLiteral("The statistics could not be exported to \"%1\".\n%2").arg(path, why), Buttons::Ok,
            Icon::Exclamation);
        return;
    }
    UserMessages::MsgBox(QStringLiteral("Statistics Successfully Exported to ") + path, Buttons::Ok,
                         Icon::Information);
}
