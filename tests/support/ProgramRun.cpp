#include "ProgramRun.h"
#include "TestEnv.h"

#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/mStudio.h"
#include "platform/IniFile.h"

#include <QDeadlineTimer>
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

int RunAndClose(const QString& program, const QStringList& args, const std::function<bool()>& ready,
                QByteArray* output) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000)) return -1;
    QDeadlineTimer deadline(60000);
    bool ended = false, isReady = false;
    while (!(isReady = ready()) && !deadline.hasExpired())
        if ((ended = p.waitForFinished(50))) break;
    EXPECT_FALSE(ended) << "the program stays up until closed: " << p.readAll().constData();
    EXPECT_TRUE(isReady || ended) << "not ready within a minute";
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    EXPECT_TRUE(p.waitForFinished(30000));
    *output = p.readAll();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return p.exitCode();
}

std::optional<QString> StoredSetting(const TempHome& home, const QString& section, const QString& name) {
    QFile f(home.ConfigHome() + "/Quenmoor Technologies/Loomwell 6.0.ini");
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // The program replaces the file whole, so what is read is one whole version of it.
    return IniFile::Get(IniFile::Parse(QString::fromUtf8(f.readAll())), section, name);
}

QList<QByteArray> UnfinishedGameLines(const TempHome& home) {
    QFile f(home.DataHome() + "/Quenmoor Technologies/Loomwell 6.0/Unfin.lw0");
    // A file ending in a newline gives an empty last element; one that cannot be opened gives an
    // empty list.
    return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
}
