#include "ProgramRun.h"
#include "TestEnv.h"

#include <QFile>

TEST(Program, StartsAndClosesCleanly) {
    TempHome home;
    QByteArray out;
    // Ready once the start-up behind the splash has filled in the player.
    auto started = [&] { return StoredSetting(home, "Players", "CurPlayer").has_value(); };
    EXPECT_EQ(RunAndClose(LOOMWELL_PROGRAM, {}, started, &out), 0) << out.constData();
}

TEST(Program, AGameInPlayIsKeptWhenTheSessionEnds) {
    TempHome home;
    QString path = home.Path() + "/Spider-4242.lw0";
    ASSERT_TRUE(WriteDealtGame(path));
    QByteArray out;
    // A game joins the recently opened list once it has been dealt and its moves replayed.
    auto opened = [&] { return StoredSetting(home, "MRU2", "1") == path; };
    EXPECT_EQ(RunAndClose(LOOMWELL_PROGRAM, {path}, opened, &out), 0) << out.constData();
    QList<QByteArray> lines = UnfinishedGameLines(home);
    ASSERT_FALSE(lines.isEmpty()) << out.constData();
    EXPECT_EQ(lines.value(0), "Spider\r");
    EXPECT_EQ(lines.size(), 18 + 10 + 1) << "the header and the ten moves of the row";
    QFile ini(home.ConfigHome() + "/Quenmoor Technologies/Loomwell 6.0.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("UnFin=1"));
}
