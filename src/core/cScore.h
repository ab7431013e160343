#pragma once

#include "core/ScoreRecords.h"

#include <functional>

// The scores: each ended game appended to its player's score log, the records loaded for
// the statistics dialogs (the queries of ScoreRecords), and the games ended during this run.
class cScore : public ScoreRecords {
public:
    // One line in the current player's score log from the session as it stands. A player
    // whose name cannot be a file name has no log: nothing is written. A failed write is
    // told and never stops the end of the game.
    void AddScore(qint16 mWon);
    // One entry in this run's list, for the Session Statistics.
    void AddSesGame(qint16 mWon);

    qint16 SesTop() const { return static_cast<qint16>(m_sesGames.size()); }
    ScoreRec GetSesGame(qint16 index) const;
    StatRec SesStat() const;

    // Deletes every player's score log after asking. The loaded records and this run's list
    // stay as they are.
    void ClearStat();

    // The score board report: asks for the file name (an empty answer ends it without a
    // message), loads every player's records into a list of its own, so the records a dialog
    // has loaded stay, writes the report whole and confirms.
    void ExportStat(const std::function<QString()>& askFileName);
    // The report file replaced whole; false with *error set, the old file left as it was.
    bool WriteScoreBoard(const QString& path, const ScoreRecords& records, QString* error) const;

private:
    QVector<ScoreRec> m_sesGames;
};
