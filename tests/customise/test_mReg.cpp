#include "CustomiseTest.h"
#include "DesktopExec.h"

#include "customise/mReg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

const QString kAssets = QStringLiteral(LOOMWELL_ASSETS);
// The exact text expected when the list starts out empty or missing; the types stand in the order
// in which they are added.
const QByteArray kOurDefaults = "[Default Applications]\n"
                                "application/x-loomwell-incomplete=loomwell.desktop;\n"
                                "application/x-loomwell-finished=loomwell.desktop;\n";

// A file that cannot be opened reads as empty, just like an empty one. A check that something is
// absent from a file therefore needs another check that the file exists.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What fn writes to the standard error stream.
QByteArray CaptureStderr(const std::function<void()>& fn) {
    std::fflush(stderr);
    const int saved = ::dup(2);
    char name[] = "/tmp/loomwell-stderr-XXXXXX";
    const int fd = ::mkstemp(name);
    ::dup2(fd, 2);
    fn();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(fd);
    QByteArray out = Read(name);
    ::unlink(name);
    return out;
}

// Builds a package in which glob number i belongs to the type application/x-other-i, so {"*.lw0",
// "*.lw1"} gives .lw1 the type x-other-1. The globs are inserted unescaped and must not contain
// characters that are special in XML.
QByteArray OtherPackage(const QStringList& globs) {
    QByteArray xml = "<?xml version=\"1.0\"?>\n"
                     "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (qsizetype i = 0; i < globs.size(); ++i)
        xml += "<mime-type type=\"application/x-other-" + QByteArray::number(i) +
               "\"><comment>Other</comment><glob pattern=\"" + globs[i].toUtf8() + "\"/></mime-type>\n";
    return xml + "</mime-info>\n";
}

// A home whose system folders lie inside it too, so neither the machine's file types nor
// its default applications take part.
class AssociationTest : public CustomiseTest {
protected:
    void SetUp() override {
        CustomiseTest::SetUp();
        // Saved before anything is overwritten. qgetenv gives an empty value for an unset variable
        // as well as for an empty one, so TearDown leaves both unset.
        for (const char* name : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP"})
            saved.append({name, qgetenv(name)});
        qputenv("XDG_DATA_DIRS", Sys().toUtf8());
        qputenv("XDG_CONFIG_DIRS", (home->Path() + "/etc").toUtf8());
        // Without a desktop name no desktop-specific list of defaults applies; the one test that
        // needs such a list sets the name itself.
        qunsetenv("XDG_CURRENT_DESKTOP");
        // Qt looks at the MIME folders again only five seconds after it last did, so a
        // case run after another in the same process waits to see its own folders.
        if (lastMimeUse.isValid() && lastMimeUse.elapsed() < 5200)
            QThread::msleep(5200 - lastMimeUse.elapsed());
    }
    void TearDown() override {
        // Restarted when a case ends, so the wait in SetUp counts from the last possible look at
        // the folders. If 1200 ms have passed by then, the next case sleeps for 4000 ms.
        lastMimeUse.start();
        for (const auto& [name, value] : saved) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        CustomiseTest::TearDown();
    }

    QString Sys() const { return home->Path() + "/sys"; }
    QString Data() const { return home->DataHome(); }
    QString MimeApps() const { return home->ConfigHome() + "/mimeapps.list"; }
    QString Entry() const { return Data() + "/applications/loomwell.desktop"; }
    // Every file the association writes under the data folder.
    QStringList DataFiles() const {
        // The order is relied on by index: 0 is the package, 1 and 2 the finished and incomplete
        // file icons, 3 the program icon and 4 the desktop entry. A new file inserted in the
        // middle would shift what the tests pick.
        return {Data() + "/mime/packages/loomwell.xml",
                Data() + "/icons/hicolor/scalable/mimetypes/application-x-loomwell-finished.svg",
                Data() + "/icons/hicolor/scalable/mimetypes/application-x-loomwell-incomplete.svg",
                Data() + "/icons/hicolor/scalable/apps/loomwell.svg", Entry()};
    }
    void ExpectNothingWritten() {
        for (const QString& f : DataFiles())
            EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
        // Checked separately because this list lies under the config folder and not the data
        // folder.
        EXPECT_FALSE(QFileInfo::exists(MimeApps()));
    }
    // The value of a key of the written desktop entry, as it stands in the file.
    QString EntryValue(const QByteArray& key) {
        // The equals sign is part of the match, so asking for "Name" does not find a translated
        // "Name[de]" line. The first match wins, and escapes in the value are left for SplitExec
        // to undo.
        for (const QByteArray& line : Read(Entry()).split('\n'))
            if (line.startsWith(key + '=')) return QString::fromUtf8(line.mid(key.size() + 1));
        return QString();
    }

    // Static because GoogleTest builds a new fixture object for each test. It is invalid until the
    // first TearDown, so the first case does not wait.
    static inline QElapsedTimer lastMimeUse;
    QList<std::pair<const char*, QByteArray>> saved;
};

} // namespace

TEST_F(AssociationTest, FirstStartWritesTheMarkedFilesAndMakesTheProgramTheDefault) {
    EXPECT_EQ(mReg::GetClassValue(".lw0"), "");
    EXPECT_FALSE(mReg::IsDefault());
    mReg::AssociateWhenMissing();
    for (const QString& f : DataFiles()) {
        SCOPED_TRACE(f.toStdString());
        EXPECT_TRUE(Read(f).contains(mReg::kMarker));
    }
    // Three cells of 128 pixels side by side; the icons are drawn at x = 0, 128 and 256.
    QImage sheet(3 * 128, 128, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int x = 0;
    // Entries 1 to 3 of the list are the icons.
    for (const QString& icon : DataFiles().mid(1, 3)) {
        QSvgRenderer svg(icon);
        EXPECT_TRUE(svg.isValid()) << icon.toStdString();
        svg.render(&painter, QRectF(x, 0, 128, 128));
        x += 128;
    }
    painter.end();
    if (const char* dir = std::getenv("LOOMWELL_SHOTS")) sheet.save(QString(dir) + "/file-icons.png");
    EXPECT_EQ(Read(MimeApps()), kOurDefaults);
    EXPECT_TRUE(mReg::IsDefault());

    const QString program = QCoreApplication::applicationFilePath();
    // Splitting the command has to give back the program and the file as two whole arguments,
    // whatever quoting was used in between.
    EXPECT_EQ(SplitExec(EntryValue("Exec"), "/g.lw0"), (QStringList{program, "/g.lw0"}));
    EXPECT_EQ(EntryValue("TryExec"), program);
    EXPECT_EQ(EntryValue("Name"), "Loomwell 6.0");
    EXPECT_EQ(EntryValue("MimeType"), "application/x-loomwell-incomplete;application/x-loomwell-finished;");
}

TEST_F(AssociationTest, WrittenFilesPassTheDesktopTools) {
    ASSERT_TRUE(mReg::AssociateFileTypes("/opt/My \"Games\"/$x`y`\\z 100/loom well"));
    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validate.isEmpty()) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(validate, {Entry()});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(p.readAll().trimmed(), QByteArray());
    }
    // The association runs the MIME tool itself when it is there.
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        const QByteArray globs = Read(Data() + "/mime/globs2");
        EXPECT_TRUE(globs.contains(":application/x-loomwell-incomplete:*.lw0")) << globs.constData();
        EXPECT_TRUE(globs.contains(":application/x-loomwell-finished:*.lw1")) << globs.constData();
    }
    if (validate.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
}

TEST_F(AssociationTest, ClassKeysReadTheInstalledTypesAndTheirDefaultEntry) {
    // As a package installs the program.
    ASSERT_TRUE(QDir().mkpath(Sys() + "/mime/packages"));
    ASSERT_TRUE(QFile::copy(kAssets + "/loomwell-mime.xml", Sys() + "/mime/packages/loomwell.xml"));
    ASSERT_TRUE(QDir().mkpath(Sys() + "/applications"));
    ASSERT_TRUE(QFile::copy(kAssets + "/loomwell.desktop", Sys() + "/applications/loomwell.desktop"));
    WriteFile(home->Path() + "/etc/mimeapps.list", kOurDefaults);

    // The first nine keys have a value. The last three must give an empty one: an unknown
    // extension, an unknown class name, and a known class followed by an incomplete path.
    const std::pair<const char*, const char*> cases[] = {
        {".lw0", "application/x-loomwell-incomplete"},
        {".lw1", "application/x-loomwell-finished"},
        {"Loomwell.Finished", "Loomwell Finished Game"},
        {"Loomwell.Incomplete", "Loomwell Incomplete Game"},
        {"Loomwell.Finished\\shell\\open\\command", "loomwell %f"},
        {"Loomwell.Incomplete\\shell\\open\\command", "loomwell %f"},
        {"Loomwell.Finished\\DefaultIcon", "application-x-loomwell-finished"},
        {"Loomwell.Incomplete\\DefaultIcon", "application-x-loomwell-incomplete"},
        {".lw2", ""},
        {"Other.Finished", ""},
        {"Loomwell.Finished\\shell", ""},
    };
    for (const auto& [key, value] : cases)
        EXPECT_EQ(mReg::GetClassValue(key), value) << key;
    // The user's own list does not exist here, so the answer has to come from the system folders.
    EXPECT_TRUE(mReg::IsDefault());
    mReg::AssociateWhenMissing();
    ExpectNothingWritten();
}

TEST_F(AssociationTest, BothTypesClaimedByAnotherProgramWritesNothing) {
    // Both extensions are taken, which is what keeps the first-start association from writing;
    // with just one taken it writes everything, as the next test shows.
    WriteFile(Sys() + "/mime/packages/other.xml", OtherPackage({"*.lw0", "*.lw1"}));
    EXPECT_EQ(mReg::GetClassValue(".lw1"), "application/x-other-1");
    mReg::AssociateWhenMissing();
    ExpectNothingWritten();
}

TEST_F(AssociationTest, OneTypeClaimedWritesBoth) {
    WriteFile(Sys() + "/mime/packages/other.xml", OtherPackage({"*.lw1"}));
    mReg::AssociateWhenMissing();
    // Also makes the check for "weight" below meaningful, since a missing package would read as
    // empty and pass it.
    for (const QString& f : DataFiles())
        EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();
    EXPECT_EQ(Read(MimeApps()), kOurDefaults);
    // The other program's glob keeps its weight: ours is written at the default.
    EXPECT_FALSE(Read(Data() + "/mime/packages/loomwell.xml").contains("weight"));
}

TEST_F(AssociationTest, ExecValueQuotesThePathSoItSplitsBackExactly) {
    const QString paths[] = {
        "/usr/games/loomwell",   "/home/a b/My Games/loomwell",   "/opt/\"quoted\"/loomwell",
        "/opt/$HOME/loomwell",   "/opt/`date`/loomwell",          "/opt/back\\slash/loomwell",
        "/opt/it's;&|<>~*?#()/loomwell", "/opt/tab\there/loomwell", "/opt/ünïcödé/loomwell",
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const auto exec = mReg::ExecValue(path);
        ASSERT_TRUE(exec.has_value());
        EXPECT_EQ(SplitExec(*exec, "/s/a b.lw0"), (QStringList{path, "/s/a b.lw0"})) << exec->toStdString();
    }
    // Written into the entry as it is.
    ASSERT_TRUE(mReg::AssociateFileTypes(paths[5]));
    EXPECT_EQ(SplitExec(EntryValue("Exec"), "/x"), (QStringList{paths[5], "/x"}));
}

TEST_F(AssociationTest, APathTheEntryCannotCarryWritesNothingAndIsToldOnce) {
    const QString paths[] = {
        "/opt/100%/loomwell",
        "/opt/field%fcode/loomwell",
        "/opt/new\nline/loomwell",
        "/opt/carriage\rreturn/loomwell",
        "/opt/bell\a/loomwell",
        QStringLiteral("/opt/not-utf8-") + QChar(QChar::ReplacementCharacter) + "/loomwell",
        "",
    };
    const QByteArray told = CaptureStderr([&] {
        for (const QString& path : paths) {
            SCOPED_TRACE(path.toStdString());
            EXPECT_FALSE(mReg::ExecValue(path).has_value());
            EXPECT_FALSE(mReg::AssociateFileTypes(path));
            ExpectNothingWritten();
        }
    });
    EXPECT_EQ(told.count("not associated"), 1) << told.constData();
    EXPECT_TRUE(told.contains("Loomwell 6.0: the saved-game files are not associated with the program: its path "
                              "\"/opt/100%/loomwell\""))
        << told.constData();
}

TEST_F(AssociationTest, InstalledFilesAreKeptAndOurOwnAreRenewed) {
    // As `cmake --install --prefix ~/.local` leaves them: no marker.
    const QByteArray installedEntry = Read(kAssets + "/loomwell.desktop");
    WriteFile(Entry(), installedEntry);
    // An old package that carries the marker but no types, so finding a type in it later proves
    // that it was rewritten.
    const QByteArray oldOwnPackage = QByteArray("<!-- ") + mReg::kMarker + " -->\n<mime-info/>\n";
    WriteFile(DataFiles()[0], oldOwnPackage);

    // Keeping a file without the marker counts as success, in contrast to the folder and the link
    // in the next test.
    EXPECT_TRUE(mReg::AssociateFileTypes("/usr/games/loomwell"));
    EXPECT_EQ(Read(Entry()), installedEntry);
    const QByteArray package = Read(DataFiles()[0]);
    EXPECT_TRUE(package.contains("application/x-loomwell-finished"));
    EXPECT_TRUE(package.contains(mReg::kMarker));
    EXPECT_TRUE(Read(DataFiles()[2]).contains(mReg::kMarker));
}

TEST_F(AssociationTest, SomethingElseInAFilesPlaceIsKeptAndTheFailureReported) {
    ASSERT_TRUE(QDir().mkpath(DataFiles()[1])); // a folder where an icon belongs
    ASSERT_TRUE(QDir().mkpath(Data() + "/applications"));
    ASSERT_TRUE(QFile::link(home->Path() + "/nowhere", Entry())); // a dangling link
    EXPECT_FALSE(mReg::AssociateFileTypes("/usr/games/loomwell"));
    EXPECT_TRUE(QFileInfo(DataFiles()[1]).isDir());
    EXPECT_TRUE(QFileInfo(Entry()).isSymLink());
    // Opening the dangling link for writing would have created its target.
    EXPECT_FALSE(QFileInfo::exists(home->Path() + "/nowhere")) << "nothing written through the link";
    EXPECT_TRUE(Read(DataFiles()[2]).contains(mReg::kMarker)) << "the other files are still written";
    // The default applications are still set although two of the files could not be written.
    EXPECT_EQ(Read(MimeApps()), kOurDefaults);
}

TEST_F(AssociationTest, MimeAppsListKeepsTheUsersDefaultsAndEveryOtherLine) {
    struct Case {
        const char* name;
        QByteArray before, after;
    } cases[] = {
        {"groups, comments and other keys",
         "# my defaults\n"
         "[Added Associations]\n"
         "application/x-loomwell-finished=viewer.desktop;\n"
         "\n"
         "[Default Applications]\n"
         "text/html=browser.desktop;\n"
         "application/x-loomwell-finished = viewer.desktop;loomwell.desktop;\n"
         "x-scheme-handler/https=browser.desktop\n"
         "\n"
         "[Removed Associations]\n"
         "image/png=paint.desktop;\n",
         "# my defaults\n"
         "[Added Associations]\n"
         "application/x-loomwell-finished=viewer.desktop;\n"
         "\n"
         "[Default Applications]\n"
         "text/html=browser.desktop;\n"
         "application/x-loomwell-finished = viewer.desktop;loomwell.desktop;\n"
         "x-scheme-handler/https=browser.desktop\n"
         "application/x-loomwell-incomplete=loomwell.desktop;\n"
         "\n"
         "[Removed Associations]\n"
         "image/png=paint.desktop;\n"},
        {"a key without a default", "[Default Applications]\napplication/x-loomwell-finished= ;\n",
         "[Default Applications]\napplication/x-loomwell-finished=loomwell.desktop;\n"
         "application/x-loomwell-incomplete=loomwell.desktop;\n"},
        {"no default group and no final line break", "[Added Associations]\ntext/plain=editor.desktop;",
         "[Added Associations]\ntext/plain=editor.desktop;\n\n" + kOurDefaults},
        {"CR LF lines", "[Default Applications]\r\napplication/x-loomwell-incomplete=a.desktop;\r\n",
         "[Default Applications]\r\napplication/x-loomwell-incomplete=a.desktop;\r\n"
         "application/x-loomwell-finished=loomwell.desktop;\r\n"},
        {"CR LF lines, no default group, no final line break", "[Added Associations]\r\ntext/plain=e.desktop;",
         "[Added Associations]\r\ntext/plain=e.desktop;\r\n\r\n[Default Applications]\r\n"
         "application/x-loomwell-incomplete=loomwell.desktop;\r\n"
         "application/x-loomwell-finished=loomwell.desktop;\r\n"},
        {"CR LF lines, the group last, no final line break", "[Default Applications]\r\ntext/html=b.desktop;",
         "[Default Applications]\r\ntext/html=b.desktop;\r\n"
         "application/x-loomwell-incomplete=loomwell.desktop;\r\n"
         "application/x-loomwell-finished=loomwell.desktop;\r\n"},
        {"already ours", kOurDefaults, kOurDefaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(MimeApps(), c.before);
        EXPECT_TRUE(mReg::AssociateFileTypes("/usr/games/loomwell"));
        EXPECT_EQ(Read(MimeApps()).toStdString(), c.after.toStdString());
    }
}

TEST_F(AssociationTest, AMimeAppsListThatCannotBeReadWholeIsNeverRewritten) {
    // The last case is (1 << 20) + 1 = 1048577 bytes, one more than 1 MiB, and consists of comment
    // characters, so its size is the only unusual thing about it.
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"a folder", [](const QString& p) { QDir().mkpath(p); }},
        {"a pipe", [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }},
        {"a huge file", [](const QString& p) { WriteFile(p, QByteArray((1 << 20) + 1, '#')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two steps, because one removes a folder and the other a pipe or a plain file; whichever
        // does not fit the leftover of the last round does nothing.
        QDir(MimeApps()).removeRecursively();
        QFile::remove(MimeApps());
        c.make(MimeApps());
        const QFileInfo before(MimeApps());
        ASSERT_TRUE(before.exists());
        EXPECT_FALSE(mReg::AssociateFileTypes("/usr/games/loomwell"));
        // A new object is needed, since QFileInfo keeps what it has once read.
        const QFileInfo after(MimeApps());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.size(), before.size());
        // The time would also give away a rewrite that left the same size.
        EXPECT_EQ(after.lastModified(), before.lastModified());
        EXPECT_FALSE(mReg::IsDefault());
    }
}

TEST_F(AssociationTest, TheDesktopsOwnListComesFirstAndNamesOnlyInstalledEntries) {
    // The variable holds names separated by colons; the first one in lower case gives the file
    // name test-mimeapps.list.
    qputenv("XDG_CURRENT_DESKTOP", "Test:Other");
    WriteFile(home->ConfigHome() + "/test-mimeapps.list",
              "[Default Applications]\n"
              "application/x-loomwell-incomplete=viewer.desktop;\n"
              "application/x-loomwell-finished=viewer.desktop;\n");
    ASSERT_TRUE(mReg::AssociateFileTypes("/usr/games/loomwell"));
    // The desktop's list is consulted first, but an entry that is not installed is passed over, so
    // the general list with our entry decides.
    EXPECT_TRUE(mReg::IsDefault()) << "viewer.desktop is not installed";
    WriteFile(Sys() + "/applications/viewer.desktop", "[Desktop Entry]\nType=Application\nName=V\nExec=v\n");
    // Only the installed entry has changed since the last check; the same lists now lead to the
    // other program.
    EXPECT_FALSE(mReg::IsDefault());
}
