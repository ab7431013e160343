/*
 * Prepares one process for many fuzz inputs: a temporary home, the shared objects, a board without
 * a window and a hook that counts messages. Init must run before Home and WriteInput, which use
 * the folder it creates; further calls to it do nothing.
 */
#include "FuzzEnv.h"

#include "core/CoreHooks.h"
#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cPlay.h"
#include "core/mStudio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

namespace FuzzEnv {
namespace {
int g_messages = 0;
QTemporaryDir* g_home = nullptr;
} // namespace

void Init() {
    static bool done = false;
    if (done) return;
    done = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_home = new QTemporaryDir;
    qputenv("HOME", g_home->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (g_home->path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (g_home->path() + "/data").toUtf8());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // QGuiApplication keeps using argc and argv for as long as it lives, so they must outlast this
    // call.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    // Answers without waiting for a user: Ok where that is the only button, otherwise No.
    Hooks().Message = (
        [](const QString&, UserMessages::Buttons buttons, UserMessages::Icon, const QString&) {
            ++g_messages;
            return buttons == UserMessages::Buttons::Ok ? UserMessages::Answer::Ok : UserMessages::Answer::No;
        });
    CreateSharedObjects();
    mStudio::InitEdition();
    static HeadlessBoard board;
    gPlay->SetBoard(&board);
}

QString Home() {
    return g_home->path();
}

QString WriteInput(const QString& name, const std::uint8_t* data, std::size_t size) {
    const QString path = g_home->path() + '/' + name;
    // The name may hold subfolders, which must exist before the file can be opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

// Reading clears the count: after three messages it gives 3, then 0.
int TakeMessages() {
    const int n = g_messages;
    g_messages = 0;
    return n;
}

} // namespace FuzzEnv
