#include "core/ScoreBoard.h"

#include "core/DateText.h"
#include "core/ScoreLogFile.h"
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

void AddTo(StatRec& s, const ScoreLogFile::Items& r) {
    s.Add(r.status, r.score, r.moves, r.time);
}
} // namespace

void Tally::Add(const ScoreLogFile::Items& record, const QString& player) {
    AddTo(all, record);
    AddTo(players[player], record);
    AddTo(games[record.gName.toString()], record);
}

QString Head(const Source& source, const Tally& tally) {
    QString out;
    out += Lines({source.prodName + QLatin1String(" Score Board"), " ", QString(25, '*'), " "});
    out += PrintLine().Text(QStringLiteral("Created By"), Sep::Comma).Text(source.createdBy).Finish();
    out += PrintLine().Text(QStringLiteral("Created Date"), Sep::Comma).Date(source.created).Finish();
    out += Lines({" ", QString(34, '-'), " ", "General Statistics", QString(18, '-')});
    PrintLine header;
    out += Headers(header, {"Played", "Won", "Lost", "Time", "Moves", "Score"}).Finish();
    out += Figures(PrintLine(), tally.all, true);

    out += Lines({" ", " ", "Player Statistics", QString(17, '-')});
    PrintLine playerHeader;
    out += Headers(playerHeader, {"Player", "Played", "Won", "Lost", "Time", "Moves", "Score"}).Finish();
    for (const QString& player : source.players) {
        PrintLine line;
        line.Text(player, Sep::Comma);
        out += Figures(line, tally.players.value(player), true);
    }

    out += Lines({" ", " ", "Games Statistics", QString(16, '-')});
    PrintLine gameHeader;
    gameHeader.Text(QStringLiteral("Game") + QString(kGameColumn - 4, ' '));
    out += Headers(gameHeader, {"Played", "Won", "Time", "Moves", "Score"}).Finish();
    for (const QString& game : source.games) {
        // A name longer than the column runs on without padding.
        PrintLine line;
        line.Text(game + QString(std::max<qsizetype>(0, kGameColumn - game.size()), ' '));
        out += Figures(line, tally.games.value(game), false);
    }

    out += Lines({" ", " ", "Full Statistics", QString(14, '-')});
    PrintLine fullHeader;
    out += Headers(fullHeader, {"Date", "Game", "Player", "Status", "Score", "Moves", "Time", "Game No"})
               .Finish();
    return out;
}

QString RecordLines::Line(const ScoreLogFile::Items& r, const QString& player) {
    // A date that does not read is shown as it stands.
    if (r.day.isValid() && (m_dayText.isEmpty() || r.day.toJulianDay() != m_day)) {
        m_day = r.day.toJulianDay();
        m_dayText = DateText::ShortDate(r.day);
    }
    const QString date = r.day.isValid() ? m_dayText : r.date.toString();
    PrintLine line;
    line.Text(date, Sep::Comma)
        .Text(r.gName.left(kCut).toString(), Sep::Comma)
        .Text(player.left(kCut), Sep::Comma)
        .Text(WonLostText(r.status), Sep::Comma)
        .Int(r.score, Sep::Comma)
        .Int(r.moves, Sep::Comma)
        .Text(Time(r.time))
        .Text(QString(5, ' '))
        .Var(r.gameNo.ToVariant());
    return line.Finish();
}

} // namespace ScoreBoard
