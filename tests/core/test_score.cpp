#include "TestEnv.h"

#include "core/DateText.h"
#include "core/HeadlessBoard.h"
#include "core/ScoreBoard.h"
#include "core/ScoreLogFile.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/cScore.h"
#include "core/mOptions.h"
#include "core/mCustomize.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <limits>

#include <sys/stat.h>

namespace {
// A file that can't be opened gives the same empty result as an empty file, so tests that depend
// on the content compare it with text that isn't empty or count its line ends.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixture sets the clock to this moment, which is why expected log lines can spell out
// "10/1/2005 11:31:55 AM" and be compared byte for byte.
const QDateTime kNow(QDate(2005, 10, 1), QTime(11, 31, 55));

// The game number is taken from the score, so tests that must tell equal scores apart overwrite
// GameNo afterwards. An invalid day gives a record whose date text is "garbage", like one read
// from a line with an unreadable date.
ScoreRec Rec(const QString& game, qint32 score, qint16 status = 1, qint32 time = 100, qint32 moves = 50,
             const QString& player = "Player1", QDate day = QDate(2005, 10, 1)) {
    ScoreRec r;
    r.Day = day;
    r.Date = day.isValid() ? QString("%1/%2/%3 10:00:00 AM").arg(day.month()).arg(day.day()).arg(day.year())
                           : QString("garbage");
    r.GName = game;
    r.GameNo = QVariant(qlonglong(score));
    r.Time = time;
    r.Moves = moves;
    r.Score = score;
    r.Status = status;
    r.Player = player;
    return r;
}

QList<qint32> TopScores(const ScoreRecords& list) {
    QList<qint32> out;
    // Places count from 1, and an empty game name marks a place that is not taken. Such places are
    // skipped, so the result is shorter than kTopSize when few records pass the filter.
    for (qint16 i = 1; i <= ScoreRecords::kTopSize; ++i)
        if (!list.GetTopEntry(i).GName.isEmpty()) out.append(list.GetTopEntry(i).Score);
    return out;
}

class ScoreTest : public PlayedGamesTest {
protected:
    ScoreTest() : PlayedGamesTest(kNow) {}
    QString LogOf(const QString& player) { return mCustomize::PlayerScoreFile(player); }
};
} // namespace

// The items are date, game, game number, time, moves, score and status, ended by CR LF. A numeric
// game number is written bare and a text one in quotes, and the reader relies on those quotes to
// restore the same kind of value.
TEST(ScoreLogLine, ByteExactAndReadBack) {
    struct Case {
        QVariant gameNo;
        qint32 score;
        const char* line;
    } cases[] = {
        {QVariant(qlonglong(123456)), 771, "\"10/1/2005 11:31:55 AM\",\"Scarab\",123456,754,312,771,1\r\n"},
        {QVariant(QString("abc")), 771, "\"10/1/2005 11:31:55 AM\",\"Scarab\",\"abc\",754,312,771,1\r\n"},
        {QVariant(qlonglong(7)), -30, "\"10/1/2005 11:31:55 AM\",\"Scarab\",7,754,312,-30,1\r\n"},
    };
    for (const Case& c : cases) {
        QString line = ScoreLogFile::Line(kNow, "Scarab", c.gameNo, 754, 312, c.score, 1);
        EXPECT_EQ(line.toUtf8(), QByteArray(c.line));
        // The line end is cut off first because the parser is given a single line without it. The
        // player is passed in, as the line itself doesn't name one.
        auto r = ScoreLogFile::ParseLine(line.trimmed(), "P");
        ASSERT_TRUE(r) << c.line;
        EXPECT_EQ(r->GameNo, c.gameNo) << "number stays a number, text stays text";
        // QVariant treats equal numbers of different integer types as equal, so the type needs a
        // check of its own.
        EXPECT_EQ(r->GameNo.typeId(), c.gameNo.typeId());
        EXPECT_EQ(r->Score, c.score);
        EXPECT_EQ(r->Day, kNow.date());
        EXPECT_EQ(r->At, kNow.time());
        EXPECT_EQ(r->Date, "10/1/2005 11:31:55 AM");
        EXPECT_EQ(r->Player, "P");
    }
}

// A line reads only with exactly seven items, each complete and within range. Blanks around items
// are allowed, but a missing or extra item, an open quote, or text after a number or a closing
// quote makes the whole line fail. For example, 99999999999 exceeds the 32-bit limit of
// 2147483647, and 70000 exceeds the 16-bit limit of 32767.
TEST(ScoreLogLine, TolerantReader) {
    struct Case {
        const char* line;
        bool reads;
    } cases[] = {
        {"\"10/1/2005 11:31:55 AM\",\"Scarab\",1,2,3,4,1", true},
        {"  \"10/1/2005 11:31:55 AM\" , \"Scarab\" , 1 , 2 , 3 , 4 , 1  ", true},
        {"\"10/1/2005 11:31:55 AM\",\"Sca,rab\",1,2,3,4,1", true}, // a comma inside quotes
        {"\"10/1/2005 11:31:55 AM\",\"Scarab\",1,2,3,4", false},   // six items
        {"\"10/1/2005 11:31:55 AM\",\"Scarab\",1,2,3,4,1,9", false},
        {"\"10/1/2005 11:31:55 AM\",\"Scarab\",1,2x,3,4,1", false},
        {"\"10/1/2005 11:31:55 AM\",\"Scarab,1,2,3,4,1", false}, // open quote
        {"\"10/1/2005 11:31:55 AM\",\"Scarab\",1,2,3,4,", false},
        {"\"10/1/2005 11:31:55 AM\",\"Scarab\",1,99999999999,3,4,1", false}, // past 32 bits
        {"\"10/1/2005 11:31:55 AM\",\"Scarab\",1,2,3,4,70000", false},       // status past 16 bits
        {"\"10/1/2005 11:31:55 AM\",\"Scarab\",1,2,3,4,\"1\"x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoreLogFile::ParseLine(QString::fromUtf8(c.line), "P").has_value(), c.reads) << c.line;
}

TEST(ScoreLogLine, GameNumbersNoIntegerHoldsAreKeptAsWritten) {
    struct Case {
        const char* item;
        QVariant gameNo;
    } cases[] = {
        {"123456", QVariant(qlonglong(123456))},
        {"-7", QVariant(qlonglong(-7))},
        {"1.5", QVariant(1.5)},
        {"9223372036854775807", QVariant(qlonglong(9223372036854775807LL))},
        {"-9223372036854775808", QVariant(qlonglong(std::numeric_limits<qint64>::min()))},
        {"12345678901234567", QVariant(qlonglong(12345678901234567LL))}, // past a double's digits
        {"2e3", QVariant(qlonglong(2000))},
        // Beyond 64 bits: no integer holds them, and the line's other items still count.
        {"1e+23", QVariant(QString("1e+23"))},
        {"-1e+23", QVariant(QString("-1e+23"))},
        {"9223372036854775808", QVariant(QString("9223372036854775808"))},
        {"99999999999999999999999", QVariant(QString("99999999999999999999999"))},
        {"1e400", QVariant(QString("1e400"))},
        {"abc", QVariant(QString("abc"))},
    };
    for (const Case& c : cases) {
        const QString line = QString("\"10/1/2005 11:31:55 AM\",\"Scarab\",%1,754,312,771,1").arg(c.item);
        auto r = ScoreLogFile::ParseLine(line, "P");
        ASSERT_TRUE(r) << c.item;
        EXPECT_EQ(r->GameNo, c.gameNo) << c.item;
        EXPECT_EQ(r->GameNo.typeId(), c.gameNo.typeId()) << c.item;
        EXPECT_EQ(r->Score, 771) << c.item;
        EXPECT_EQ(r->Day, QDate(2005, 10, 1)) << c.item;
    }
}

TEST(ScoreLogLine, TheDateHoldsOnlyWhatADateCan) {
    struct Case {
        QByteArray line;
        QString date;
        QDate day;
    } cases[] = {
        // A block of NULs a torn write left before the line: the line after it is whole.
        {QByteArray(40, '\0') + "\"10/1/2005 11:31:55 AM\",\"Scarab\",1,2,3,4,1", "10/1/2005 11:31:55 AM",
         QDate(2005, 10, 1)},
        {"\x01\x02 \"01.10.2005\",\"Scarab\",1,2,3,4,1", "01.10.2005", {}},
        // Characters no date text holds: the record stays, undated and without the text.
        {QByteArray("10/1/2005") + QByteArray(3, '\0') + ",\"Scarab\",1,2,3,4,1", "", {}},
        {"\"10/1\x7f/2005\",\"Scarab\",1,2,3,4,1", "", {}},
        {"x\"10/1/2005\",\"Scarab\",1,2,3,4,1", "", {}},
        {"\"" + QByteArray(65, '1') + "\",\"Scarab\",1,2,3,4,1", "", {}},
        {"\"Okt. 1, 2005\",\"Scarab\",1,2,3,4,1", "Okt. 1, 2005", {}}, // another locale's: kept as text
    };
    for (const Case& c : cases) {
        auto r = ScoreLogFile::ParseLine(QString::fromLatin1(c.line), "P");
        ASSERT_TRUE(r) << c.line.toPercentEncoding().constData();
        EXPECT_EQ(r->Date, c.date) << c.line.toPercentEncoding().constData();
        EXPECT_EQ(r->Day, c.day) << c.line.toPercentEncoding().constData();
        EXPECT_EQ(r->GName, "Scarab");
    }
}

TEST(ScoreLogLine, DatesReadByHandAndByFallBack) {
    struct Case {
        const char* text;
        QDate day;
        QTime at;
    } cases[] = {
        {"10/1/2005 11:31:55 AM", {2005, 10, 1}, {11, 31, 55}},
        {"12/31/1999 12:00:00 AM", {1999, 12, 31}, {0, 0, 0}},
        {"2/29/2024 12:59:59 PM", {2024, 2, 29}, {12, 59, 59}},
        {"1/2/2003 1:05:00 pm", {2003, 1, 2}, {13, 5, 0}},
        {"2005-10-01 23:01:02", {2005, 10, 1}, {23, 1, 2}}, // another form, through the fall-back
        {"2/30/2024 1:00:00 AM", {}, {}},
        {"13/1/2005 1:00:00 AM", {}, {}},
        {"10/1/2005 13:00:00 PM", {}, {}},
        {"01.10.2005 11:31", {}, {}}, // another locale's form does not read
    };
    for (const Case& c : cases) {
        QDate day;
        QTime at;
        bool ok = DateText::ParseFileDate(QStringView(QString::fromUtf8(c.text)), &day, &at);
        EXPECT_EQ(ok, c.day.isValid()) << c.text;
        if (ok) {
            EXPECT_EQ(day, c.day) << c.text;
            EXPECT_EQ(at, c.at) << c.text;
        }
    }
}

TEST_F(ScoreTest, ALogFileReadLineByLine) {
    const QString path = LogOf("Player1");
    // Six lines give four records and one skipped line: the short line counts as skipped, while
    // the blank one counts as neither. The single byte E9 has to come out as the letter é, so the
    // file can't be read as UTF-8 alone.
    WriteFile(path, "\"10/1/2005 11:31:55 AM\",\"Scarab\",1,10,20,30,1\r\n"
                    "\"10/1/2005 11:31:55 AM\",\"Scarab\",2,10,20\r\n"       // damaged: six items
                    "\r\n"                                                   // blank line
                    "\"10/2/2005 1:00:00 PM\",\"Caf\xe9\",3,10,20,30,0\r\n"  // Windows-1252
                    "\"01.10.2005\",\"Plaza\",4,10,20,30,1\r\n"              // a date that does not read
                    "\"10/3/2005 1:00:00 PM\",\"Scarab\",\"x\",10,20,30,1"); // no final line end
    gScore->OpenAllScore();
    ASSERT_EQ(gScore->ScoreTop(), 4);
    EXPECT_EQ(gScore->SkippedLines(), 1);
    EXPECT_EQ(gScore->GetScore(1).GameNo, QVariant(qlonglong(1)));
    EXPECT_EQ(gScore->GetScore(2).GName, QString::fromUtf8("Caf\xc3\xa9"));
    EXPECT_EQ(gScore->GetScore(3).Date, "01.10.2005");
    // A line with an unreadable date is still kept as a record: its date text stays as written and
    // only Day is invalid.
    EXPECT_FALSE(gScore->GetScore(3).Day.isValid());
    EXPECT_EQ(gScore->GetScore(4).GameNo, QVariant(QString("x")));
    EXPECT_EQ(gScore->GetScore(4).Player, "Player1");
    EXPECT_EQ(gScore->GetScore(5).GName, "") << "beyond the last, an empty record";

    // The unreadable date counts in every total but the period ones.
    EXPECT_EQ(gScore->GenStat().Played, 4);
    // Records 1, 2 and 4 fall in 2005; record 3 has no valid day and belongs to no period, which
    // leaves 3 of the 4.
    EXPECT_EQ(gScore->DateWiseStat(QDate(2005, 10, 1), Period::Year).Played, 3);
}

TEST_F(ScoreTest, ALargeLogReadsAsEachLineReadAlone) {
    // Over two read blocks of lines in every form, damaged ones, both encodings, every line
    // end and one line too long to be a record.
    QByteArray log;
    const char* const forms[] = {"M/d/yyyy h:mm:ss AP", "yyyy-MM-dd HH:mm:ss", "M/d/yyyy", "dd.MM.yyyy"};
    const char* const ends[] = {"\r\n", "\n", "\r", "\r\n\r\n"};
    for (int i = 0; log.size() < (5 << 19); ++i) {
        const QDateTime when(QDate(2020, 1, 1).addDays(i % 900), QTime(i % 24, i % 60, i % 59));
        QByteArray line = ScoreLogFile::Line(when, i % 7 ? "Scarab" : "Caf\u00e9 Plaza", QVariant(qlonglong(i)),
                                             i % 1000, i % 300, i % 5 ? i % 900 : -i, i % 3 ? 0 : 1)
                              .trimmed()
                              .toUtf8()
                              .replace(DateText::FileDate(when).toUtf8(),
                                       QLocale::c().toString(when, QLatin1String(forms[i % 4])).toUtf8());
        if (i % 97 == 0) line.chop(2);                      // six items
        if (i % 89 == 0) line.replace("\xc3\xa9", "\xe9"); // the old code page
        if (i == 20000) line.replace("Scarab", QByteArray(ScoreLogFile::kMaxLineBytes, 'x'));
        log += line + ends[i % 4];
    }
    WriteFile(LogOf("Player1"), log);
    gScore->OpenAllScore();

    qint32 want = 0, skipped = 0;
    for (const QByteArray& bytes : log.replace('\r', '\n').split('\n')) {
        if (bytes.isEmpty()) continue;
        auto r = bytes.size() > ScoreLogFile::kMaxLineBytes
                     ? std::nullopt
                     : ScoreLogFile::ParseLine(TextFile::Decode(bytes), "Player1");
        if (!r) {
            ++skipped;
            continue;
        }
        const ScoreRec got = gScore->GetScore(++want);
        ASSERT_EQ(got.Day, r->Day) << want;
        ASSERT_EQ(got.At, r->At) << want;
        if (!r->Day.isValid()) {
            ASSERT_EQ(got.Date, r->Date) << want;
        }
        ASSERT_EQ(got.GName, r->GName) << want;
        ASSERT_EQ(got.GameNo, r->GameNo) << want;
        ASSERT_EQ(std::tuple(got.Time, got.Moves, got.Score, got.Status), std::tuple(r->Time, r->Moves, r->Score, r->Status));
        ASSERT_EQ(got.Player, "Player1");
    }
    EXPECT_EQ(gScore->ScoreTop(), want);
    EXPECT_EQ(gScore->SkippedLines(), skipped);
    EXPECT_GT(skipped, 100);
}

TEST_F(ScoreTest, FilesThatAreNoLogs) {
    const QString path = LogOf("Player1");
    QDir().mkpath(path); // a folder in the log's place
    gScore->OpenAllScore();
    EXPECT_EQ(gScore->ScoreTop(), 0);
    EXPECT_EQ(gScore->UnreadFiles().size(), 1);
    // The folder still stands in the log's place, so ending this game makes the append fail. The
    // failure must produce one message without holding up the end of the game or its session
    // entry.
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(3))));
    gGamePlay->EndGame(0, false);
    EXPECT_EQ(messages->texts.size(), 1) << "the failed append is told";
    EXPECT_EQ(gGamePlay->Game_Status, gsNone) << "and the game still ended";
    EXPECT_EQ(gScore->SesTop(), 1);
    QDir().rmdir(path);

    // A FIFO is never opened, so neither reading nor appending blocks.
    ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    gScore->OpenAllScore();
    EXPECT_EQ(gScore->UnreadFiles().size(), 1);
    QString why;
    EXPECT_FALSE(ScoreLogFile::Append(path, "x\r\n", &why));
    QFile::remove(path);

    // Too large: left unread, never loaded whole.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte past the limit is the smallest size that must be refused; resizing gets there
        // without building the content in memory.
        ASSERT_TRUE(f.resize(ScoreLogFile::kMaxBytes + 1));
    }
    gScore->OpenAllScore();
    EXPECT_EQ(gScore->ScoreTop(), 0);
    EXPECT_EQ(gScore->UnreadFiles().size(), 1);
}

// The existing last line has no line end, so the append has to add one first; otherwise the new
// record would run on from the old one and both would be unreadable.
TEST_F(ScoreTest, AppendingAfterABrokenLastLine) {
    const QString path = LogOf("Player1");
    WriteFile(path, "\"10/1/2005 11:31:55 AM\",\"Scarab\",1,10,20,30,1");
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    gGamePlay->EndGame(0, false);
    EXPECT_EQ(ReadAll(path), QByteArray("\"10/1/2005 11:31:55 AM\",\"Scarab\",1,10,20,30,1\r\n"
                                        "\"10/1/2005 11:31:55 AM\",\"Spider\",5,0,0,0,0\r\n"));
    gScore->OpenAllScore();
    EXPECT_EQ(gScore->ScoreTop(), 2);
    // A file that ends in a line end gets no blank line.
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(6))));
    gGamePlay->EndGame(0, false);
    // One old record and two appended ones make three line ends, and no two of them stand next to
    // each other.
    EXPECT_EQ(ReadAll(path).count("\r\n"), 3);
    EXPECT_FALSE(ReadAll(path).contains("\r\n\r\n"));
}

TEST_F(ScoreTest, TheSessionRecordsEndedGames) {
    const QString path = LogOf("Player1");
    EXPECT_EQ(QFileInfo(path).fileName(), "Loomwell 6.0Player1.sre");
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(gData->AppDir()).absolutePath())
        << "in the maker folder, beside the product folder";

    // Close: one lost line and one session entry, the score negative and the number text.
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(QString("42"))));
    gGamePlay->SetTime(300);
    gGamePlay->EndGame(0, false);
    EXPECT_EQ(ReadAll(path), QByteArray("\"10/1/2005 11:31:55 AM\",\"Spider\",\"42\",300,0,-100,0\r\n"));
    ASSERT_EQ(gScore->SesTop(), 1);
    ScoreRec s = gScore->GetSesGame(1);
    EXPECT_EQ(s.GName, "Spider");
    EXPECT_EQ(s.GameNo, QVariant(QString("42")));
    EXPECT_EQ(s.Time, 300);
    EXPECT_EQ(s.Score, -100);
    EXPECT_EQ(s.Player, "Player1");
    EXPECT_EQ(s.Date, "") << "session entries carry no date";

    // Exit without keeping the game: the line but no session entry.
    ASSERT_TRUE(mOptions::SetGameSave(0));
    ASSERT_TRUE(gGamePlay->PlayNumber("Scarab", QVariant(qlonglong(9))));
    gGamePlay->Unload();
    EXPECT_EQ(ReadAll(path).count("\r\n"), 2);
    EXPECT_EQ(gScore->SesTop(), 1);
    gGamePlay->ClearArea();

    // A pending game writes nothing.
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(12))));
    const QString pend = gData->PendingFolder() + "/Spider-12.lw0";
    ASSERT_TRUE(gEngine->SavetoFile(pend));
    ASSERT_TRUE(gGamePlay->PlayPendFile(pend));
    const QByteArray before = ReadAll(path);
    const qint16 entries = gScore->SesTop();
    gGamePlay->EndGame(0, false);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(gScore->SesTop(), entries);

    // A win: the session entry and then the won line.
    ASSERT_TRUE(gGamePlay->PlayNumber("Scarab", QVariant(qlonglong(10))));
    gGamePlay->LogGame(true);
    EXPECT_TRUE(ReadAll(path).endsWith("\"Scarab\",10,0,0,0,1\r\n"));
    EXPECT_EQ(gScore->GetSesGame(gScore->SesTop()).Status, 1);
    EXPECT_TRUE(messages->texts.isEmpty());
}

TEST_F(ScoreTest, APlayerNameThatIsNoFileNameWritesNothing) {
    // Used as part of a path, this name would lead out of the folder that holds the logs. The test
    // therefore lists the folder above as well, before and after the game ends, and looks for
    // score files in the maker folder.
    ASSERT_TRUE(mCustomize::SetPlayer(1, "../x", true));
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(3))));
    const QString maker = QFileInfo(gData->AppDir()).absolutePath();
    const QStringList before = QDir(maker + "/..").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    gGamePlay->EndGame(0, false);
    EXPECT_EQ(gGamePlay->Game_Status, gsNone) << "the game still ends";
    EXPECT_EQ(QDir(maker + "/..").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(QDir(maker).entryList(QStringList{"*.sre"}), QStringList{});
    EXPECT_EQ(gScore->SesTop(), 1) << "the run's list still has it";
    EXPECT_TRUE(messages->texts.isEmpty());
}

// Of the 23 records, the 20 best are kept: scores 20 to 11, the two tens, then 9 to 2, which makes
// 10 + 2 + 8. Scores 1, 0 and -5 drop out. Of the two tens, the one appended later takes place 11
// and the older one place 12.
TEST(ScoreSort, TiesLaterFirstAndTheTwentyCut) {
    ScoreRecords list;
    for (qint32 s = 20; s >= 1; --s) {
        ScoreRec r = Rec("Scarab", s);
        r.GameNo = QVariant(qlonglong(s)); // the older ten
        list.Append(r);
    }
    ScoreRec newer = Rec("Scarab", 10);
    newer.GameNo = QVariant(QString("newer"));
    list.Append(newer);
    list.Append(Rec("Scarab", 0));
    list.Append(Rec("Scarab", -5));
    // Empty names and a 0 switch the filters off, so the whole list is ranked.
    list.Sort("", "", 0);
    QList<qint32> want;
    for (qint32 s = 20; s >= 11; --s)
        want.append(s);
    want << 10 << 10;
    for (qint32 s = 9; s >= 2; --s)
        want.append(s);
    EXPECT_EQ(TopScores(list), want);
    EXPECT_EQ(list.GetTopEntry(11).GameNo, QVariant(QString("newer"))) << "the later record first";
    EXPECT_EQ(list.GetTopEntry(12).GameNo, QVariant(qlonglong(10)));
    EXPECT_EQ(list.GetTopEntry(21).GName, "");
}

// An empty name matches everything, 1 keeps only records with status 1, and 0 keeps won and lost
// alike. Filters combine, so a game and a player with no record in common give an empty list.
TEST(ScoreSort, Filters) {
    ScoreRecords list;
    list.Append(Rec("Scarab", 30, 1, 100, 50, "Ann"));
    list.Append(Rec("Scarab", 40, 0, 100, 50, "Ann"));
    list.Append(Rec("scarab", 50, 1, 100, 50, "Ann"));
    list.Append(Rec("Plaza", 60, 1, 100, 50, "Bob"));
    struct Case {
        const char* game;
        const char* player;
        qint16 won;
        QList<qint32> scores;
    } cases[] = {
        {"", "", 0, {60, 50, 40, 30}}, {"", "", 1, {60, 50, 30}},
        {"Scarab", "", 0, {40, 30}}, // names compared exactly
        {"", "Bob", 0, {60}},          {"Scarab", "Bob", 0, {}},
    };
    for (const Case& c : cases) {
        // The same list is sorted again for each case, so a sort has to clear the places of the
        // one before; the last case would otherwise still show 60.
        list.Sort(c.game, c.player, c.won);
        EXPECT_EQ(TopScores(list), c.scores) << c.game << "/" << c.player << "/" << c.won;
    }
}

// Here the smallest value ranks first, unlike the ranking by score. By time the order is D and B
// at 200, A at 300, G at 400; by moves it is D 80, G 85, A 90, B 95.
TEST(ScoreSort, FinishedGamesByTimeOrMoves) {
    ScoreRecords list;
    // name, score, status, time, moves
    list.Append(Rec("A", 1, 1, 300, 90));
    list.Append(Rec("B", 1, 1, 200, 95));
    list.Append(Rec("C", 1, 0, 100, 10)); // lost: never listed
    list.Append(Rec("D", 1, 1, 200, 80));
    list.Append(Rec("E", 1, 1, 0, 0));   // a key of 0 never takes a place
    list.Append(Rec("F", 1, 1, -7, -7)); // nor one below 0
    list.Append(Rec("G", 1, 1, 400, 85));
    auto names = [&] {
        QString out;
        for (qint16 i = 1; i <= 20; ++i)
            out += list.GetTopEntry(i).GName;
        return out;
    };
    list.FinSort(true, false);
    EXPECT_EQ(names(), "DBAG") << "equal times: the later record first";
    list.FinSort(false, true);
    EXPECT_EQ(names(), "DGAB");
    list.FinSort(true, true);
    EXPECT_EQ(names(), "DGAB") << "moves when both are set";
    list.FinSort(false, false);
    EXPECT_EQ(names(), "");

    ScoreRecords many;
    // Times run from 100 down to 76. The 20 shortest are 76 to 95, so the five from 96 to 100 find
    // no place.
    for (int i = 0; i < 25; ++i)
        many.Append(Rec("X", 1, 1, 100 - i, 5));
    many.FinSort(true, false);
    EXPECT_EQ(many.GetTopEntry(1).Time, 76);
    EXPECT_EQ(many.GetTopEntry(20).Time, 95);
}

TEST(ScoreTotals, GamePlayerAndAll) {
    ScoreRecords list;
    EXPECT_EQ(list.GenStat().Played, 0);
    // Two values of 2000000000 each fit in 32 bits, but their sum doesn't. With the third record
    // the time total is 4000000005 and the score total 3999999990.
    list.Append(Rec("Scarab", 2000000000, 1, 2000000000, 1, "Ann"));
    list.Append(Rec("Scarab", 2000000000, 0, 2000000000, 2, "Bob"));
    list.Append(Rec("Plaza", -10, 7, 5, 3, "Ann")); // any status but 1 is lost
    StatRec all = list.GenStat();
    EXPECT_EQ(all.Played, 3);
    EXPECT_EQ(all.Won, 1);
    EXPECT_EQ(all.Lost, 2);
    EXPECT_EQ(all.Time, 4000000005LL) << "64-bit sums do not wrap";
    EXPECT_EQ(all.Score, 3999999990LL);
    EXPECT_EQ(all.Moves, 6);
    EXPECT_EQ(list.GameWiseStat("Scarab").Played, 2);
    EXPECT_EQ(list.GameWiseStat("scarab").Played, 0);
    EXPECT_EQ(list.PlayerWiseStat("Ann").Moves, 4);
    // The index counts from 1 within the named game, not in the whole list; past that game's last
    // record the result is an empty one.
    EXPECT_EQ(list.GetGameScore("Scarab", 2).Player, "Bob");
    EXPECT_EQ(list.GetGameScore("Scarab", 3).GName, "");
    EXPECT_EQ(WonLostText(1), "Won");
    EXPECT_EQ(WonLostText(0), "Lost");
    EXPECT_EQ(WonLostText(-1), "Lost");
}

// The days sit on both sides of month and year ends. A period is the calendar day, month or year
// around the given date: January 15, 2005 takes in January 1 and 31, which makes 2, and 2005 as a
// year takes in 5. The label is month and day for a day, month and two-digit year for a month, and
// the full year for a year.
TEST(ScoreTotals, DateWiseAcrossBoundaries) {
    ScoreRecords list;
    const QDate days[] = {{2004, 12, 31}, {2005, 1, 1}, {2005, 1, 31}, {2005, 2, 1},
                          {2005, 2, 28},  {2005, 3, 1}, {2006, 1, 1}};
    for (const QDate& d : days)
        list.Append(Rec("Scarab", 10, 1, 100, 50, "Ann", d));
    list.Append(Rec("Scarab", 10, 1, 100, 50, "Ann", QDate())); // a date that does not read
    struct Case {
        QDate date;
        Period period;
        qint64 played;
        const char* label;
    } cases[] = {
        {{2005, 1, 1}, Period::Day, 1, "Jan 01"},    {{2004, 12, 31}, Period::Day, 1, "Dec 31"},
        {{2005, 1, 2}, Period::Day, 0, "Jan 02"},    {{2005, 1, 15}, Period::Month, 2, "Jan 05"},
        {{2005, 2, 10}, Period::Month, 2, "Feb 05"}, {{2004, 12, 1}, Period::Month, 1, "Dec 04"},
        {{2006, 1, 31}, Period::Month, 1, "Jan 06"}, {{2005, 6, 6}, Period::Year, 5, "2005"},
        {{2004, 1, 1}, Period::Year, 1, "2004"},     {{2007, 1, 1}, Period::Year, 0, "2007"},
    };
    for (const Case& c : cases) {
        DateStatRec d = list.DateWiseStat(c.date, c.period);
        EXPECT_EQ(d.Played, c.played) << qPrintable(c.date.toString()) << " " << int(c.period);
        // Each record scores 10, so the score total shows that the same records were summed as
        // were counted.
        EXPECT_EQ(d.Score, 10 * c.played);
        EXPECT_EQ(d.Label, c.label);
    }
}

TEST_F(ScoreTest, ClearStatAsksAndKeepsTheRunsList) {
    ASSERT_TRUE(mCustomize::AddPlayer("Ann"));
    const QString p1 = LogOf("Player1"), ann = LogOf("Ann");
    const QString bystander = QFileInfo(p1).absolutePath() + "/Loomwell 6.0Player1.sre.bak";
    WriteFile(p1, "\"10/1/2005 11:31:55 AM\",\"Scarab\",1,10,20,30,1\r\n");
    WriteFile(ann, "\"10/1/2005 11:31:55 AM\",\"Scarab\",1,10,20,30,1\r\n");
    WriteFile(bystander, "keep");
    // This adds a session entry without a log line, which is why only the two lines written above
    // are loaded next.
    gScore->AddSesGame(0);
    gScore->OpenAllScore();

    messages->answer = UserMessages::Answer::No;
    // After a No, the question is the only message and both logs remain.
    gScore->ClearStat();
    EXPECT_EQ(messages->texts,
              QStringList{"Are you sure you want to clear the Statistics, High Score and Log for all "
                          "Players and Games ?"});
    EXPECT_TRUE(QFile::exists(p1));
    EXPECT_TRUE(QFile::exists(ann));

    // Emptying the messages lets the next count cover this call alone: the question and then the
    // confirmation.
    messages->texts.clear();
    messages->answer = UserMessages::Answer::Yes;
    gScore->ClearStat();
    EXPECT_FALSE(QFile::exists(p1));
    EXPECT_FALSE(QFile::exists(ann));
    EXPECT_TRUE(QFile::exists(bystander)) << "only the exact paths go";
    ASSERT_EQ(messages->texts.size(), 2);
    EXPECT_EQ(messages->texts[1], "Statistics, High Score and Log have been Cleared.");
    EXPECT_EQ(gScore->SesTop(), 1);
    // Clearing deletes the files but leaves the records already in memory, so a caller that shows
    // totals has to call OpenAllScore afterwards to see them drop to 0.
    EXPECT_EQ(gScore->ScoreTop(), 2) << "the loaded records stay until reopened";
    gScore->OpenAllScore();
    EXPECT_EQ(gScore->ScoreTop(), 0);
}

TEST_F(ScoreTest, ClearStatRemovesFilesOnly) {
    const QString p1 = LogOf("Player1");
    // A folder in the file's place is no score log: it is passed over, not removed.
    QDir().mkpath(p1);
    messages->answer = UserMessages::Answer::Yes;
    gScore->ClearStat();
    EXPECT_TRUE(QFileInfo(p1).isDir());
    // The question and the confirmation both appear although nothing was removed.
    EXPECT_EQ(messages->texts.size(), 2);
}
