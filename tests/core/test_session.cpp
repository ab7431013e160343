#include "RandomPlay.h"
#include "RecordWatch.h"
#include "TableBuilder.h"
#include "TestEnv.h"

#include "core/CoreHooks.h"
#include "core/GameHeader.h"
#include "core/HeadlessBoard.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mGen.h"
#include "core/mOptions.h"
#include "core/mCustomize.h"
#include "core/mRegistry.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <functional>

namespace {
// Returns an empty array when the file cannot be opened, the same as for an empty file.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SessionTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        mCustomize::InitPlayers();
        gPlay->SetBoard(&board);
        CoreHooks& h = Hooks();
        h.NewRecent = [this](int list, const QString& v) { recent.append(QString::number(list) + ":" + v); };
        h.GameClock = [this](bool run) { clock = run; };
        h.StartForwardReplay = [this] { ++replays; };
        h.ChooseGame = [this] { ++choices; };
        Hooks().StopReplay = [this] { ++replayStops; };
        calls.clear();
    }
    void TearDown() override {
        gPlay->SetBoard(nullptr);
        CoreTest::TearDown();
    }
    void MoveTopCards(int n) {
        for (int i = 0; i < n; ++i) {
            qint16 from = qint16(5 + i % 5), card = gPlay->GetTopPicID(ccHome, from);
            qint32 kind = tmMove;
            gPlay->MoveCard(card, ccHome, 0, qint16(gPlay->GetTop(ccHome, 0) + 1), kind, 0, 0, true);
        }
    }
    QString Saved(const QString& name) { return home->Path() + "/" + name; }

    HeadlessBoard board;
    QStringList recent;
    RecordWatch calls;
    bool clock = false;
    int replays = 0, choices = 0, replayStops = 0;
};
} // namespace

TEST_F(SessionTest, ANewDeal) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Scarab", QVariant(qlonglong(123456))));
    EXPECT_EQ(gGamePlay->Game_Status, gsPlaying);
    EXPECT_TRUE(gGamePlay->Game_Running);
    EXPECT_EQ(gGamePlay->Game_LoadingType, ltNew);
    EXPECT_EQ(gGamePlay->Time(), 0);
    EXPECT_EQ(gEngine->GetTransTop(), 0);
    // List 0 gets the game name, " - " and the number, the same form that PlayString takes.
    EXPECT_EQ(recent, QStringList{"0:Scarab - 123456"});
    EXPECT_EQ(gGamePlay->LastGName(), "Scarab");
    EXPECT_TRUE(clock);
    EXPECT_GE(replayStops, 1) << "a replay still running stops before the deal";
    EXPECT_EQ(gGamePlay->TitleText(),
              "Loomwell 6.0 [Scarab - 123456] [Player1] [Time:0:00:00 Score:0 Moves:0 Cards Left:104]");
}

TEST_F(SessionTest, RefusedStartsLeaveTheGameInPlay) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Coral", QVariant(qlonglong(5))));
    // Starting a game replaces the table, so an equal snapshot shows that both refusals came
    // before anything was dealt.
    TableSnapshot before = TableBuilder::Snapshot();
    calls.clear();
    EXPECT_FALSE(gGamePlay->PlayNumber("No Such Game", QVariant(qlonglong(5))));
    EXPECT_FALSE(gGamePlay->PlayNumber("Coral", QVariant(QString("12x"))));
    EXPECT_EQ(gGamePlay->Game_Status, gsPlaying);
    EXPECT_EQ(gGamePlay->GameName, "Coral");
    EXPECT_EQ(TableBuilder::Snapshot(), before);
    EXPECT_TRUE(calls.isEmpty()) << "nothing was recorded for the game in play";
    // One message for the unknown name and one for the number that does not read.
    EXPECT_EQ(messages->texts.size(), 2);
}

TEST_F(SessionTest, NewWithoutARememberedGameOffersTheChoice) {
    // No game name is remembered yet, so there is nothing to deal: the call returns false and runs
    // the ChooseGame hook instead.
    EXPECT_FALSE(gGamePlay->PlayRandom());
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(gGamePlay->Game_Status, gsNone);
    ASSERT_TRUE(gGamePlay->PlayNumber("Plaza", QVariant(qlonglong(8))));
    // Playing by number has stored the name, so the same call now deals another Plaza.
    ASSERT_TRUE(gGamePlay->PlayRandom());
    EXPECT_EQ(gGamePlay->GameName, "Plaza");
}

TEST_F(SessionTest, PlayStringSplitsAtTheLastSeparator) {
    ASSERT_TRUE(gCustom->Init("Spider"));
    // A game whose own name contains the separator is needed here. Splitting "Two - Way - 42" at
    // the first one would look for a game "Two" with the number "Way - 42".
    ASSERT_TRUE(gCustom->SaveStudioGame("Two - Way", true, false));
    ASSERT_TRUE(gGamePlay->PlayString("Two - Way - 42"));
    EXPECT_EQ(gGamePlay->GameName, "Two - Way");
    // The number stays the text it was split off as; it is not converted on the way in.
    EXPECT_EQ(gGamePlay->GameNo, QVariant(QString("42")));
    ASSERT_TRUE(gGamePlay->PlayString("Scarab - 42"));
    EXPECT_EQ(gGamePlay->GameName, "Scarab");
}

TEST_F(SessionTest, PauseClockAndRestart) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(77))));
    for (int i = 0; i < 5; ++i)
        gGamePlay->Tick();
    gGamePlay->PauseGame(true);
    EXPECT_FALSE(clock);
    for (int i = 0; i < 5; ++i)
        gGamePlay->Tick();
    EXPECT_EQ(gGamePlay->Time(), 5);
    EXPECT_TRUE(gGamePlay->TitleText().endsWith(" [Game Paused]"));
    gGamePlay->PauseGame(false);
    EXPECT_TRUE(clock);
    gGamePlay->Tick();
    EXPECT_EQ(gGamePlay->Time(), 6);
    QVector<qint16> deck;
    for (qint16 i = 0; i < 104; ++i)
        deck.append(gPlay->DeckValue(i));
    MoveTopCards(2);
    calls.clear();
    ASSERT_TRUE(gGamePlay->Restart());
    EXPECT_EQ(calls.Seen(), (QStringList{"score 0", "session 0", "autosave 0"})) << "the abandoned game is recorded";
    EXPECT_EQ(gGamePlay->Time(), 0);
    for (qint16 i = 0; i < 104; ++i)
        ASSERT_EQ(gPlay->DeckValue(i), deck[i]);
}

TEST_F(SessionTest, TitleFollowsTheOptions) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(123456))));
    gGamePlay->SetTime(65);
    MoveTopCards(3);
    // 65 seconds read 0:01:05. Three moves cost 1.5 points and the time about 21.67, which rounds
    // to -23. All 104 cards are left because none lies on a goal pile.
    EXPECT_EQ(gGamePlay->TitleText(),
              "Loomwell 6.0 [Spider - 123456] [Player1] [Time:0:01:05 Score:-23 Moves:3 Cards Left:104]");
    // One row for each setting of the title options, with the text expected after the player name.
    // Score and moves share a bracket, so one row switches both on.
    struct Case {
        int time, score, moves, left;
        const char* stats;
    } cases[] = {
        {0, 0, 0, 0, ""},
        {1, 0, 0, 0, " [Time:0:01:05]"},
        {0, 1, 1, 0, " [Score:-23 Moves:3]"},
        {0, 0, 0, 1, " [Cards Left:104]"},
    };
    for (const Case& c : cases) {
        mOptions::SetShowTime(c.time);
        mOptions::SetShowScore(c.score);
        mOptions::SetShowMoves(c.moves);
        mOptions::SetShowCardsLeft(c.left);
        EXPECT_EQ(gGamePlay->TitleText(), QString("Loomwell 6.0 [Spider - 123456] [Player1]") + c.stats);
    }
    gGamePlay->ClearArea();
    EXPECT_EQ(gGamePlay->TitleText(), "Loomwell 6.0");
}

TEST_F(SessionTest, ScoreAndPercentage) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(9))));
    struct Case {
        qint32 time;
        int moves, goal;
        qint16 score, percent;
    } cases[] = {
        {90, 10, 13, 95, 12},          {100, 3, 0, -35, 0}, {0, 0, 26, 260, 25}, {0, 0, 39, 390, 38},
        {0, 0, 52, 520, 50},           {0, 0, 65, 650, 62}, {0, 0, 91, 910, 88}, {0, 0, 104, 1040, 100},
        {2147483647, 0, 0, -32768, 0}, // stops at the limit instead of wrapping
    };
    for (const Case& c : cases) {
        gPlay->ClearAll();
        ASSERT_TRUE(gPlay->Init(QVariant(qlonglong(9))));
        gEngine->ClearTRANS();
        TableBuilder::GatherAll();
        for (qint16 v = 0; v < c.goal; ++v)
            TableBuilder::Put(v, ccGoal, qint16(v / 13), true);
        for (int i = 0; i < c.moves; ++i)
            gEngine->SaveTrans({.PicID = 0, .DCell = 1, .tMod = tmMove});
        gGamePlay->SetTime(c.time);
        EXPECT_EQ(gGamePlay->Score(), c.score) << c.time << " " << c.moves << " " << c.goal;
        EXPECT_EQ(gGamePlay->Percentage(), c.percent) << c.goal;
        EXPECT_EQ(gGamePlay->CardsLeft(), 104 - c.goal);
    }
}

// The name is the first line of a saved file, so blanks at its ends, a no-break space and a comma
// must all survive writing and reading.
TEST_F(SessionTest, AGameNameComesBackWithTheBlanksAtItsEnds) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(7))));
    const QString path = Saved("names.lw0");
    for (const QString& name : {QString("Spider "), QString(" Spider"), QString(" Spi der  "),
                                QString("Spider") + QChar(0x00A0), QString("Spi,der"), QString("Spider")}) {
        // Set directly on the running game, as only the saved name is under test. The plain name
        // has to stay last in the list, since the check after the loop reads the file that the
        // last pass left.
        gGamePlay->GameName = name;
        ASSERT_TRUE(gEngine->SavetoFile(path));
        auto header = GameHeaders::Read(path);
        ASSERT_TRUE(header) << qPrintable(name);
        EXPECT_EQ(header->GameName, name);
    }
    EXPECT_TRUE(ReadAll(path).startsWith("Spider\r\n")) << "a plain name stays bare";
}

TEST_F(SessionTest, SavedFileIsByteExact) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider Single Suit", QVariant(qlonglong(123456))));
    gGamePlay->SetTime(95);
    QString path = Saved("a.lw0");
    ASSERT_TRUE(gEngine->SavetoFile(path));
    // A game without moves is 18 header lines, numbers having a blank on each side and a minus in
    // place of the first one. The fifth line is the score: 95 seconds cost 31.67 points, rounded
    // to -32.
    EXPECT_EQ(ReadAll(path),
              QByteArray("Spider Single Suit\r\n 123456 \r\n 95 \r\n 0 \r\n-32 \r\n 0 \r\n"
                         " 0 \r\n 0 \r\n 0 \r\n 4 \r\n 13 \r\n 10 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n"
                         " 0 \r\n 0 \r\n"));
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(QString("42"))));
    MoveTopCards(1); // pile 5's top (position 3, three face down under it) onto pile 0
    ASSERT_TRUE(gEngine->SavetoFile(path));
    // Splitting at the line feed leaves the carriage return on each line, so expected lines end in
    // "\r".
    QList<QByteArray> lines = ReadAll(path).split('\n');
    EXPECT_EQ(lines[1], "42\r") << "a typed number text is written bare";
    // Records count from 1, so this is the card of the move just made.
    qint16 card = gEngine->PicID(1);
    // A move line has ten values. The first nine are padded to 14 characters, the last is followed
    // by one blank. Here the card goes from pile 5, position 3, to pile 0, position 5.
    QString move = QString(" %1").arg(card).leftJustified(14) + QString(" 0").leftJustified(14) +
                   QString(" 5").leftJustified(14) + QString(" 3").leftJustified(14) +
                   QString(" 0").leftJustified(14) + QString(" 0").leftJustified(14) +
                   QString(" 5").leftJustified(14) + QString(" 0").leftJustified(14) +
                   QString(" 3").leftJustified(14) + " 0 \r";
    EXPECT_EQ(QString(lines[18]), move);
    auto header = GameHeaders::Read(path);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->GameNo, QVariant(qlonglong(42))) << "read back, the text is the number";
}

// Number texts in unusual forms must lead to the same deal after saving and opening, although the
// number may come back in another form.
TEST_F(SessionTest, TypedNumberFormsAreSavedAndOpenedWithTheSameDeal) {
    for (const char* typed : {"1.5", " 12", "+7", "2e3"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(QString(typed))));
        MoveTopCards(2);
        const TableSnapshot table = TableBuilder::Snapshot();
        const QString path = Saved("typed.lw0");
        ASSERT_TRUE(gEngine->SavetoFile(path));
        // The table is emptied first, so the snapshot can only match if the file brings the deal
        // and both moves back.
        gGamePlay->ClearArea();
        ASSERT_TRUE(gGamePlay->PlayFile(path, false));
        EXPECT_EQ(TableBuilder::Snapshot(), table) << "the deal of the number's value";
        // Compared by value, because a text number is read back from a file as a number.
        EXPECT_EQ(cPlay::GameNumberValue(gGamePlay->GameNo),
                  cPlay::GameNumberValue(QVariant(QString(typed))));
        gGamePlay->ClearArea();
    }
    // Numbers a file may not carry are still refused before the game in play is touched.
    for (const char* bad : {"1,5", "-3", "x", "1e"}) {
        EXPECT_FALSE(GameHeaders::IsGameNumber(QVariant(QString(bad)))) << bad;
    }
    // Length matters as well: 41 digits are refused although each one is valid.
    EXPECT_FALSE(GameHeaders::IsGameNumber(QVariant(QString(41, '1'))));
    EXPECT_TRUE(GameHeaders::IsGameNumber(QVariant(1.5)));
    EXPECT_FALSE(GameHeaders::IsGameNumber(QVariant(-1.5)));
}

TEST_F(SessionTest, AGameFromAFileIsReAppliedWithPaintingHeldAndANewDealIsWatched) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(31))));
    RandomPlay play(9);
    // Gives the files a longer list of moves, so that re-applying them has steps during which
    // something could be shown.
    play.PlayUntil(40);
    const QString saved = Saved("held.lw0"), pend = gData->PendingFolder() + "/Spider-31.lw0";
    ASSERT_TRUE(gEngine->SavetoFile(saved));
    ASSERT_TRUE(gEngine->SavetoFile(pend));
    gGamePlay->ClearArea();
    int held = 0, shown = 0;
    // Sorts each call for events by whether the board is holding its painting at that moment.
    board.onProcessEvents = [&] { ++(board.held ? held : shown); };
    // Opening a file and taking one from the pending list are separate entry points, and both must
    // hold the painting.
    const std::function<bool()> starts[] = {
        [&] { return gGamePlay->PlayFile(saved, false); },
        [&] { return gGamePlay->PlayPendFile(pend); },
    };
    for (const auto& start : starts) {
        held = shown = 0;
        ASSERT_TRUE(start());
        // Shows that events were processed while opening. Without it, the zero below would also
        // pass if no event call had happened.
        EXPECT_GT(held, 0);
        EXPECT_EQ(shown, 0) << "not one card is shown before the game is re-applied";
        EXPECT_FALSE(board.held) << "shown once it is";
        gGamePlay->ClearArea();
    }
    held = shown = 0;
    // The contrast: a new deal is meant to be seen, so its events run with painting not held.
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(32))));
    EXPECT_EQ(held, 0);
    EXPECT_GT(shown, 0);
    // The callback refers to local counters and the board outlives this function, so it has to go
    // before they do.
    board.onProcessEvents = {};
}

TEST_F(SessionTest, SaveThenOpenGivesTheSameTableAndList) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider Two Suit", QVariant(qlonglong(2024))));
    RandomPlay play(5);
    play.PlayUntil(60);
    // An undo after the random play makes sure that a list with a step taken back is saved as
    // well.
    gEngine->Undo(0);
    gGamePlay->SetTime(321);
    TableSnapshot table = TableBuilder::Snapshot();
    // Copies the records up to the current step, to be compared one by one after the file is
    // opened.
    QVector<TransRec> records;
    for (qint16 id = 1; id <= gEngine->GetTransID(); ++id)
        records.append(gEngine->Record(id));
    QString path = Saved("Spider Two Suit-2024.lw0");
    ASSERT_TRUE(gEngine->SavetoFile(path));
    gGamePlay->ClearArea();
    // Drops the entry that the first start made, leaving those of the opening alone.
    recent.clear();
    ASSERT_TRUE(gGamePlay->PlayFile(path, true));
    EXPECT_EQ(gGamePlay->Game_Status, gsPlaying);
    EXPECT_EQ(gGamePlay->Game_LoadingType, ltIncomplete);
    EXPECT_EQ(gGamePlay->Time(), 321) << "the clock goes on from the stored time";
    EXPECT_EQ(gGamePlay->Moves(), records.size());
    EXPECT_EQ(TableBuilder::Snapshot(), table);
    for (qint16 id = 1; id <= records.size(); ++id)
        ASSERT_EQ(gEngine->Record(id), records[id - 1]);
    EXPECT_EQ(recent, (QStringList{"0:Spider Two Suit - 2024", "2:" + path})) << "opened first, then listed";
}

TEST_F(SessionTest, AFinishedFileIsReplayed) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(31))));
    MoveTopCards(2);
    // The suffix decides how a file opens: an .lw0 file goes on as a game in play, an .lw1 file is
    // shown as a finished game, even though this one holds just two moves.
    QString path = Saved("Spider-31.lw1");
    ASSERT_TRUE(gEngine->SavetoFile(path));
    const qint16 stored = gGamePlay->Score();
    gGamePlay->ClearArea();
    // Another name is stored as the last game, so a replay that overwrote it with Spider would be
    // noticed.
    ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::General, RegKeys::LastGName, "Coral"));
    recent.clear();
    ASSERT_TRUE(gGamePlay->PlayFile(path, false));
    EXPECT_EQ(gGamePlay->Game_Status, gsReplay);
    EXPECT_FALSE(gGamePlay->Game_Running);
    EXPECT_FALSE(clock);
    // The hook here only counts, so the replay never takes a step. That is why the list below
    // stands at step 0 with two records on top.
    EXPECT_EQ(replays, 1);
    EXPECT_TRUE(recent.isEmpty());
    EXPECT_EQ(gGamePlay->LastGName(), "Coral");
    // The score is the one from the file's game, although no move has been replayed yet.
    EXPECT_EQ(gGamePlay->Score(), stored);
    EXPECT_TRUE(gGamePlay->TitleText().endsWith(" [Finished Game]"));
    EXPECT_EQ(gEngine->GetTransID(), 0);
    EXPECT_EQ(gEngine->GetTransTop(), 2);
    calls.clear();
    gGamePlay->EndGame(0, false); // Close
    EXPECT_TRUE(calls.isEmpty()) << "closing a replay records nothing";
    EXPECT_EQ(gGamePlay->Game_Status, gsNone);
}

// Opens damaged files while a game with three moves is in play. Each must be refused with a
// message, with the table, status and move list left as they were.
TEST_F(SessionTest, DamagedAndHostileFilesAreRefused) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(8))));
    MoveTopCards(3);
    QString good = Saved("good.lw0");
    ASSERT_TRUE(gEngine->SavetoFile(good));
    const QByteArray bytes = ReadAll(good);
    QList<QByteArray> lines = bytes.split('\n');
    // Works on a copy, so each body differs from the good file in one place. The carriage return
    // is added back because the split lines carry it.
    auto replaceLine = [&](int index, const QByteArray& line) {
        QList<QByteArray> l = lines;
        l[index] = line + "\r";
        return l.join('\n');
    };
    const QByteArray firstMove = lines[18];
    // The first move with one of its ten values replaced.
    auto withField = [&](int field, const QByteArray& value) {
        // The padding shrinks to single blanks, so a value can be picked by its index from 0 to 9.
        QList<QByteArray> f = firstMove.simplified().split(' ');
        f[field] = value;
        return replaceLine(18, " " + f.join(' ') + " ");
    };
    const QByteArray bodies[] = {
        withField(1, "5"),             // a source cell the table does not have
        withField(4, "-1"),            // nor a destination cell
        withField(8, "4"),             // a replay step is never stored
        bytes.left(bytes.size() - 30), // cut inside a move line
        bytes.left(40),                // cut inside the header
        replaceLine(4, "-1x"),         // a letter where a number is due
        replaceLine(18, " 104" + firstMove.mid(4, firstMove.size() - 5)), // card id 104
        replaceLine(11, " 0 "),                                           // HPiles 0
        replaceLine(0, "../x"),                                        // a name that would leave its folder
        replaceLine(18, firstMove.left(firstMove.size() - 4) + " 7 "), // group flag 7
    };
    TableSnapshot before = TableBuilder::Snapshot();
    calls.clear();
    // Every body goes through both entry points, hence two messages each time.
    for (const QByteArray& body : bodies) {
        messages->texts.clear();
        QString path = WriteFile(Saved("bad.lw0"), body);
        EXPECT_FALSE(gGamePlay->PlayFile(path, true));
        EXPECT_FALSE(gGamePlay->PlayPendFile(path));
        EXPECT_EQ(messages->texts.size(), 2);
        EXPECT_TRUE(QFile::exists(path)) << "a refused pending file is not deleted";
        EXPECT_EQ(gGamePlay->Game_Status, gsPlaying);
        EXPECT_EQ(TableBuilder::Snapshot(), before);
        EXPECT_EQ(gEngine->GetTransTop(), 3);
    }
    // Files that are no saved game at all: none is waited on or read without bound.
    const QString fifo = Saved("pipe.lw0"), huge = Saved("huge.lw0");
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a reader
    // that just opened it would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(1536) * 1024 * 1024)); // sparse: takes no room
    }
    QDir().mkpath(Saved("folder.lw0"));
    // A pipe, a file of 1.5 GiB, a folder and a device that never ends: all four exist, so
    // checking for existence alone would let them through.
    for (const QString& path : {fifo, huge, Saved("folder.lw0"), QString("/dev/zero")}) {
        messages->texts.clear();
        EXPECT_FALSE(gGamePlay->PlayFile(path, true)) << qPrintable(path);
        EXPECT_FALSE(gGamePlay->PlayPendFile(path));
        ASSERT_EQ(messages->texts.size(), 2) << qPrintable(path);
        EXPECT_TRUE(messages->texts[0].contains("cannot be opened")) << qPrintable(messages->texts[0]);
        EXPECT_EQ(gGamePlay->Game_Status, gsPlaying);
        EXPECT_EQ(TableBuilder::Snapshot(), before);
    }
    EXPECT_TRUE(calls.isEmpty());

    // Values in range, but a move whose card is not where it says: found on a table of its own
    // before the game in play is touched, whether opened, replayed or taken from the pending list.
    QList<QByteArray> l = lines;
    // With the first two moves exchanged, each line is still valid by itself. Only playing them in
    // order shows that a card is not at the stated position.
    l.swapItemsAt(18, 19);
    // The same text under both suffixes, since a file to be replayed must be checked as strictly
    // as one to be played on.
    for (const char* name : {"moved.lw0", "moved.lw1"}) {
        QString path = WriteFile(Saved(name), l.join('\n'));
        messages->texts.clear();
        EXPECT_FALSE(gGamePlay->PlayFile(path, true)) << name;
        EXPECT_FALSE(gGamePlay->PlayPendFile(path)) << name;
        EXPECT_EQ(messages->texts.size(), 2) << name;
        EXPECT_TRUE(QFile::exists(path)) << name;
        EXPECT_EQ(gGamePlay->Game_Status, gsPlaying) << "the game in play goes on";
        EXPECT_TRUE(gGamePlay->Game_Running);
        EXPECT_EQ(TableBuilder::Snapshot(), before);
        EXPECT_EQ(gEngine->GetTransTop(), 3);
        EXPECT_EQ(gGamePlay->GameNo, QVariant(qlonglong(8)));
    }
    // The start of the game in play did put an entry in list 0, so only entries of list 2 are
    // ruled out.
    for (const QString& r : recent)
        EXPECT_FALSE(r.startsWith("2:")) << "a refused file joins no list";
    EXPECT_TRUE(calls.isEmpty()) << "no score line, session entry or auto-save for the game in play";
    // The game in play still plays, on its own table.
    MoveTopCards(1);
    // The fourth record joins the three old ones, so the list was not reset by the refusals.
    EXPECT_EQ(gEngine->GetTransTop(), 4);
    QString why;
    // Consistent fills in why, and the text is printed when the check fails.
    EXPECT_TRUE(TableBuilder::Consistent(&why)) << qPrintable(why);
}

TEST_F(SessionTest, AGameWhoseMovesCannotAllBeTakenBackIsRefused) {
    // Each file's moves replay forward on the deal; taking them back does not lead to the deal.
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(1))));
    const qint16 top5 = gPlay->GetTopPicID(ccHome, 5), pos5 = gPlay->GetTop(ccHome, 5);
    const qint16 pos6 = qint16(gPlay->GetTop(ccHome, 6) + 1), pos7 = qint16(gPlay->GetTop(ccHome, 7) + 1);
    const qint16 stockTop = gPlay->GetTopPicID(ccStock, 0), stockPos = gPlay->GetTop(ccStock, 0);
    const qint16 pos0 = qint16(gPlay->GetTop(ccHome, 0) + 1);
    struct Case {
        const char* what;
        QVector<TransRec> records;
    } cases[] = {
        {"a card turned down as it moves, then moved on: undone, it comes back face up and the turn "
         "cannot be undone",
         {{top5, ccHome, 5, pos5, ccHome, 6, pos6, 0, tmFaceDown, 0},
          {top5, ccHome, 6, pos6, ccHome, 7, pos7, 0, tmMove, 0}}},
        {"a stock card moved without being turned up: undone, it lies face up on the stock",
         {{stockTop, ccStock, 0, stockPos, ccHome, 0, pos0, 0, tmMove, 0}}},
    };
    gGamePlay->ClearArea();
    for (const Case& c : cases) {
        // Written as the program writes a game, from a list that replays forward.
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(1))));
        gEngine->SetRecords(c.records);
        gEngine->RedoAll(0);
        ASSERT_FALSE(gEngine->ReplayDamaged()) << c.what;
        ASSERT_EQ(gEngine->GetTransID(), c.records.size());
        const QString path = Saved("stuck.lw0");
        ASSERT_TRUE(gEngine->SavetoFile(path));
        gGamePlay->ClearArea();

        messages->texts.clear();
        EXPECT_FALSE(gGamePlay->PlayFile(path, true)) << c.what;
        EXPECT_FALSE(gGamePlay->PlayPendFile(path)) << c.what;
        ASSERT_EQ(messages->texts.size(), 2) << c.what;
        EXPECT_TRUE(messages->texts[0].contains("is damaged")) << qPrintable(messages->texts[0]);
        EXPECT_EQ(gGamePlay->Game_Status, gsNone);
        EXPECT_TRUE(QFile::exists(path));
    }
}

// Going from a replay to a pending game ends the replay on the way, which must neither record
// anything nor touch the pending file.
TEST_F(SessionTest, APendingGameOpenedDuringAReplaySurvives) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(12))));
    MoveTopCards(2);
    QString pend = gData->PendingFolder() + "/Spider-12.lw0";
    ASSERT_TRUE(gEngine->SavetoFile(pend));
    QString fin = Saved("Spider-12.lw1");
    // The same two moves under the finished suffix provide a replay to start from.
    ASSERT_TRUE(gEngine->SavetoFile(fin));
    gGamePlay->ClearArea();
    ASSERT_TRUE(gGamePlay->PlayFile(fin, false));
    ASSERT_EQ(gGamePlay->Game_Status, gsReplay);
    calls.clear();
    ASSERT_TRUE(gGamePlay->PlayPendFile(pend));
    EXPECT_EQ(gGamePlay->Game_LoadingType, ltPending);
    EXPECT_EQ(gGamePlay->PendFile(), pend);
    EXPECT_TRUE(QFile::exists(pend)) << "the file stays while it is played, so a crash loses nothing";
    EXPECT_TRUE(gGamePlay->TitleText().endsWith(" [Pending List Game]"));
    // A third move makes the file written at the end differ from the one opened: its header must
    // then say 3 moves, not 2.
    MoveTopCards(1);
    gGamePlay->EndGame(0, false);
    EXPECT_TRUE(QFile::exists(pend)) << "written back under its own path";
    EXPECT_TRUE(calls.isEmpty()) << "a pending game records no score";
    auto header = GameHeaders::Read(pend);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Moves, 3);
}

TEST_F(SessionTest, ClosingAGameRecordsItsLoss) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(3))));
    gGamePlay->EndGame(0, false);
    EXPECT_EQ(calls.Seen(), (QStringList{"score 0", "session 0", "autosave 0"}));
    EXPECT_EQ(gGamePlay->Game_Status, gsNone);
    EXPECT_FALSE(gPlay->Dealt());
    EXPECT_EQ(gGamePlay->TitleText(), "Loomwell 6.0");
    calls.clear();
    gGamePlay->EndGame(0, false);
    EXPECT_TRUE(calls.isEmpty()) << "with no game shown nothing is recorded";
}

TEST_F(SessionTest, ExitKeepsOrEndsTheGame) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(4))));
    MoveTopCards(1);
    calls.clear();
    gGamePlay->Unload();
    EXPECT_EQ(mGen::GetUnFin(), 1);
    EXPECT_TRUE(QFile::exists(gData->UnFinFile()));
    EXPECT_TRUE(calls.isEmpty()) << "no score line for a kept game";
    auto header = GameHeaders::Read(gData->UnFinFile());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Moves, 1);

    ASSERT_TRUE(mOptions::SetGameSave(0));
    gGamePlay->ClearArea();
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(4))));
    calls.clear();
    gGamePlay->Unload();
    EXPECT_EQ(mGen::GetUnFin(), 0);
    EXPECT_EQ(calls.Seen(), (QStringList{"score 0", "autosave 0"})) << "no session entry at the end";
    EXPECT_TRUE(gPlay->Dealt()) << "the table is not cleared at the end";
}
