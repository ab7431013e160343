#pragma once

#include "core/ScoreRecords.h"

#include <QStringView>

#include <optional>

// The score log file of one player: one list-form line per ended game, appended,
// "date","game",number,time,moves,score,status. Read one physical line per record, so a
// damaged line costs only itself.
namespace ScoreLogFile {

// Larger files are not read: a million games fit well inside.
inline constexpr qint64 kMaxBytes = qint64(128) << 20;

QString Line(const QDateTime& when, const QString& gName, const QVariant& gameNo, qint32 time, qint32 moves,
             qint32 score, qint16 status);

// The record of one line, or nothing when it is not seven items with Time, Moves, Score and
// Status numeric.
std::optional<ScoreRec> ParseLine(QStringView line, const QString& player);

// The fixed date form read by hand (it is read 100,000 times), other forms through the
// tolerant date reader. False when the text is no date.
bool ParseDate(const QString& text, QDate* day, QTime* at);

struct ReadResult {
    bool ok = true;
    QString error;
    qint32 skipped = 0;
};
// Appends the records of the file to `into`. A missing file gives nothing and is no error;
// a file that is not a regular file, too large or unreadable gives nothing and an error.
ReadResult Read(const QString& path, const QString& player, QVector<ScoreRec>& into);

// Appends one line, after a CR LF when the file does not end in a line end, so a line
// broken off earlier never swallows the new one. The file is created when missing.
bool Append(const QString& path, const QString& line, QString* error);

} // namespace ScoreLogFile
