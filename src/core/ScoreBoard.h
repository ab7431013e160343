#pragma once

#include "core/ScoreRecords.h"

#include <QHash>
#include <QStringList>

namespace ScoreLogFile {
struct Items;
}

// The score board report: a plain text export of every player's statistics in print-form
// lines, written once and never read back. It is made while the score logs are read, a
// record at a time, so a large log never becomes one text.
namespace ScoreBoard {

struct Source {
    QString prodName;
    QString createdBy;
    QDateTime created;
    QStringList players; // in slot order
    QStringList games;   // in game-id order
};

// The totals the report prints, added up one record at a time.
struct Tally {
    StatRec all;
    QHash<QString, StatRec> players;
    QHash<QString, StatRec> games;

    void Add(const ScoreLogFile::Items& record, const QString& player);
};

// The report up to its record lines: the heading and the general, player and game blocks,
// and the heading of the record lines.
QString Head(const Source& source, const Tally& tally);

// The lines of the Full Statistics block, one record at a time.
class RecordLines {
public:
    QString Line(const ScoreLogFile::Items& record, const QString& player);

private:
    // Records come in date order: the short date of the last day is made once.
    qint64 m_day = 0;
    QString m_dayText;
};

} // namespace ScoreBoard
