/*
 * Runs TextFile and IniFile against real files in a temporary directory. The first tests cover
 * which paths may be read, how an unreadable ini file differs from an absent one, and how blanks
 * and percent escapes survive writing and parsing. The later ones are about kept copies: when Load
 * may reuse what it read before, how a SteadyScope pins it, and how Revision and Memo build on
 * that. Those tests depend on the order of writes, sleeps and reads, because file times decide
 * whether a copy still counts.
 */
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Googletest builds a new fixture for each test, so each gets its own directory, and QTemporaryDir
// removes it afterwards. Files of one test can't reach another.
class FilesTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.path() + "/" + name; }
    // Goes around IniFile::Save, so to IniFile this is an edit made by another program. WriteOnly
    // empties an existing file and fills it in place, and the QFile closes on return, so the bytes
    // are written out before the caller's next read.
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return Path(name);
    }
    QTemporaryDir dir;
};
} // namespace

TEST_F(FilesTest, OnlyBoundedRegularFilesAreRead) {
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test rather
    // than fail it.
    const QString fifo = Path("pipe.lw0");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = Path("huge.lw0");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(TextFile::kMaxReadBytes + 1)); // sparse: takes no room
    }
    // Together with the huge file this pins the limit as inclusive: exactly kMaxReadBytes is read,
    // one byte more is refused.
    const QString atLimit = Path("limit.lw0");
    {
        QFile f(atLimit);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(TextFile::kMaxReadBytes));
    }
    const QString good = Write("good.lw0", "Spider\r\n");
    ASSERT_TRUE(QFile::link(good, Path("link.lw0")));
    ASSERT_TRUE(QFile::link(Path("nowhere"), Path("dangling.lw0")));
    ASSERT_TRUE(QDir().mkpath(Path("folder.lw0")));

    struct Case {
        QString path;
        bool readable;
    } cases[] = {
        {good, true},
        {Path("link.lw0"), true},
        {atLimit, true},
        {fifo, false}, // must not block
        {"/dev/zero", false},
        {"/dev/null", false},
        {huge, false},
        {Path("folder.lw0"), false},
        {Path("dangling.lw0"), false},
        {Path("missing.lw0"), false},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that an error or text left by an earlier case can't satisfy
        // the checks of this one.
        QString content, error;
        EXPECT_EQ(TextFile::Read(c.path, &content, &error), c.readable) << qPrintable(c.path);
        if (!c.readable) {
            EXPECT_FALSE(error.isEmpty()) << qPrintable(c.path);
            EXPECT_TRUE(content.isEmpty());
        }
    }
    QString content;
    // The error argument may be left out. The text comes back with its CR LF unchanged.
    ASSERT_TRUE(TextFile::Read(Path("link.lw0"), &content));
    EXPECT_EQ(content, "Spider\r\n");
}

TEST_F(FilesTest, AnUnreadableSettingsFileIsNeverWrittenOver) {
    for (const QString& path : {Path("folder.ini"), QString("/dev/zero")}) {
        QDir().mkpath(Path("folder.ini"));
        // Set to the opposite of the expected result, so the check fails if Load leaves the flag
        // alone. The empty result by itself can't tell an unreadable file from an absent one.
        bool readable = true;
        EXPECT_TRUE(IniFile::Load(path, &readable).isEmpty());
        EXPECT_FALSE(readable) << qPrintable(path);
    }
    bool readable = false;
    IniFile::Load(Path("missing.ini"), &readable);
    EXPECT_TRUE(readable) << "a file not there yet may be made";
}

TEST_F(FilesTest, IniValuesComeBackWithEveryBlankTheyHad) {
    const QString values[] = {
        QString("Bob") + QChar(0x00A0),
        QChar(0x2003) + QString("x") + QChar(0x3000),
        QString(" two ") + QChar(0x00A0),
        "\ttab\t",
        QChar(0x00A0),
        "a%-ab%zz%4",
    };
    const QString path = Path("blanks.ini");
    for (const QString& v : values) {
        IniFile::Sections s;
        // The same text serves once as a value and once as a key, since both must keep their outer
        // blanks and percent signs.
        IniFile::Set(s, "Players", "1", v);
        IniFile::Set(s, "Players", v, "key");
        ASSERT_TRUE(IniFile::Save(path, s));
        // Checks the text form without the disk first, then through Load. Each round saves to the
        // same path, so Load must also not hand back the previous round's value.
        IniFile::Sections back = IniFile::Parse(IniFile::Text(s));
        EXPECT_EQ(IniFile::Get(back, "Players", "1"), v) << qPrintable(v);
        EXPECT_EQ(IniFile::Get(back, "Players", v), "key") << qPrintable(v);
        EXPECT_EQ(IniFile::Get(IniFile::Load(path), "Players", "1"), v) << qPrintable(v);
    }
}

// A percent sign counts as an escape only with two hex digits after it: %41 gives A and %4a gives
// J. Signs and spaces are tried because general number parsers often accept them. In %%41 the
// first percent is followed by %4, so it stays, and the rest decodes, giving %A.
TEST_F(FilesTest, EscapesThatDoNotDecodeStayAsTyped) {
    struct Case {
        const char* line;
        const char* section;
    } cases[] = {
        {"[%-a]", "%-a"}, {"[%+a]", "%+a"}, {"[% a]", "% a"}, {"[%4]", "%4"},
        {"[%g1]", "%g1"}, {"[%41]", "A"},   {"[%4a]", "J"},   {"[%%41]", "%A"},
    };
    for (const Case& c : cases) {
        IniFile::Sections s = IniFile::Parse(QString(c.line) + "\r\nk=v\r\n");
        ASSERT_EQ(s.size(), 1) << c.line;
        EXPECT_EQ(s[0].first, c.section) << c.line;
    }
    // A hand-written line keeps its outer spaces trimmed, the CR of CR LF included.
    EXPECT_EQ(IniFile::Get(IniFile::Parse("[s]\r\n  k  =  v \t\r\n"), "s", "k"), "v");
}

// Times are in nanoseconds. With fine time stamps a gap of 50 ms is too short and 150 ms is
// enough; with coarse ones 1500 ms is too short and 2500 ms is enough. A read time before the
// change, as after a clock step, is refused too.
TEST(IniCopy, TrustedOnlyWhenTheFileChangedOverATickBeforeTheRead) {
    constexpr qint64 ms = 1000000;
    struct Case {
        qint64 readAfterChange;
        bool coarse, trusted;
    } cases[] = {
        {0, false, false},        {50 * ms, false, false}, {150 * ms, false, true},
        {1500 * ms, true, false}, {2500 * ms, true, true}, {-5 * ms, false, false},
    };
    const qint64 changed = qint64(1700000000) * 1000 * ms;
    for (const Case& c : cases)
        EXPECT_EQ(IniFile::CopyTrusted(changed + c.readAfterChange, changed, c.coarse), c.trusted)
            << c.readAfterChange << " " << c.coarse;
}

TEST_F(FilesTest, AHandEditIsSeenAtOnce) {
    const QString path = Path("edit.ini");
    IniFile::Sections s;
    IniFile::Set(s, "Options", "UndoSpeed", "5");
    ASSERT_TRUE(IniFile::Save(path, s));
    ASSERT_EQ(IniFile::Get(IniFile::Load(path), "Options", "UndoSpeed"), "5");
    // Same size, same file, written straight after: a stat alone cannot tell.
    Write("edit.ini", "[Options]\nUndoSpeed=7\n");
    EXPECT_EQ(IniFile::Get(IniFile::Load(path), "Options", "UndoSpeed"), "7");
    // An older edit, the file's times set back as a copy tool might.
    Write("edit.ini", "[Options]\nUndoSpeed=8\n");
    // Sets access and modification time to the same fixed past second. The call can't set ctime,
    // which the system moves to the present.
    struct timespec old[2] = {{1000000, 0}, {1000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, 0), 0);
    EXPECT_EQ(IniFile::Get(IniFile::Load(path), "Options", "UndoSpeed"), "8");
    Write("edit.ini", "[Options]\nUndoSpeed=9\n");
    // Size and modification time now equal those of the previous read, 8 and 9 being one digit
    // each, so ctime is the only stat time left to show the edit.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, 0), 0);
    EXPECT_EQ(IniFile::Get(IniFile::Load(path), "Options", "UndoSpeed"), "9") << "ctime still moved";
    // A copy old enough to be trusted still gives way to any change its stat shows.
    Write("edit.ini", "[Options]\nUndoSpeed=10\n");
    ::usleep(250000);
    // This read comes 250 ms after the write, so its copy may be reused. The next write is one
    // byte shorter and has a new time.
    ASSERT_EQ(IniFile::Get(IniFile::Load(path), "Options", "UndoSpeed"), "10");
    Write("edit.ini", "[Options]\nUndoSpeed=3\n");
    EXPECT_EQ(IniFile::Get(IniFile::Load(path), "Options", "UndoSpeed"), "3");
    QFile::remove(path);
    EXPECT_TRUE(IniFile::Load(path).isEmpty());
}

TEST_F(FilesTest, ASteadyScopeReadsTheFileAsItWasWhenItBegan) {
    const QString path = Path("steady.ini");
    const QString other = Path("other.ini");
    IniFile::Sections s;
    IniFile::Set(s, "Options", "UndoSpeed", "5");
    ASSERT_TRUE(IniFile::Save(path, s));
    auto speed = [&](const QString& file) {
        return IniFile::Get(IniFile::Load(file), "Options", "UndoSpeed");
    };
    {
        IniFile::SteadyScope outer;
        // This read must come before the write below, as it fixes the value 5 for the rest of the
        // scope.
        EXPECT_EQ(speed(path), "5");
        Write("steady.ini", "[Options]\nUndoSpeed=7\n");
        {
            IniFile::SteadyScope inner;
            EXPECT_EQ(speed(path), "5") << "an inner scope goes on with the outer one's copy";
        }
        // The end of the inner scope must not release what the outer one holds.
        EXPECT_EQ(speed(path), "5");
        // A file first read inside the scope is read then, and a write is what the file holds.
        Write("other.ini", "[Options]\nUndoSpeed=2\n");
        EXPECT_EQ(speed(other), "2");
        IniFile::Set(s, "Options", "UndoSpeed", "6");
        ASSERT_TRUE(IniFile::Save(path, s));
        EXPECT_EQ(speed(path), "6");
        Write("steady.ini", "[Options]\nUndoSpeed=8\n");
        // Save replaced the pinned 5 with 6, and the copy stays pinned: the outside edit to 8 is
        // not seen until the scope ends.
        EXPECT_EQ(speed(path), "6");
    }
    EXPECT_EQ(speed(path), "8") << "out of the scope a change is seen at once";
    Write("steady.ini", "[Options]\nUndoSpeed=9\n");
    IniFile::SteadyScope next;
    EXPECT_EQ(speed(path), "9") << "a new scope looks at the file again";
}

TEST_F(FilesTest, TheRevisionMovesOnOnlyWhenAKeptCopyIsReplaced) {
    const QString path = Path("revision.ini");
    IniFile::Sections s;
    IniFile::Set(s, "Options", "UndoSpeed", "5");
    // Revisions are compared only for equality, so nothing here depends on how far one moves.
    quint64 before = IniFile::Revision();
    ASSERT_TRUE(IniFile::Save(path, s));
    EXPECT_NE(IniFile::Revision(), before) << "a write";
    // A copy is trusted once the file's last change lies a time-stamp tick before its read.
    ::usleep(150000);
    // This read may still replace the copy made too soon after the save, so the revision is noted
    // only after it.
    IniFile::Load(path);
    before = IniFile::Revision();
    IniFile::Load(path);
    EXPECT_EQ(IniFile::Revision(), before) << "a read of an unchanged file";
    Write("revision.ini", "[Options]\nUndoSpeed=7\n");
    IniFile::Load(path);
    EXPECT_NE(IniFile::Revision(), before) << "a read that found a change";
    before = IniFile::Revision();
    ASSERT_FALSE(IniFile::Save(dir.path(), s)) << "a folder cannot be written";
    EXPECT_EQ(IniFile::Revision(), before) << "a failed write keeps every copy";
}

// Get runs the given reader only when the kept value may be out of date. The counter shows how
// often that happens.
TEST_F(FilesTest, AMemoReadsAgainOnlyAfterTheRevisionMovedOn) {
    const QString path = Path("memo.ini");
    IniFile::Sections s;
    IniFile::Set(s, "Options", "UndoSpeed", "5");
    ASSERT_TRUE(IniFile::Save(path, s));
    int reads = 0;
    IniFile::Memo<QString> memo;
    auto speed = [&] {
        return memo.Get([&] {
            ++reads;
            return IniFile::Get(IniFile::Load(path), "Options", "UndoSpeed").value_or("");
        });
    };
    // The copy just written is too fresh to trust: each read looks again, and so does the memo.
    EXPECT_EQ(speed(), "5");
    EXPECT_EQ(speed(), "5");
    EXPECT_EQ(reads, 2);
    ::usleep(150000);
    // This read may replace the fresh copy and so move the revision, which makes the next call
    // read once more. With settled at 3, the second call brings reads to 4 and the third leaves it
    // there.
    speed();
    const int settled = reads;
    EXPECT_EQ(speed(), "5");
    EXPECT_EQ(speed(), "5");
    EXPECT_EQ(reads, settled + 1) << "once a read replaced nothing, the value is kept";
    IniFile::Set(s, "Options", "UndoSpeed", "6");
    ASSERT_TRUE(IniFile::Save(path, s));
    EXPECT_EQ(speed(), "6");
    // The revision has not moved since the last call, so the extra read can come only from Forget
    // dropping the value.
    memo.Forget();
    const int forgotten = reads;
    speed();
    EXPECT_EQ(reads, forgotten + 1);
}
