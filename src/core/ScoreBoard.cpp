/*
 * Builds the score board report as one string, from the title down to a line for each loaded
 * record. Text adds the sections in order: general totals, totals per player, totals per game,
 * then the full list. Every totals line comes from a fresh pass over the records and is laid out
 * by Figures, while RecordLine lays out the full list. A record whose player or game is missing
 * from the Source lists still counts in the general totals and appears in the full list.
 */
#include "core/ScoreBoard.h"

#include "core/DateText.h"
#include "core/TextForm.h"
#include "core/mFunc.h"

namespace ScoreBoard {
namespace {
using TextForm::PrintLine;
using TextForm::Sep;

constexpr int kGameColumn = 25;
constexpr int kCut = 12;

QString Lines(std::initializer_list<QString> texts) {
    QString out;
    for (const QString& t : texts)
        out += PrintLine().Text(t).Finish();
    return out;
}

// The items after each other with a zone between them.
PrintLine& Headers(PrintLine& line, std::initializer_list<const char*> names) {
    // The counter is raised before the comparison, so the last name gets Sep::End and those before
    // it Sep::Comma.
    qsizetype i = 0;
    for (const char* name : names)
        line.Text(QLatin1String(name), ++i < qsizetype(names.size()) ? Sep::Comma : Sep::End);
    return line;
}

QString Time(qint64 seconds) {
    return mFunc::FormatSeconds(seconds);
}

// Played, Won, [Lost,] Time, Moves, Score.
QString Figures(PrintLine line, const StatRec& s, bool withLost) {
    // The line is a copy that may already hold a player or game name. The order here must follow
    // the header names in Text; the games table has no Lost column and passes withLost as false.
    line.Int(s.Played, Sep::Comma).Int(s.Won, Sep::Comma);
    if (withLost) line.Int(s.Lost, Sep::Comma);
    return line.Text(Time(s.Time), Sep::Comma).Int(s.Moves, Sep::Comma).Int(s.Score).Finish();
}

QString RecordLine(const ScoreRec& r) {
    // A date that does not read is shown as it stands.
    QString date = r.Day.isValid() ? DateText::ShortDate(r.Day) : r.Date;
    PrintLine line;
    // Names are cut to 12 characters in this list only; the statistics tables show them whole.
    line.Text(date, Sep::Comma)
        .Text(r.GName.left(kCut), Sep::Comma)
        .Text(r.Player.left(kCut), Sep::Comma)
        .Text(WonLostText(r.Status), Sep::Comma)
        .Int(r.Score, Sep::Comma)
        .Int(r.Moves, Sep::Comma)
        .Text(Time(r.Time))
        .Text(QString(5, ' '))
        .Var(r.GameNo);
    return line.Finish();
}
} // namespace

QString Text(const ScoreRecords& records, const Source& source) {
    QString out;
    out += Lines({source.prodName + QLatin1String(" Score Board"), " ", QString(25, '*'), " "});
    out += PrintLine().Text(QStringLiteral("Created By"), Sep::Comma).Text(source.createdBy).Finish();
    out += PrintLine().Text(QStringLiteral("Created Date"), Sep::Comma).Date(source.created).Finish();
    out += Lines({" ", QString(34, '-'), " ", "General Statistics", QString(18, '-')});
    // Headers takes its line by non-const reference, so a named object is needed; a temporary
    // would not bind.
    PrintLine header;
    out += Headers(header, {"Played", "Won", "Lost", "Time", "Moves", "Score"}).Finish();
    out += Figures(PrintLine(), records.GenStat(), true);

    out += Lines({" ", " ", "Player Statistics", QString(17, '-')});
    PrintLine playerHeader;
    out += Headers(playerHeader, {"Player", "Played", "Won", "Lost", "Time", "Moves", "Score"}).Finish();
    for (const QString& player : source.players) {
        PrintLine line;
        line.Text(player, Sep::Comma);
        out += Figures(line, records.PlayerWiseStat(player), true);
    }

    out += Lines({" ", " ", "Games Statistics", QString(16, '-')});
    PrintLine gameHeader;
    // The 4 is the length of "Game": 21 blanks bring it to the 25 characters that game names are
    // padded to below.
    gameHeader.Text(QStringLiteral("Game") + QString(kGameColumn - 4, ' '));
    out += Headers(gameHeader, {"Played", "Won", "Time", "Moves", "Score"}).Finish();
    for (const QString& game : source.games) {
        // A name longer than the column runs on without padding.
        PrintLine line;
        // A name of 8 characters gets 17 blanks; at 25 or more the count stays at 0 instead of
        // going negative.
        line.Text(game + QString(std::max<qsizetype>(0, kGameColumn - game.size()), ' '));
        out += Figures(line, records.GameWiseStat(game), false);
    }

    out += Lines({" ", " ", "Full Statistics", QString(14, '-')});
    PrintLine fullHeader;
    // These names must stay in the order in which RecordLine writes its values.
    out += Headers(fullHeader, {"Date", "Game", "Player", "Status", "Score", "Moves", "Time", "Game No"})
               .Finish();
    for (const ScoreRec& r : records.Records())
        out += RecordLine(r);
    return out;
}

} // namespace ScoreBoard
