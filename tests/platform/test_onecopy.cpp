#include "platform/OneCopy.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

// What the running copy answers a later start, the later start played by a bare socket.
TEST(OneCopy, TakesOnlyAWholeMessageWhileItListens) {
    struct Case {
        const char* what;
        QByteArray sent;
        bool stopFirst; // the copy stops listening between the connection and the message
        bool taken;
        bool confirmed = true; // the later start goes on once answered
    } cases[] = {
        {"a path", QByteArray("/home/u/Spider-42.lw0") + '\0', false, true},
        {"an empty command line", QByteArray(1, '\0'), false, true},
        {"more than a message may hold", QByteArray(OneCopy::kMaxMessage + 1, 'x'), false, false},
        {"a path sent once the copy is ending", QByteArray("/home/u/Spider-42.lw0") + '\0', true, false},
        {"an answer the later start never confirms", QByteArray("/home/u/Spider-42.lw0") + '\0', false, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString lock = dir.path() + "/Running.lock";
        OneCopy first(lock);
        QString why;
        ASSERT_EQ(first.Begin(QString(), 1000, &why), OneCopy::Start::First) << why.toStdString();
        QStringList received;
        first.Received = [&received](const QString& line) { received << line; };

        QLocalSocket later;
        later.connectToServer(OneCopy::ServerName(lock));
        ASSERT_TRUE(later.waitForConnected(2000));
        QTest::qWait(50); // the connection is taken
        if (c.stopFirst) first.StopListening();
        later.write(c.sent);
        QByteArray answer;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                answer += later.readAll();
                return answer.contains('\n') || later.state() == QLocalSocket::UnconnectedState;
            },
            3000))
            << "neither an answer nor a closed connection";
        EXPECT_EQ(answer, c.taken ? QByteArray(OneCopy::kAnswer) : QByteArray());
        if (c.taken && c.confirmed) {
            later.write(OneCopy::kConfirm);
            later.flush();
        }
        QTest::qWait(100); // what was confirmed is handed on
        const QByteArray path = c.sent.left(c.sent.indexOf('\0'));
        EXPECT_EQ(received, c.taken && c.confirmed ? QStringList{QString::fromUtf8(path)} : QStringList());
    }
}

TEST(OneCopy, ALockThatCannotBeMadeLetsTheCopyRunAndSaysWhy) {
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/blocker"); // a file where the lock's folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    OneCopy copy(blocker.fileName() + "/Running.lock");
    QString why;
    EXPECT_EQ(copy.Begin(QString(), 500, &why), OneCopy::Start::Unguarded);
    EXPECT_TRUE(why.contains("cannot be made")) << why.toStdString();
}
