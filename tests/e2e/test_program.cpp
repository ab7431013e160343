#include "TestEnv.h"

#include <QProcess>
#include <QThread>

#include <csignal>

// The real program starts, shows its window and closes cleanly when asked to.
TEST(Program, StartsAndClosesCleanly) {
    TempHome home;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(LOOMWELL_PROGRAM, {});
    ASSERT_TRUE(p.waitForStarted(10000));
    EXPECT_FALSE(p.waitForFinished(1500)) << "the program stays up until closed: " << p.readAll().constData();
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().constData();
}
