/*
 * Checks that the sound module is loaded late, looked for in the right places and done without
 * when it is absent or wrong. The first test watches the process's own memory map around the first
 * Play; the last hands a player lists of bad candidates and counts the warnings. The first test
 * has to run before another one in the process plays a sound, because a library once mapped would
 * spoil its opening checks.
 */
#include "platform/SoundModule.h"
#include "platform/cSoundPlayer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Linux lists the files mapped into this process here; a map that cannot be read gives false, the
// same as a library that is absent.
bool Mapped(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

QString BuiltModule() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(SoundModule::kFileName));
}

QString DefaultWav() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Start.wav");
}

// Counts the warnings while it lives.
struct WarningCounter {
    WarningCounter() {
        s_count = 0;
        // A message handler is a plain function pointer, so the lambda can capture nothing and the
        // count has to be static. While it is installed, other messages are dropped, and a second
        // counter would reset the first one's count.
        m_old = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg && text.startsWith(QLatin1String("Sounds are off"))) {
                ++s_count;
                s_last = text;
            }
        });
    }
    ~WarningCounter() { qInstallMessageHandler(m_old); }
    static inline int s_count = 0;
    static inline QString s_last;
    QtMessageHandler m_old;
};

} // namespace

// The program maps no multimedia, audio or network library until a sound is asked for (no
// test of this program plays a sound before this one).
TEST(SoundModuleTest, IsLoadedAtTheFirstSoundAndNotBefore) {
    EXPECT_FALSE(Mapped("libQt6Multimedia")) << "linked in, or loaded before any sound";
    ASSERT_TRUE(QFile::exists(BuiltModule()));
    WarningCounter warnings;
    // Making the player and asking whether it plays must not load anything; that is left to Play.
    auto player = MakeSystemSoundPlayer();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(Mapped("libQt6Multimedia"));
    EXPECT_FALSE(Mapped(SoundModule::kFileName));
    QElapsedTimer t;
    t.start();
    player->Play(DefaultWav()); // without an audio device: silent, and false
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_TRUE(Mapped(SoundModule::kFileName));
    EXPECT_TRUE(Mapped("libQt6Multimedia"));
    EXPECT_EQ(warnings.s_count, 0) << warnings.s_last.toStdString();
}

TEST(SoundModuleTest, IsLookedForBesideTheProgramThenInThePrefixLibraryFolder) {
    const QStringList c = SoundModule::Candidates(QStringLiteral("/opt/game/bin"));
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0], QStringLiteral("/opt/game/bin/libloomwell_sound.so"));
    EXPECT_TRUE(c[1].startsWith(QLatin1String("/opt/game/"))) << c[1].toStdString();
    EXPECT_TRUE(c[1].endsWith(QLatin1String("/loomwell/libloomwell_sound.so"))) << c[1].toStdString();
    EXPECT_FALSE(c[1].contains(QLatin1String(".."))) << c[1].toStdString();
}

// Whatever stands where the module should be, the game goes on without sound, the reason
// said once, and nothing waits on a pipe.
TEST(SoundModuleTest, AMissingOrWrongModuleMeansSilenceSaidOnce) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("none/libloomwell_sound.so");
    const QString text = dir.filePath("text/libloomwell_sound.so");
    QDir().mkpath(dir.filePath("text"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The literal is split because a hex escape takes in each hex digit that follows, and the E of
    // ELF is one.
    f.write("\x7f"
            "ELF but not really\n");
    f.close();
    const QString folder = dir.filePath("folder/libloomwell_sound.so");
    QDir().mkpath(folder);
    const QString fifo = dir.filePath("libloomwell_sound.so");
    // Opening a pipe for reading normally blocks until a writer comes, and here none does, so a
    // loader that opened it would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A real library without the entry point.
    const QString other = QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath)).filePath("libQt6Core.so.6");
    ASSERT_TRUE(QFile::exists(other));

    struct Case {
        const char* what;
        QStringList candidates;
        bool loads;
    };
    const Case cases[] = {
        {"nothing there", {missing}, false},
        {"a text file", {text}, false},
        {"a folder", {folder}, false},
        {"a pipe", {fifo}, false},
        {"another library", {other}, false},
        {"every wrong one, then the module", {missing, text, folder, fifo, other, BuiltModule()}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WarningCounter warnings;
        auto player = MakeModuleSoundPlayer(c.candidates);
        QElapsedTimer t;
        t.start();
        // Three tries on one player show that the warning is not repeated with each failed Play.
        for (int i = 0; i < 3; ++i) {
            const bool started = player->Play(DefaultWav());
            // For the good module the result is left unchecked, as it depends on whether the
            // machine has an audio device.
            if (!c.loads) {
                EXPECT_FALSE(started);
                EXPECT_FALSE(player->IsPlaying());
            }
        }
        EXPECT_LT(t.elapsed(), 2000);
        // The last case expects no warning although five candidates fail before the module is
        // reached.
        EXPECT_EQ(warnings.s_count, c.loads ? 0 : 1) << warnings.s_last.toStdString();
    }
}
