#include "ProgramRun.h"
#include "TestEnv.h"

#include "platform/OneCopy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>

// Two starts of the program with one home, as real processes.
namespace {
const QString kAppDir = "/Quenmoor Technologies/Loomwell 6.0";

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Waits until pred holds, up to ms; whether it did.
template <class Pred> bool WaitFor(Pred pred, int ms) {
    QDeadlineTimer deadline(ms);
    while (!pred()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    return true;
}

class TwoCopies : public ::testing::Test {
protected:
    void SetUp() override {
        a = home.Path() + "/a.lw0";
        b = home.Path() + "/Other folder/b.lw0";
        ASSERT_TRUE(QDir().mkpath(home.Path() + "/Other folder"));
        ASSERT_TRUE(WriteDealtGame(a, 4242));
        ASSERT_TRUE(WriteDealtGame(b, 5151));
    }
    void TearDown() override {
        for (QProcess* p : {&first, &second})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
    }
    // Whether the game opened last is the one at path.
    bool Opened(const QString& path) const { return StoredSetting(home, "MRU2", "1") == path; }
    // The first copy is up once the game it was given has joined the recently opened list.
    void StartFirst(const QStringList& args, const QString& opened) {
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start(LOOMWELL_PROGRAM, args);
        ASSERT_TRUE(first.waitForStarted(10000));
        ASSERT_TRUE(WaitFor([&] { return Opened(opened); }, 60000)) << first.readAll().constData();
    }
    // Ends the first copy as a logout would; the unfinished game it kept.
    QList<QByteArray> EndFirst() {
        ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
        EXPECT_TRUE(first.waitForFinished(30000));
        EXPECT_EQ(first.exitCode(), 0) << first.readAll().constData();
        return UnfinishedGameLines(home);
    }

    TempHome home;
    QString a, b;
    QProcess first, second;
};
} // namespace

TEST_F(TwoCopies, ASecondStartHandsItsFileToTheFirstAndEnds) {
    StartFirst({a}, a);
    second.setProcessChannelMode(QProcess::MergedChannels);
    // A relative path is taken from the second start's own working folder.
    second.setWorkingDirectory(home.Path() + "/Other folder");
    second.start(LOOMWELL_PROGRAM, {"b.lw0"});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().constData();
    // The first opens it as Open Game would: the recently opened list and the remembered folder.
    ASSERT_TRUE(WaitFor([&] { return Opened(b); }, 30000)) << first.readAll().constData();
    EXPECT_EQ(StoredSetting(home, "General", "SaveInitDir"), home.Path() + "/Other folder");
    const QList<QByteArray> kept = EndFirst();
    EXPECT_EQ(kept.value(1), " 5151 \r") << "the copy that ran last plays the handed game";
    EXPECT_TRUE(ReadAll(a).startsWith("Spider")) << "the file opened first is not touched";
}

TEST_F(TwoCopies, AFileIsOpenedOnlyOnceTheLaterStartConfirmsItsHandOver) {
    StartFirst({a}, a);
    // A later start that gives up after the answer (as one whose wait ran out does): it
    // never confirms, so its file must not open.
    {
        QLocalSocket late;
        late.connectToServer(OneCopy::ServerName(home.DataHome() + kAppDir + "/Running.lock"));
        ASSERT_TRUE(late.waitForConnected(5000)) << late.errorString().toStdString();
        late.write(b.toUtf8() + '\0');
        QByteArray answer;
        while (!answer.contains('\n') && late.waitForReadyRead(10000))
            answer += late.readAll();
        EXPECT_EQ(answer, OneCopy::kAnswer);
    }
    // A real start after it: the first copy takes the two in order, so b opening would show.
    const QString c = home.Path() + "/c.lw0";
    ASSERT_TRUE(WriteDealtGame(c, 6161));
    second.start(LOOMWELL_PROGRAM, {c});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(WaitFor([&] { return Opened(c); }, 30000)) << first.readAll().constData();
    EXPECT_EQ(StoredSetting(home, "MRU2", "2"), a) << "b was never opened in between";
    EndFirst();
}

TEST_F(TwoCopies, ASecondStartWithoutAFileOnlyRaisesTheFirst) {
    StartFirst({a}, a);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(LOOMWELL_PROGRAM, {});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().constData();
    const QList<QByteArray> kept = EndFirst();
    EXPECT_EQ(kept.value(1), " 4242 \r") << "the game in play stays";
    EXPECT_FALSE(QFileInfo::exists(home.DataHome() + kAppDir + "/Running.lock"))
        << "the lock goes with its copy";
}

TEST_F(TwoCopies, TheLockOfACopyThatDiedIsTakenOver) {
    StartFirst({a}, a);
    first.kill(); // no shut-down: the lock file and the socket stay behind
    ASSERT_TRUE(first.waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(home.DataHome() + kAppDir + "/Running.lock"));
    StartFirst({b}, b);
    // It listens in the dead copy's place: a later start reaches it.
    const QString c = home.Path() + "/c.lw0";
    ASSERT_TRUE(WriteDealtGame(c, 6161));
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(LOOMWELL_PROGRAM, {c});
    ASSERT_TRUE(second.waitForFinished(30000)) << "the later start could not hand its file over";
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().constData();
    ASSERT_TRUE(WaitFor([&] { return Opened(c); }, 30000)) << first.readAll().constData();
    EXPECT_EQ(EndFirst().value(1), " 6161 \r");
}

// Every file of the program's folders, with its bytes.
QMap<QString, QByteArray> Snapshot(const TempHome& home) {
    QMap<QString, QByteArray> files;
    for (const QString& top : {home.ConfigHome(), home.DataHome(), home.Documents()}) {
        QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, QFileInfo(path).isDir() ? QByteArray("<folder>") : ReadAll(path));
        }
    }
    return files;
}

TEST_F(TwoCopies, AHandOverThatFailsSaysSoAndTouchesNothing) {
    // A copy that runs and holds the lock but never answers: this test itself.
    QByteArray out;
    EXPECT_EQ(RunAndClose(
                  LOOMWELL_PROGRAM, {a}, [&] { return StoredSetting(home, "MRU2", "1") == a; }, &out),
              0)
        << out.constData();
    QLockFile held(home.DataHome() + kAppDir + "/Running.lock");
    ASSERT_TRUE(held.tryLock(0));
    const QMap<QString, QByteArray> before = Snapshot(home);
    ASSERT_TRUE(before.contains(home.DataHome() + kAppDir + "/Unfin.lw0"));

    second.start(LOOMWELL_PROGRAM, {b});
    QByteArray said;
    const bool told = WaitFor(
        [&] {
            second.waitForReadyRead(50);
            said += second.readAllStandardError();
            return said.contains("was not opened") || second.state() == QProcess::NotRunning;
        },
        30000);
    EXPECT_TRUE(told);
    EXPECT_TRUE(said.contains("Loomwell 6.0 is already running, but it did not answer") ||
                said.contains("Loomwell 6.0 is already running, but it cannot be reached"))
        << said.constData();
    EXPECT_TRUE(said.contains(b.toUtf8())) << said.constData();
    // Then it waits on its message box; what it left is all there is to see.
    second.kill();
    second.waitForFinished(10000);
    EXPECT_EQ(Snapshot(home), before);
}

// A later start may see another runtime folder than the running copy (one started through
// sudo or ssh, say): it still reaches it, by the socket the running copy noted beside its lock.
TEST_F(TwoCopies, ASecondStartWithAnotherRuntimeFolderStillHandsItsFileOver) {
    auto withRuntime = [this](const QString& name) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (name.isEmpty()) {
            env.remove("XDG_RUNTIME_DIR");
        } else {
            const QString dir = home.Path() + "/" + name;
            EXPECT_TRUE(QDir().mkpath(dir));
            QFile::setPermissions(dir,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            env.insert("XDG_RUNTIME_DIR", dir);
        }
        return env;
    };
    first.setProcessEnvironment(withRuntime("run-first"));
    StartFirst({a}, a);
    for (const QString& other : {QString("run-later"), QString()}) {
        SCOPED_TRACE(other.isEmpty() ? "no runtime folder" : "another runtime folder");
        const QString game = home.Path() + "/" + (other.isEmpty() ? "d" : "c") + ".lw0";
        ASSERT_TRUE(WriteDealtGame(game, other.isEmpty() ? 7171 : 6161));
        QProcess later;
        later.setProcessChannelMode(QProcess::MergedChannels);
        later.setProcessEnvironment(withRuntime(other));
        later.start(LOOMWELL_PROGRAM, {game});
        ASSERT_TRUE(later.waitForFinished(30000));
        EXPECT_EQ(later.exitCode(), 0) << later.readAll().constData();
        EXPECT_TRUE(WaitFor([&] { return Opened(game); }, 30000)) << first.readAll().constData();
    }
    EndFirst();
    EXPECT_FALSE(QFileInfo::exists(home.DataHome() + kAppDir + "/Running.socket"))
        << "the note goes with its copy";
}
