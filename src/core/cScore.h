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

    // OpenAllScore for a statistics window: a log that could not be read whole is named in
    // a message, so no one takes its missing games for none played.
    void OpenAllScoreAndTell();

    qint16 SesTop() const { return static_cast<qint16>(m_sesGames.size()); }
    ScoreRec GetSesGame(qint16 index) const;
    StatRec SesStat() const;

    // Deletes every player's score log after asking. The loaded records and this run's list
    // stay as they are.
    void ClearStat();

    // The score board report: asks for the file name (an empty answer ends it without a
    // message), reads every player's score log as it is now, leaving the records a dialog
    // has loaded as they are, writes the report and confirms. A log that cannot be read
    // whole stops it, named in the message: the report would leave its games out.
    void ExportStat(const std::function<QString()>& askFileName);
    // The report file replaced whole, written while the logs are read (once for the totals,
    // once for the record lines); false with *error set, the old file left as it was.
    bool WriteScoreBoard(const QString& path, QString* error) const;

private:
    QVector<ScoreRec> m_sesGames;
};
