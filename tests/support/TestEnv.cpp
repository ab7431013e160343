#include "TestEnv.h"

#include "core/CoreHooks.h"
#include "core/DateText.h"

#include "core/SharedObjects.h"
#include "core/cPlay.h"
#include "core/mCustomize.h"
#include "core/mStudio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempHome::TempHome()
    : m_oldHome(qgetenv("HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME")),
      m_oldData(qgetenv("XDG_DATA_HOME")) {
    qputenv("HOME", m_dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", ConfigHome().toUtf8());
    qputenv("XDG_DATA_HOME", DataHome().toUtf8());
}

TempHome::~TempHome() {
    auto restore = [](const char* name, const QByteArray& old) {
        // qgetenv returns an empty value for an unset variable too, so one that was set but empty
        // ends up unset.
        if (old.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, old);
    };
    restore("HOME", m_oldHome);
    restore("XDG_CONFIG_HOME", m_oldConfig);
    restore("XDG_DATA_HOME", m_oldData);
}

MessageRecorder::MessageRecorder() {
    // The handler captures this, so the destructor must clear it. A box with only an OK button
    // gets Ok; other boxes get the answer the test has chosen.
    Hooks().Message =
        ([this](const QString& text, UserMessages::Buttons buttons, UserMessages::Icon, const QString&) {
            texts.append(text);
            return buttons == UserMessages::Buttons::Ok ? UserMessages::Answer::Ok : answer;
        });
}

MessageRecorder::~MessageRecorder() {
    Hooks().Message = {};
}

void CoreTest::SetUp() {
    Hooks() = CoreHooks{}; // nothing of a test before reaches into this one
    home = std::make_unique<TempHome>();
    messages = std::make_unique<MessageRecorder>();
    CreateSharedObjects();
    mStudio::InitEdition();
}

void CoreTest::TearDown() {
    // Released while the recorder and the temporary home still exist, in case the objects use
    // either on the way out.
    ReleaseSharedObjects();
    messages.reset();
    Hooks() = CoreHooks{};
    home.reset();
}

void PlayedGamesTest::SetUp() {
    CoreTest::SetUp();
    Clock::SetNow(m_now);
    mCustomize::InitPlayers();
    gPlay->SetBoard(&board);
}

void PlayedGamesTest::TearDown() {
    gPlay->SetBoard(nullptr);
    Clock::SetNow(std::nullopt);
    CoreTest::TearDown();
}

QStringList NamesOf(const QStringList& paths) {
    QStringList names;
    for (const QString& p : paths)
        names << QFileInfo(p).fileName();
    return names;
}

// Creates missing parent folders and returns the path, so a call can stand directly where a file
// name is needed.
QString CoreTest::WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}
