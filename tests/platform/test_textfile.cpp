/*
 * Checks that TextFile::ReadHead stops at a line count or a byte count, whichever comes first, and
 * that it turns down pipes, folders and missing files without touching the caller's string. Line
 * ends are kept as they stand in the file.
 */
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

class TextFileHead : public ::testing::Test {
protected:
    QString Write(const QString& name, const QByteArray& bytes) {
        QString path = dir.path() + '/' + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(TextFileHead, StopsAfterTheLinesOrTheBytesAsked) {
    const QString path = Write("a.txt", "one\r\ntwo\r\nthree\r\nfour\r\n" + QByteArray(100000, 'x'));
    struct Case {
        int lines;
        qint64 bytes;
        const char* expected;
    };
    // In the third case the first two lines take 10 of the 12 bytes, which leaves th of the next.
    // In the last the four lines take 23 of 30, so seven x follow.
    for (const Case& c :
         {Case{2, 1000, "one\r\ntwo\r\n"}, Case{1, 1000, "one\r\n"}, Case{4, 12, "one\r\ntwo\r\nth"},
          Case{100, 30, "one\r\ntwo\r\nthree\r\nfour\r\nxxxxxxx"}}) {
        QString content;
        ASSERT_TRUE(TextFile::ReadHead(path, c.lines, c.bytes, &content));
        EXPECT_EQ(content, QString::fromLatin1(c.expected)) << c.lines << " " << c.bytes;
    }
    QString shortFile;
    ASSERT_TRUE(TextFile::ReadHead(Write("b.txt", "only\r\n"), 18, 1000, &shortFile));
    EXPECT_EQ(shortFile, "only\r\n") << "a file shorter than asked is read whole";
}

TEST_F(TextFileHead, RefusesWhatIsNoRegularFile) {
    const QString fifo = dir.path() + "/pipe";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.path() + "/link";
    // The link resolves to the pipe, so looking at the link's own type is not enough.
    ASSERT_TRUE(QFile::link(fifo, link));
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/folder"));
    // Opened, a pipe with no writer would wait for ever.
    for (const QString& path : {fifo, link, dir.path() + "/folder", dir.path() + "/missing"}) {
        // A preset value shows that a refusal leaves the output alone.
        QString content = "untouched", error;
        EXPECT_FALSE(TextFile::ReadHead(path, 18, 1000, &content, &error)) << path.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(content, "untouched");
    }
}

} // namespace
