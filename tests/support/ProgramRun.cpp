#include "ProgramRun.h"
#include "TestEnv.h"

#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/mStudio.h"

#include <QFile>
#include <QProcess>

#include <csignal>

bool WriteDealtGame(const QString& path, qlonglong number) {
    CreateSharedObjects();
    mStudio::InitEdition();
    HeadlessBoard board;
    gPlay->SetBoard(&board);
    const bool ok = gGamePlay->PlayNumber("Spider", QVariant(number)) && gPlay->DealRow() &&
                    gEngine->SavetoFile(path);
    gGamePlay->ClearArea();
    gPlay->SetBoard(nullptr);
    ReleaseSharedObjects();
    return ok;
}

int RunAndClose(const QString& program, const QStringList& args, int upMs, QByteArray* output) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000)) return -1;
    EXPECT_FALSE(p.waitForFinished(upMs)) << "the program stays up until closed: " << p.readAll().constData();
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    EXPECT_TRUE(p.waitForFinished(30000));
    *output = p.readAll();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return p.exitCode();
}

QList<QByteArray> UnfinishedGameLines(const TempHome& home) {
    QFile f(home.DataHome() + "/Quenmoor Technologies/Loomwell 6.0/Unfin.lw0");
    return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
}
