/*
 * Checks how the program presents itself to a Linux desktop: its desktop entry, its MIME package,
 * the installed files and the compiled-in icon. Small parsers read the source assets into maps,
 * and the tests compare these with each other and with fixed names, so that entry, package and
 * icon files agree. Other tests hand the same assets to the desktop's own tools or to the CMake
 * install step, working in temporary folders that vanish afterwards. The icon tests render to
 * images and count pixels.
 */
#include "platform/AppIcon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

const QString kAssets = QStringLiteral(LOOMWELL_ASSETS);
const QString kDesktopFile = kAssets + QStringLiteral("/loomwell.desktop");
const QString kMimeFile = kAssets + QStringLiteral("/loomwell-mime.xml");
const QString kIconFile = kAssets + QStringLiteral("/icons/hicolor/scalable/apps/loomwell.svg");

// The exit code stays -1 when the tool does not start, runs out of time or crashes, so a
// comparison with 0 fails in these cases too. The output holds standard output and standard error
// together.
struct ToolRun {
    int exitCode = -1;
    QString output;
};

ToolRun RunTool(const QString& program, const QStringList& args) {
    QProcess proc;
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(program, args);
    ToolRun r;
    // The wait gives up after 60 seconds and also returns false when the program could not be
    // started. The result then keeps -1 and an empty output, and the QProcess destructor ends a
    // process still running.
    if (!proc.waitForFinished(60000)) return r;
    r.exitCode = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    r.output = QString::fromUtf8(proc.readAll());
    return r;
}

// The keys of the desktop entry's main group.
QMap<QString, QString> DesktopKeys() {
    QMap<QString, QString> keys;
    QFile f(kDesktopFile);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    bool inMain = false;
    while (!f.atEnd()) {
        QString line = QString::fromUtf8(f.readLine()).trimmed();
        // Each group header sets the flag anew, so keys of a later group cannot overwrite those of
        // the main one.
        if (line.startsWith('[')) inMain = line == QLatin1String("[Desktop Entry]");
        qsizetype eq = line.indexOf('=');
        // The split is at the first equals sign, so a value may contain more of them.
        // "Exec=loomwell %f" has its sign at 4 and gives the key "Exec" and the value "loomwell
        // %f". A line without a sign (-1) or with an empty key (0) is passed over.
        if (inMain && eq > 0) keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

struct MimeType {
    QString comment;
    QStringList globs;
    QString icon;
};

// Reads the package as a stream: a mime-type element sets the current type, and the elements that
// follow fill in its entry. An unreadable file gives an empty map, which the callers' comparisons
// then catch.
QMap<QString, MimeType> MimeTypes() {
    QMap<QString, MimeType> types;
    QFile f(kMimeFile);
    if (!f.open(QIODevice::ReadOnly)) return types;
    QXmlStreamReader xml(&f);
    QString current;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        auto name = xml.name();
        if (name == QLatin1String("mime-type")) {
            current = xml.attributes().value("type").toString();
            // The bare index creates the entry, so a type without any child elements is still in
            // the map.
            types[current];
        } else if (name == QLatin1String("comment") && xml.attributes().value("xml:lang").isEmpty()) {
            // Only the comment without a language is taken; a translated one would otherwise
            // replace it. Reading the text moves the reader to the closing tag, from where the
            // loop goes on.
            types[current].comment = xml.readElementText();
        } else if (name == QLatin1String("glob")) {
            types[current].globs.append(xml.attributes().value("pattern").toString());
        } else if (name == QLatin1String("icon")) {
            types[current].icon = xml.attributes().value("name").toString();
        }
    }
    // The loop ends on a parse error as it does at the end of the document, so the error has to be
    // asked for separately.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return types;
}

TEST(DesktopEntry, PassesTheFreedesktopValidator) {
    QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The tool is optional on a build machine, so its absence skips the test and does not fail it.
    if (tool.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed (package desktop-file-utils)";
    ToolRun r = RunTool(tool, {kDesktopFile});
    EXPECT_EQ(r.exitCode, 0);
    // The validator also prints hints that do not fail it; the entry should earn none.
    EXPECT_EQ(r.output.trimmed(), QString());
}

TEST(DesktopEntry, OpensBothSavedGameTypesWithTheProgramIcon) {
    auto keys = DesktopKeys();
    EXPECT_EQ(keys.value("Name"), "Loomwell 6.0");
    EXPECT_EQ(keys.value("Exec"), "loomwell %f");
    EXPECT_EQ(keys.value("Categories"), "Game;CardGame;");
    EXPECT_EQ(keys.value("Icon"), QFileInfo(kIconFile).completeBaseName());

    // The list ends in a semicolon, and skipping empty parts drops the empty piece after it.
    // Sorting makes the order in the entry irrelevant, since the map below gives its keys in
    // sorted order.
    QStringList declared = keys.value("MimeType").split(';', Qt::SkipEmptyParts);
    declared.sort();
    QStringList defined = MimeTypes().keys();
    EXPECT_EQ(declared, defined) << "the entry must claim exactly the types the MIME package defines";
}

TEST(MimePackage, NamesTheIncompleteAndFinishedGames) {
    auto types = MimeTypes();
    ASSERT_EQ(types.size(), 2);
    QMap<QString, QString> commentByGlob;
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        ASSERT_EQ(it->globs.size(), 1);
        commentByGlob.insert(it->globs.first(), it->comment);
        // Each type its own icon, named after it, drawn by us.
        EXPECT_EQ(it->icon, QString(it.key()).replace('/', '-'));
        // The renderer is valid only when the file could be loaded, so a missing picture fails
        // here as well as a broken one.
        EXPECT_TRUE(
            QSvgRenderer(kAssets + "/icons/hicolor/scalable/mimetypes/" + it->icon + ".svg").isValid());
    }
    EXPECT_EQ(commentByGlob.value("*.lw0"), "Loomwell Incomplete Game");
    EXPECT_EQ(commentByGlob.value("*.lw1"), "Loomwell Finished Game");
}

TEST(MimePackage, CompilesIntoADatabaseThatMatchesTheExtensions) {
    QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (tool.isEmpty()) GTEST_SKIP() << "update-mime-database is not installed (package shared-mime-info)";
    QTemporaryDir dir;
    // The tool reads the packages folder below the directory it is given and writes its results
    // beside it. A temporary directory keeps the user's own database untouched.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/mime/packages"));
    ASSERT_TRUE(QFile::copy(kMimeFile, dir.path() + "/mime/packages/loomwell.xml"));
    ToolRun r = RunTool(tool, {dir.path() + "/mime"});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    // The tool only warns about a malformed package, and then leaves it out.
    EXPECT_FALSE(r.output.contains(QLatin1String("rror"))) << r.output.toStdString();

    QFile globs(dir.path() + "/mime/globs2");
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly | QIODevice::Text));
    QString text = QString::fromUtf8(globs.readAll());
    QMap<QString, QString> typeOf;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#')) continue;
        QStringList parts = line.split(':'); // weight:type:glob
        // A line such as "50:application/x-loomwell-finished:*.lw1" maps "*.lw1" to its type. More
        // than three parts are accepted, because the format allows flags after the glob.
        if (parts.size() >= 3) typeOf.insert(parts[2], parts[1]);
    }
    EXPECT_EQ(typeOf.value("*.lw0"), "application/x-loomwell-incomplete");
    EXPECT_EQ(typeOf.value("*.lw1"), "application/x-loomwell-finished");
}

TEST(DesktopInstall, PutsTheFilesWhereDesktopsLookForThem) {
    QTemporaryDir prefix;
    ToolRun r = RunTool(QStringLiteral(LOOMWELL_CMAKE),
                        {"--install", QStringLiteral(LOOMWELL_BUILD_DIR), "--prefix", prefix.path()});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    for (const char* path :
         {"/share/applications/loomwell.desktop", "/share/icons/hicolor/scalable/apps/loomwell.svg",
          "/share/icons/hicolor/scalable/mimetypes/application-x-loomwell-finished.svg",
          "/share/icons/hicolor/scalable/mimetypes/application-x-loomwell-incomplete.svg",
          "/share/mime/packages/loomwell.xml", "/share/loomwell/sounds/Undo.wav",
          "/share/loomwell/help/index.html"})
        EXPECT_TRUE(QFileInfo::exists(prefix.path() + path)) << path;
    // The program's folder holds the program only.
    EXPECT_EQ(QDir(prefix.path() + "/bin").entryList(QDir::Files), QStringList{"loomwell"});
}

// Opaque pixels, and transparent ones at the corner: drawn, on no background of its own.
void ExpectDrawnIcon(const QImage& image) {
    // A fatal assertion leaves just this helper, which is enough to keep the loops and the corner
    // check away from a null image.
    ASSERT_FALSE(image.isNull());
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 200) ++opaque;
    // More than a fifth of the area must be nearly opaque. At 16 by 16 that is 256 / 5 = 51 in
    // whole numbers, so at least 52 pixels with an alpha above 200.
    EXPECT_GT(opaque, image.width() * image.height() / 5);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

TEST(AppIcon, RendersTheCompiledInCardFanAtEverySize) {
    ASSERT_TRUE(QSvgRenderer(kIconFile).isValid());
    QIcon icon = AppIcon();
    ASSERT_FALSE(icon.isNull());
    for (int side : {16, 32, 48, 256}) {
        SCOPED_TRACE(side);
        QImage image = icon.pixmap(QSize(side, side)).toImage();
        // An icon may hand out a smaller pixmap than the one asked for, so the size is checked
        // before the content.
        EXPECT_EQ(image.size(), QSize(side, side));
        ExpectDrawnIcon(image);
    }
}

TEST(AppIcon, IsBuiltOnceForEveryWindow) {
    // Equal cache keys mean that both calls returned copies sharing the same icon data.
    EXPECT_EQ(AppIcon().cacheKey(), AppIcon().cacheKey());
}

TEST(AppIcon, PictureIsRenderedAtTheDevicePixelRatio) {
    QPixmap pm = AppPicture(QSize(40, 40), 2.0);
    // The size is in device pixels: 40 logical pixels at a ratio of 2.0 make 80. Dividing by the
    // ratio again gives the 40 checked next.
    EXPECT_EQ(pm.size(), QSize(80, 80));
    EXPECT_EQ(pm.deviceIndependentSize(), QSizeF(40, 40));
    ExpectDrawnIcon(pm.toImage());
}

} // namespace
