#pragma once

#include "core/ScoreRecords.h"

#include <QStringView>

#include <functional>
#include <optional>

// The score log file of one player: one list-form line per ended game, appended,
// "date","game",number,time,moves,score,status. Read one physical line per record, so a
// damaged line costs only itself, and a block at a time, so a large log never sits in memory
// whole.
namespace ScoreLogFile {

// Larger files are not read: a million games fit well inside.
inline constexpr qint64 kMaxBytes = qint64(128) << 20;
// A longer line is damaged (a game name is at most 255 bytes): it is passed over unread.
inline constexpr qint64 kMaxLineBytes = qint64(1) << 20;

QString Line(const QDateTime& when, const QString& gName, const QVariant& gameNo, qint32 time, qint32 moves,
             qint32 score, qint16 status);

// A game number as a line holds it: a number written bare, a text written quoted. A bare
// item that is no number, or a number no 64-bit integer holds, is kept as its text.
struct GameNumber {
    enum Kind : quint8 { Integer, Real, Text };
    Kind kind = Text;
    qint64 integer = 0;
    double real = 0;
    QStringView text;

    QVariant ToVariant() const;
};

// The items of one line. The texts are views into the line, valid as long as it is.
struct Items {
    // The date as written; empty when it holds what no date text can (a control character,
    // a quote, or more than a date's length).
    QStringView date;
    // The date read, or invalid when it does not read.
    QDate day;
    QTime at;
    QStringView gName;
    GameNumber gameNo;
    qint32 time = 0;
    qint32 moves = 0;
    qint32 score = 0;
    qint16 status = 0;
};

// The items of a line, or nothing when it is not seven items with Time, Moves, Score and
// Status numeric.
std::optional<Items> ReadItems(QStringView line);
// The same as a record of the player.
std::optional<ScoreRec> ParseLine(QStringView line, const QString& player);

struct ReadResult {
    bool ok = true;
    QString error;
    qint32 skipped = 0;
    // Bytes of the file read, so a second reading can stop where the first did.
    qint64 bytes = 0;
};
// Calls `each` with the items of every line that reads, in file order, reading at most
// `limit` bytes. A missing file gives nothing and is no error; a file that is not a regular
// file, too large or unreadable gives an error (and whatever was read before it failed).
ReadResult Scan(const QString& path, const std::function<void(const Items&)>& each, qint64 limit = kMaxBytes);

// Appends one line, after a CR LF when the file does not end in a line end, so a line
// broken off earlier never swallows the new one. The file is created when missing; a
// failed append leaves the file as it was.
bool Append(const QString& path, const QString& line, QString* error);

} // namespace ScoreLogFile
