#include "CustomiseTest.h"

#include "core/RegKeys.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/cSound.h"
#include "core/mRegistry.h"
#include "platform/cFileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <sys/stat.h>

namespace {

// Ties a member of cSound, called through a pointer, to the tag its setting is stored under and
// the bare file name used while no setting exists.
struct EventCase {
    void (cSound::*event)();
    const char* tag;
    const char* defaultFile; // "" for silence
};

// Written out by hand, not taken from cSound, so a member wired to the wrong tag shows.
const EventCase kEvents[] = {
    {&cSound::SelectDialog, "Select", ""},
    {&cSound::StartGame, "Start", "Start.wav"},
    {&cSound::MoveCard, "Move", "Sel.wav"},
    {&cSound::Undo, "Undo", "Undo.wav"},
    {&cSound::Redo, "Redo", "Undo.wav"},
    {&cSound::AutoPlay, "AutoPlay", "AutoPlay.wav"},
    {&cSound::PauseGame, "Pause", ""},
    {&cSound::CloseGame, "Close", ""},
    {&cSound::Win, "Win", "Win.wav"},
    {&cSound::AddFav, "AddFav", ""},
    {&cSound::OrgFav, "OrgFav", ""},
    {&cSound::AddPend, "AddPend", ""},
    {&cSound::OrgPend, "OrgPend", ""},
    {&cSound::GameStat, "GameStat", ""},
    {&cSound::SessionStat, "SessionStat", ""},
    {&cSound::HighScore, "HighScore", ""},
    {&cSound::LogStat, "LogStat", ""},
    {&cSound::Toolbar, "Toolbar", ""},
    {&cSound::Sounds, "Sounds", ""},
    {&cSound::Animation, "Animation", ""},
    {&cSound::Background, "Background", ""},
    {&cSound::Deck, "Deck", ""},
    {&cSound::Players, "Players", ""},
    {&cSound::AutoSave, "AutoSave", ""},
    {&cSound::Hot, "Hot", ""},
    {&cSound::History, "History", ""},
    {&cSound::Options, "Options", ""},
    {&cSound::Rules, "Rules", ""},
    {&cSound::Contents, "Contents", ""},
    {&cSound::About, "About", ""},
};

class SoundTest : public CustomiseTest {
protected:
    void SetUp() override {
        CustomiseTest::SetUp();
        gGamePlay->Game_Status = gsPlaying; // AutoPlay sounds only with a game shown
    }
    void TearDown() override { CustomiseTest::TearDown(); }
};

} // namespace

TEST_F(SoundTest, EveryEventPlaysItsDefaultWhileNothingIsStored) {
    for (const EventCase& c : kEvents) {
        SCOPED_TRACE(c.tag);
        (gSound->*c.event)();
        // An empty default must give empty text, not the folder with a slash. So "Start" expects
        // ProgramFolder() + "/Start.wav", while "Select" expects QString(), which also equals what
        // Take() gives when nothing was played.
        QString expected = *c.defaultFile ? gData->ProgramFolder() + '/' + c.defaultFile : QString();
        EXPECT_EQ(player.Take(), expected);
        EXPECT_EQ(gSound->GetSound(c.tag), expected);
    }
}

TEST_F(SoundTest, EveryEventPlaysTheFileStoredForItsTag) {
    for (const EventCase& c : kEvents) {
        SCOPED_TRACE(c.tag);
        // Undo and Redo share a default file, so giving each tag a file of its own is what tells
        // their settings apart.
        QString file = UserWav(QString::fromLatin1(c.tag) + ".wav");
        ASSERT_TRUE(gSound->SetSound(c.tag, file));
        (gSound->*c.event)();
        EXPECT_EQ(player.Take(), file);
        EXPECT_TRUE(player.played.isEmpty());
    }
}

TEST_F(SoundTest, TagsListTheEventsInDialogOrder) {
    const auto& tags = cSound::Tags();
    // Asserted before the loop because its index also runs through kEvents: a longer tag list
    // would read past the table.
    ASSERT_EQ(tags.size(), static_cast<qsizetype>(std::size(kEvents)));
    for (qsizetype i = 0; i < tags.size(); ++i) {
        EXPECT_STREQ(tags[i].Tag, kEvents[i].tag);
        EXPECT_STREQ(tags[i].DefaultFile, kEvents[i].defaultFile);
    }
}

TEST_F(SoundTest, StoredEmptyTextSilencesAnEventThatHasADefault) {
    // Empty text that is stored means silence, whereas no stored text means the default.
    ASSERT_TRUE(gSound->SetSound("Start", ""));
    gSound->StartGame();
    EXPECT_TRUE(player.played.isEmpty());
    EXPECT_EQ(gSound->GetSound("Start"), "");
    // Redo shares Undo's default file but not its setting.
    gSound->Redo();
    EXPECT_EQ(player.Take(), gData->ProgramFolder() + "/Undo.wav");
}

TEST_F(SoundTest, StoredPathToADeletedFileIsSilentAndDoesNotFallBack) {
    QString file = UserWav("gone.wav");
    ASSERT_TRUE(gSound->SetSound("Win", file));
    ASSERT_TRUE(QFile::remove(file));
    gSound->Win();
    EXPECT_TRUE(player.played.isEmpty());
    // GetSound reports the stored path whether or not the file is still there; the check for the
    // file belongs to playing.
    EXPECT_EQ(gSound->GetSound("Win"), file);
}

TEST_F(SoundTest, TagsAreComparedCaseSensitively) {
    EXPECT_EQ(gSound->GetSound("start"), "");
    EXPECT_EQ(gSound->GetSound("Start"), gData->ProgramFolder() + "/Start.wav");
    // An unlisted tag gives the same empty text as a silenced event, so the result alone does not
    // tell the two apart.
    EXPECT_EQ(gSound->GetSound("Unknown"), "");
}

TEST_F(SoundTest, AutoPlaySoundsOnlyWhileAGameIsShown) {
    for (qint32 status : {0, 1, 2}) {
        SCOPED_TRACE(status);
        gGamePlay->Game_Status = GameStatus(status);
        gSound->AutoPlay();
        // Status 0 silences the event; 1 and 2 both play it.
        EXPECT_EQ(player.Take(), status == 0 ? QString() : gData->ProgramFolder() + "/AutoPlay.wav");
    }
}

TEST_F(SoundTest, RequestWhileASoundPlaysIsDroppedNotQueued) {
    gSound->StartGame();
    gSound->Undo();
    gSound->Win();
    EXPECT_EQ(player.played, QStringList{gData->ProgramFolder() + "/Start.wav"});
    player.Take(); // the first sound ends
    EXPECT_TRUE(player.played.isEmpty()) << "nothing was queued";
    gSound->Win();
    EXPECT_EQ(player.Take(), gData->ProgramFolder() + "/Win.wav");
}

TEST_F(SoundTest, PlayIgnoresMissingFilesAndFolders) {
    const QString fifo = home->Path() + "/pipe.wav";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The folder, the pipe and /dev/zero all exist, so a test for existence alone would let them
    // through. Reading a pipe without a writer can block, and /dev/zero has no end.
    for (const QString& file :
         {QString(), home->Path(), home->Path() + "/nothing.wav", fifo, QString("/dev/zero")}) {
        gSound->Play(file);
        EXPECT_TRUE(player.played.isEmpty()) << file.toStdString();
    }
}

TEST_F(SoundTest, TheDiskIsAskedAgainOnlyOnceASoundSettingChanges) {
    const QString late = home->Path() + "/late.wav";
    ASSERT_TRUE(gSound->SetSound("Win", late));
    gSound->Win();
    EXPECT_TRUE(player.played.isEmpty()) << "not there yet";
    // Puts the wave at the path already stored for Win without going through SetSound, so the
    // earlier "not found" stays in force.
    QFile(UserWav("late.wav")).rename(late);
    ASSERT_TRUE(QFileInfo(late).isFile());
    gSound->Win();
    EXPECT_TRUE(player.played.isEmpty()) << "a game step does not look at the disk again";
    // A change to Undo is enough to make Win look at the disk again: what was remembered is
    // dropped for more than the changed tag.
    ASSERT_TRUE(gSound->SetSound("Undo", ""));
    gSound->Win();
    EXPECT_EQ(player.Take(), late);
}

TEST_F(SoundTest, NoPlayerMeansSilence) {
    mSound::SetPlayer(nullptr);
    EXPECT_FALSE(mSound::PlayWave(gData->ProgramFolder() + "/Start.wav"));
}

TEST_F(SoundTest, FailedWriteIsReportedAndLeavesTheEventAsItWas) {
    BreakSettingsStore();
    EXPECT_FALSE(gSound->SetSound("Start", ""));
    EXPECT_FALSE(gRegistry->LastError().Description.isEmpty());
    // The default is still in force; had the failed write been taken over, this would be empty.
    EXPECT_EQ(gSound->GetSound("Start"), gData->ProgramFolder() + "/Start.wav");
}

TEST_F(SoundTest, SharedObjectsInstallTheirOwnPlayerAndTakeItAway) {
    ReleaseSharedObjects();
    EXPECT_EQ(mSound::Player(), &player) << "a player put in by someone else is left alone";
    // Creating replaces the fixture's player although it is still installed; releasing removes a
    // player only if it is the shared objects' own.
    CreateSharedObjects();
    SoundPlayer* own = mSound::Player();
    EXPECT_NE(own, nullptr);
    EXPECT_NE(own, &player);
    ReleaseSharedObjects();
    EXPECT_EQ(mSound::Player(), nullptr) << "no dangling player after shut-down";
    CreateSharedObjects();
}

// The real player without a sound card: the call returns at once and the game goes on.
TEST_F(SoundTest, SystemPlayerNeverBlocks) {
    auto real = MakeSystemSoundPlayer();
    mSound::SetPlayer(real.get());
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 5; ++i)
        gSound->Win();
    gSound->Play(home->Path() + "/nothing.wav");
    EXPECT_LT(t.elapsed(), 1000);
    QElapsedTimer wait;
    wait.start();
    // Lets work the player has deferred to the event loop run while the player still exists.
    while (wait.elapsed() < 200)
        QCoreApplication::processEvents();
    // mSound holds a plain pointer, so the fixture's player goes back in before `real` is
    // destroyed at the end of the test.
    mSound::SetPlayer(&player);
}

// The built-in files beside the program: short, audible, unclipped, and free of clicks
// at their ends.
TEST(DefaultSounds, AreShortCleanPcmTones) {
    for (const char* name : {"Start.wav", "Sel.wav", "AutoPlay.wav", "Undo.wav", "Win.wav"}) {
        SCOPED_TRACE(name);
        QFile f(QCoreApplication::applicationDirPath() + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray b = f.readAll();
        // The fixed offsets below need the whole 44-byte header, in which "data" directly follows
        // a 16-byte format block.
        ASSERT_GE(b.size(), 44);
        ASSERT_EQ(b.left(4), "RIFF");
        ASSERT_EQ(b.mid(8, 8), "WAVEfmt ");
        auto u16 = [&](int at) { return qFromLittleEndian<quint16>(b.constData() + at); };
        auto u32 = [&](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
        EXPECT_EQ(u16(20), 1);  // PCM
        EXPECT_EQ(u16(22), 1);  // mono
        EXPECT_EQ(u16(34), 16); // bits
        ASSERT_EQ(b.mid(36, 4), "data");
        quint32 rate = u32(24);
        quint32 bytes = u32(40);
        ASSERT_EQ(bytes, static_cast<quint32>(b.size() - 44));
        // The RIFF size leaves out its own first 8 bytes: with 8820 bytes of samples the file has
        // 8864 and this field holds 8856.
        EXPECT_EQ(u32(4), bytes + 36);
        // Two bytes a sample on one channel: 8820 bytes at a rate of 44100 last 0.1 seconds.
        double seconds = bytes / 2.0 / rate;
        EXPECT_GT(seconds, 0.04);
        EXPECT_LT(seconds, 2.0);

        int peak = 0;
        int n = static_cast<int>(bytes / 2);
        auto sample = [&](int i) { return static_cast<qint16>(u16(44 + 2 * i)); };
        for (int i = 0; i < n; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(sample(i))));
        // The limits below admit peaks from 8231 to 29204. A silent file has peak 0, which gives
        // minus infinity and fails as too quiet.
        double dbfs = 20.0 * std::log10(peak / 32768.0);
        EXPECT_LT(dbfs, -1.0) << "too close to clipping";
        EXPECT_GT(dbfs, -12.0) << "too quiet";
        // A wave that starts or stops far from zero makes a jump that is heard as a click; 200 is
        // about 0.6 % of full scale.
        EXPECT_LT(std::abs(sample(0)), 200);
        EXPECT_LT(std::abs(sample(n - 1)), 200);
    }
}

TEST_F(SoundTest, DefaultFilesAreFoundBesideTheProgramElseInTheInstalledShareFolder) {
    const QString root = home->Path() + "/prefix";
    const QString bin = root + "/bin";
    const QString share = root + "/share/loomwell/sounds";
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(cSound::DefaultIn(bin, "Win.wav"), bin + "/Win.wav") << "neither: still the path beside";
    // Four letters are no playable wave, but the lookup goes by the file's presence and not its
    // content.
    WriteFile(share + "/Win.wav", "RIFF");
    EXPECT_EQ(cSound::DefaultIn(bin, "Win.wav"), share + "/Win.wav");
    WriteFile(bin + "/Win.wav", "RIFF");
    EXPECT_EQ(cSound::DefaultIn(bin, "Win.wav"), bin + "/Win.wav") << "beside the program comes first";
}

TEST_F(SoundTest, AStoredChangeAppliesAtTheNextEventHoweverItWasWritten) {
    // Playing the default first means that a remembered path would show up as a wrong file after
    // the direct write below.
    gSound->StartGame();
    EXPECT_EQ(player.Take(), gData->ProgramFolder() + "/Start.wav");
    const QString file = UserWav("own.wav");
    ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Sounds, "Start", file));
    gSound->StartGame();
    EXPECT_EQ(player.Take(), file) << "written past the Sounds dialog";
    ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Sounds, "Start", ""));
    gSound->StartGame();
    EXPECT_TRUE(player.played.isEmpty());
}

namespace {

QStringList g_warnings;
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) g_warnings << text;
}

// A WAVE file of `size` bytes (sparse past its header) whose header says what the case says.
QString CraftedWav(const QString& path, qint64 size, quint32 riffSize, quint32 dataSize,
                   bool formatFirst = true) {
    auto u32 = [](quint32 v) {
        v = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char*>(&v), 4);
    };
    const QByteArray fmt = "fmt " + u32(16) + QByteArray::fromHex("0100010044ac00008858010002001000");
    const QByteArray data = "data" + u32(dataSize);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF" + u32(riffSize) + "WAVE" + (formatFirst ? fmt + data : data + fmt));
    EXPECT_TRUE(f.resize(size));
    return path;
}

} // namespace

// Only a regular file of a sound's size whose header's sizes agree with it reaches the player:
// the player reserves what a header claims.
TEST_F(SoundTest, OnlyASoundSizedFileWhoseHeaderAgreesWithItPlays) {
    const QString dir = home->Path() + "/crafted/";
    QDir().mkpath(dir + "folder.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + "pipe.wav").constData(), 0600), 0);
    const qint64 limit = 4 * 1024 * 1024;
    struct Case {
        const char* name;
        QString path;
        bool plays;
    } cases[] = {
        {"a small sound", WriteFile(dir + "small.wav", TinyWav()), true},
        {"one at the limit", CraftedWav(dir + "long.wav", limit, limit - 8, limit - 44), true},
        {"a link to a sound", dir + "link.wav", true},
        {"one byte over the limit", CraftedWav(dir + "over.wav", limit + 1, limit - 7, limit - 43), false},
        {"a huge sparse file", CraftedWav(dir + "huge.wav", 3LL << 30, (3U << 30) - 8, (3U << 30) - 44),
         false},
        {"a data size of 4 GB in 1 KB", CraftedWav(dir + "lying.wav", 1024, 1016, 0xFFFFFFF0U), false},
        {"a RIFF size past the end", CraftedWav(dir + "riff.wav", 1024, 4000, 900), false},
        {"sound before its format", CraftedWav(dir + "order.wav", 1024, 1016, 900, false), false},
        {"four bytes of RIFF", WriteFile(dir + "riff4.wav", "RIFF"), false},
        {"a pipe", dir + "pipe.wav", false},
        {"a folder", dir + "folder.wav", false},
        {"a device", QStringLiteral("/dev/zero"), false},
        {"nothing there", dir + "none.wav", false},
    };
    ASSERT_TRUE(QFile::link(dir + "small.wav", dir + "link.wav"));
    QElapsedTimer t;
    t.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gSound->Play(c.path);
        EXPECT_EQ(player.Take(), c.plays ? c.path : QString());
        ASSERT_TRUE(gSound->SetSound("Win", c.path));
        gSound->Win();
        EXPECT_EQ(player.Take(), c.plays ? c.path : QString()) << "as an event";
    }
    EXPECT_LT(t.elapsed(), 2000) << "nothing is read whole, nothing waits on the pipe";
}

TEST_F(SoundTest, AFileThatIsNotPlayedIsSaidOnceOnStderr) {
    const QString lying = CraftedWav(home->Path() + "/lying.wav", 1024, 1016, 0xFFFFFFF0U);
    g_warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(CollectWarnings);
    ASSERT_TRUE(gSound->SetSound("Win", lying));
    gSound->Win();
    gSound->Win();
    ASSERT_TRUE(gSound->SetSound("Undo", "")); // the checks are made again, the message not
    gSound->Win();
    gSound->Play(lying);
    gSound->Play(UserWav("fine.wav"));
    qInstallMessageHandler(before);
    EXPECT_EQ(player.Take(), home->Path() + "/sounds/fine.wav");
    ASSERT_EQ(g_warnings.size(), 1) << g_warnings.join('\n').toStdString();
    EXPECT_TRUE(g_warnings[0].contains(lying));
    EXPECT_TRUE(g_warnings[0].contains("more than the file holds"));
}
