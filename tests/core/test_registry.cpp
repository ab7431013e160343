#include "TestEnv.h"

#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/mRegistry.h"
#include "core/mStudio.h"
#include "platform/cRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>

#include <memory>
#include <vector>

using namespace mRegistry;

namespace {
class RegistryTest : public CoreTest {
protected:
    // The failure tests rename this very path, so it has to match the place the settings code
    // writes to; the existence check in the first test guards that.
    QString IniPath() const { return home->ConfigHome() + "/Quenmoor Technologies/Loomwell 6.0.ini"; }
};
} // namespace

TEST_F(RegistryTest, MissingValueGivesDefaultAndWrittenValueComesBack) {
    EXPECT_EQ(GetRegString("General", "LastGName", "dflt"), "dflt");
    EXPECT_EQ(GetRegInt("Options", "RangeIndex", 6), 6);
    ASSERT_TRUE(SaveRegString("General", "LastGName", "Scarab"));
    ASSERT_TRUE(SaveRegInt("Options", "RangeIndex", 9));
    EXPECT_EQ(GetRegString("General", "LastGName", "dflt"), "Scarab");
    EXPECT_EQ(GetRegInt("Options", "RangeIndex", 6), 9);
    EXPECT_TRUE(QFileInfo::exists(IniPath())) << "settings live in one INI file per product";
}

// A stored empty text must win over the default. Player "1" gives "", while player "2", never
// saved, gives "dflt".
TEST_F(RegistryTest, EmptyTextIsNotMissing) {
    ASSERT_TRUE(SaveRegString("Players", "1", ""));
    EXPECT_EQ(GetRegString("Players", "1", "dflt"), "");
    EXPECT_EQ(GetRegString("Players", "2", "dflt"), "dflt");
}

TEST_F(RegistryTest, TextsComeBackAsWritten) {
    // These texts hold characters that an INI file or a percent or backslash escape could treat
    // specially, as well as outer blanks, a line break and non-ASCII letters. All go to the same
    // key in turn, so each write also has to replace the one before.
    const QString texts[] = {
        "100%",          "%HOME%",    "%%",           "a, b, c", "@at sign", "  padded  ", "quote \" inside",
        "C:\\old\\path", "Ünïcödé ♠", "two\r\nlines", "a=b",     "%41",      "[x]"};
    for (const QString& t : texts) {
        ASSERT_TRUE(SaveRegString("BackGround", "SchemeFile", t));
        EXPECT_EQ(GetRegString("BackGround", "SchemeFile", "x"), t);
    }
}

TEST_F(RegistryTest, NamesWithBlanksAndSeparateSections) {
    ASSERT_TRUE(SaveRegInt("HotGames", "Spider Two Suit", 1));
    ASSERT_TRUE(SaveRegInt("HotGames", " x=y [z] ", 1));
    EXPECT_EQ(GetRegInt("HotGames", " x=y [z] ", 0), 1);
    // Blanks at the ends belong to the name: " x=y [z] " was stored as 1, but the trimmed name is
    // another key and gives the default 0.
    EXPECT_EQ(GetRegInt("HotGames", "x=y [z]", 0), 0);
    EXPECT_EQ(GetRegInt("HotGames", "Spider Two Suit", 0), 1);
    EXPECT_EQ(GetRegInt("HotGames", "Spider", 0), 0);
    EXPECT_EQ(GetRegInt("General", "Spider Two Suit", 0), 0) << "a value lives in its own section";
}

TEST_F(RegistryTest, IntegerReadsOfStoredTexts) {
    // Halves round to the even neighbour, so "2.5" gives 2 and "3.5" gives 4. The range is that of
    // qint16: "32767" reads, "32768" fails and gives the default 5, as do empty and non-numeric
    // texts.
    struct Case {
        const char* stored;
        bool ok;
        qint16 value;
    } cases[] = {
        {"12", true, 12},  {"2.5", true, 2},       {"3.5", true, 4},         {"-1", true, -1},
        {" 7 ", true, 7},  {"32767", true, 32767}, {"-32768", true, -32768}, {"32768", false, 5},
        {"abc", false, 5}, {"", false, 5},         {"1e3", true, 1000},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SaveRegString("Options", "RangeIndex", c.stored));
        // Starts as true so that a failing read has to set it to false itself.
        bool ok = true;
        EXPECT_EQ(GetRegInt("Options", "RangeIndex", 5, &ok), c.value) << c.stored;
        EXPECT_EQ(ok, c.ok) << c.stored;
    }
    ASSERT_TRUE(SaveRegInt("Options", "RangeIndex", -1));
    EXPECT_EQ(GetRegString("Options", "RangeIndex", ""), "-1");
}

TEST_F(RegistryTest, FailedWriteIsReportedAndLeavesNothingBehind) {
    ASSERT_TRUE(SaveRegString("General", "LastGName", "Coral"));
    // A folder where the INI file belongs makes every write fail, even for root.
    ASSERT_TRUE(QFile::rename(IniPath(), IniPath() + ".bak"));
    ASSERT_TRUE(QDir().mkpath(IniPath()));

    EXPECT_FALSE(SaveRegString("General", "LastGName", "Plaza"));
    EXPECT_EQ(gRegistry->LastError().Number, cRegistry::kValueError);
    EXPECT_EQ(gRegistry->LastError().Description,
              "Failed to set registry value Key: '-2147483646',Section: 'Software\\Quenmoor Technologies\\"
              "Loomwell 6.0\\6.0\\General',Key: 'LastGName' to value: 'Plaza'");
    EXPECT_FALSE(SaveRegInt("Options", "RangeIndex", 3));
    // The default comes back here, so neither the refused "Plaza" nor the earlier "Coral" is
    // served from memory while the file is away.
    EXPECT_EQ(GetRegString("General", "LastGName", "none"), "none");
    EXPECT_EQ(GetRegInt("Options", "RangeIndex", 6), 6);

    // Once the file is back, the values stored before are still there and nothing else.
    ASSERT_TRUE(QDir().rmdir(IniPath()));
    ASSERT_TRUE(QFile::rename(IniPath() + ".bak", IniPath()));
    EXPECT_EQ(GetRegString("General", "LastGName", "none"), "Coral");
    EXPECT_EQ(GetRegInt("Options", "RangeIndex", 6), 6);
}

TEST_F(RegistryTest, SeveralValuesAreStoredTogetherOrNotAtAll) {
    ASSERT_TRUE(SaveRegStrings("MRU1", {{"1", "a"}, {"2", "b"}, {"3", ""}}));
    EXPECT_EQ(GetRegString("MRU1", "1", "none"), "a");
    EXPECT_EQ(GetRegString("MRU1", "2", "none"), "b");
    EXPECT_EQ(GetRegString("MRU1", "3", "none"), "") << "an empty text is stored, not left out";

    ASSERT_TRUE(QFile::rename(IniPath(), IniPath() + ".bak"));
    ASSERT_TRUE(QDir().mkpath(IniPath()));
    EXPECT_FALSE(SaveRegStrings("MRU1", {{"1", "x"}, {"2", "y"}}));
    EXPECT_EQ(gRegistry->LastError().Number, cRegistry::kValueError);
    ASSERT_TRUE(QDir().rmdir(IniPath()));
    ASSERT_TRUE(QFile::rename(IniPath() + ".bak", IniPath()));
    EXPECT_EQ(GetRegString("MRU1", "1", "none"), "a");
    EXPECT_EQ(GetRegString("MRU1", "2", "none"), "b");

    // The bad pair comes second on purpose: "1" must still read "a" afterwards, which shows that
    // the valid first pair was not stored ahead of the failure.
    EXPECT_FALSE(SaveRegStrings("MRU1", {{"1", "x"}, {"", "y"}})) << "a value needs a name";
    EXPECT_EQ(GetRegString("MRU1", "1", "none"), "a");
}

// Run by the test below, in processes of their own: stores the values it is told to.
TEST(SettingsWriter, DISABLED_StoresItsValues) {
    const QString prefix = qEnvironmentVariable("LOOMWELL_WRITER_PREFIX");
    const int count = qEnvironmentVariableIntValue("LOOMWELL_WRITER_COUNT");
    if (prefix.isEmpty()) GTEST_SKIP() << "started by WritersInOtherProcessesLoseNothing";
    CreateSharedObjects();
    mStudio::InitEdition();
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(SaveRegInt("HotGames", prefix + QString::number(i), 1));
    ReleaseSharedObjects();
}

TEST_F(RegistryTest, WritersInOtherProcessesLoseNothing) {
    constexpr int kWriters = 3, kEach = 120;
    ASSERT_TRUE(SaveRegString("General", "LastGName", "Coral"));
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LOOMWELL_WRITER_PREFIX", QString("w%1-").arg(w));
        env.insert("LOOMWELL_WRITER_COUNT", QString::number(kEach));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_also_run_disabled_tests", "--gtest_filter=SettingsWriter.DISABLED_StoresItsValues"});
        ASSERT_TRUE(p->waitForStarted(10000));
        writers.push_back(std::move(p));
    }
    // This process writes all the while, as a second copy of the program would.
    for (int i = 0; i < kEach; ++i)
        ASSERT_TRUE(SaveRegInt("HotGames", "main-" + QString::number(i), 1));
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().constData();
    }
    int missing = 0;
    for (int i = 0; i < kEach; ++i) {
        missing += GetRegInt("HotGames", "main-" + QString::number(i), 0) != 1;
        for (int w = 0; w < kWriters; ++w)
            missing += GetRegInt("HotGames", QString("w%1-%2").arg(w).arg(i), 0) != 1;
    }
    EXPECT_EQ(missing, 0) << "values stored by one process and dropped by another's write";
    EXPECT_EQ(GetRegString("General", "LastGName", "none"), "Coral");
    EXPECT_FALSE(QFileInfo::exists(IniPath() + ".lock")) << "the lock goes once a write is done";
}

TEST_F(RegistryTest, AWriteWaitsForTheLockAndTakesOverADeadHoldersOne) {
    ASSERT_TRUE(SaveRegString("General", "LastGName", "Coral"));
    // A lock whose process has ended: taken over at once.
    QFile dead(IniPath() + ".lock");
    ASSERT_TRUE(dead.open(QIODevice::WriteOnly));
    dead.write("999999999\nloomwell\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    dead.close();
    EXPECT_TRUE(SaveRegString("General", "LastGName", "Plaza"));
    EXPECT_EQ(GetRegString("General", "LastGName", "none"), "Plaza");

    // A lock held by a live process: the write gives up, stores nothing and says so.
    QLockFile held(IniPath() + ".lock");
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_FALSE(SaveRegString("General", "LastGName", "Scarab"));
    EXPECT_EQ(gRegistry->LastError().Number, cRegistry::kValueError);
    held.unlock();
    EXPECT_EQ(GetRegString("General", "LastGName", "none"), "Plaza");
}
