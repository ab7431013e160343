#include "TestEnv.h"

#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/mStudio.h"

#include <QFile>
#include <QProcess>

#include <csignal>

namespace {
// Starts the real program in the temporary home, waits, and asks it to close as a logout would.
int RunAndClose(const QStringList& args, int upMs, QByteArray* output) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(LOOMWELL_PROGRAM, args);
    if (!p.waitForStarted(10000)) return -1;
    EXPECT_FALSE(p.waitForFinished(upMs)) << "the program stays up until closed: " << p.readAll().constData();
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    EXPECT_TRUE(p.waitForFinished(30000));
    *output = p.readAll();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return p.exitCode();
}
} // namespace

TEST(Program, StartsAndClosesCleanly) {
    TempHome home;
    QByteArray out;
    EXPECT_EQ(RunAndClose({}, 1500, &out), 0) << out.constData();
}

TEST(Program, AGameInPlayIsKeptWhenTheSessionEnds) {
    TempHome home;
    // A saved game made with the library itself.
    QString path = home.Path() + "/Spider-4242.lw0";
    {
        CreateSharedObjects();
        mStudio::InitEdition();
        HeadlessBoard board;
        gPlay->SetBoard(&board);
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(4242))));
        ASSERT_TRUE(gPlay->DealRow());
        ASSERT_TRUE(gEngine->SavetoFile(path));
        gGamePlay->ClearArea();
        gPlay->SetBoard(nullptr);
        ReleaseSharedObjects();
    }
    QByteArray out;
    // Long enough for the splash to hand over and the game to be dealt.
    EXPECT_EQ(RunAndClose({path}, 6000, &out), 0) << out.constData();
    QString unfin = home.DataHome() + "/Quenmoor Technologies/Loomwell 6.0/Unfin.lw0";
    ASSERT_TRUE(QFile::exists(unfin)) << out.constData();
    QFile f(unfin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    EXPECT_EQ(lines.value(0), "Spider\r");
    EXPECT_EQ(lines.size(), 18 + 10 + 1) << "the header and the ten moves of the row";
    QFile ini(home.ConfigHome() + "/Quenmoor Technologies/Loomwell 6.0.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("UnFin=1"));
}
