/*
 * Runs the built program as a process of its own in a temporary home, closes it after a given
 * time, and checks its exit code and the files it leaves behind.
 */
#include "ProgramRun.h"
#include "TestEnv.h"

#include <QFile>

TEST(Program, StartsAndClosesCleanly) {
    TempHome home;
    QByteArray out;
    EXPECT_EQ(RunAndClose(LOOMWELL_PROGRAM, {}, 1500, &out), 0) << out.constData();
}

TEST(Program, AGameInPlayIsKeptWhenTheSessionEnds) {
    // Comes first so that the home is in place before the program starts and outlasts the reads
    // below.
    TempHome home;
    QString path = home.Path() + "/Spider-4242.lw0";
    ASSERT_TRUE(WriteDealtGame(path));
    QByteArray out;
    // Long enough for the splash to hand over and the game to be dealt.
    EXPECT_EQ(RunAndClose(LOOMWELL_PROGRAM, {path}, 6000, &out), 0) << out.constData();
    QList<QByteArray> lines = UnfinishedGameLines(home);
    ASSERT_FALSE(lines.isEmpty()) << out.constData();
    EXPECT_EQ(lines.value(0), "Spider\r");
    EXPECT_EQ(lines.size(), 18 + 10 + 1) << "the header and the ten moves of the row";
    QFile ini(home.ConfigHome() + "/Quenmoor Technologies/Loomwell 6.0.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("UnFin=1"));
}
