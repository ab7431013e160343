#pragma once

#include "core/HeadlessBoard.h"
#include "core/UserMessages.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Points HOME and the XDG folders at a fresh temporary folder, so no test touches the
// user's files, and puts them back afterwards.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString Path() const { return m_dir.path(); }
    QString ConfigHome() const { return m_dir.path() + "/config"; }
    QString DataHome() const { return m_dir.path() + "/data"; }
    QString Documents() const { return m_dir.path() + "/Documents"; }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldConfig, m_oldData;
};

// Records every message box and answers questions with `answer`.
struct MessageRecorder {
    MessageRecorder();
    ~MessageRecorder();
    QStringList texts;
    UserMessages::Answer answer = UserMessages::Answer::No;
};

// The file names of paths, in their order.
QStringList NamesOf(const QStringList& paths);

// A temporary home with the shared objects created and the edition filled in.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file (bytes as given) and returns its path.
    static QString WriteFile(const QString& path, const QByteArray& bytes);

    std::unique_ptr<TempHome> home;
    std::unique_ptr<MessageRecorder> messages;
};

// CoreTest with the players read, the clock stopped at a set time and the table on a
// headless board: what a test of played and logged games starts from.
class PlayedGamesTest : public CoreTest {
protected:
    explicit PlayedGamesTest(const QDateTime& now) : m_now(now) {}
    void SetUp() override;
    void TearDown() override;

    HeadlessBoard board;

private:
    QDateTime m_now;
};
