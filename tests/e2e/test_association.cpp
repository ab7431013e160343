#include "DesktopExec.h"
#include "ProgramRun.h"
#include "TestEnv.h"

#include "core/SharedObjects.h"
#include "core/mStudio.h"
#include "customise/mReg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// A saved game opened from the file manager: the command the association wrote starts the
// program with the game, whose path has blanks.
TEST(Association, TheWrittenCommandOpensASavedGameInTheProgram) {
    TempHome home;
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", (home.Path() + "/sys").toUtf8());
    const QString game = home.Path() + "/My Games/Spider 4242.lw0";
    const QString entry = home.DataHome() + "/applications/loomwell.desktop";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(game).absolutePath()));
    ASSERT_TRUE(WriteDealtGame(game));
    CreateSharedObjects();
    mStudio::InitEdition();
    const bool associated = mReg::AssociateFileTypes(QStringLiteral(LOOMWELL_PROGRAM));
    ReleaseSharedObjects();
    ASSERT_TRUE(associated);

    QString exec;
    QFile f(entry);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("Exec=")) exec = QString::fromUtf8(line.mid(5));
    const QStringList argv = SplitExec(exec, game);
    ASSERT_EQ(argv.size(), 2) << exec.toStdString();
    const QDateTime written = QFileInfo(entry).lastModified();

    QByteArray out;
    // A game joins the recently opened list once it has been dealt and its moves replayed.
    auto opened = [&] { return StoredSetting(home, "MRU2", "1") == game; };
    EXPECT_EQ(RunAndClose(argv[0], argv.mid(1), opened, &out), 0) << out.constData();
    qputenv("XDG_DATA_DIRS", oldDirs);

    // The game in play is kept at the session's end: the one that was opened.
    const QList<QByteArray> lines = UnfinishedGameLines(home);
    EXPECT_EQ(lines.value(0), "Spider\r");
    EXPECT_EQ(lines.value(1), " 4242 \r");
    EXPECT_EQ(lines.size(), 18 + 10 + 1) << "the header and the ten moves of the row";
    EXPECT_EQ(QFileInfo(entry).lastModified(), written) << "both types were ours: nothing written again";
}
