#include "customise/mReg.h"

#include "core/SharedObjects.h"
#include "core/cData.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace mReg {
namespace {

const QString kFinishedType = QStringLiteral("application/x-loomwell-finished");
const QString kIncompleteType = QStringLiteral("application/x-loomwell-incomplete");
const QByteArray kDefaultGroup = "[Default Applications]";
// No file of the association, ours or another program's, is read past this.
constexpr qint64 kMaxRead = 1 << 20;
constexpr int kToolTimeoutMs = 5000;

QString DataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
QString ConfigHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// The whole of a regular file no larger than kMaxRead; nothing for anything else.
std::optional<QByteArray> ReadSmallFile(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.isFile()) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = f.read(kMaxRead + 1);
    if (bytes.size() > kMaxRead || f.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

QByteArray Resource(const QString& name) {
    QFile f(QStringLiteral(":/association/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The saved-game type a class key names: "<ProdNameX>.Finished" and the like.
QString TypeOfClass(const QString& classKey) {
    const QString prod = gData->ProdNameX();
    if (classKey.compare(prod + QStringLiteral(".Finished"), Qt::CaseInsensitive) == 0) return kFinishedType;
    if (classKey.compare(prod + QStringLiteral(".Incomplete"), Qt::CaseInsensitive) == 0)
        return kIncompleteType;
    return QString();
}

// The desktop ids of a list value such as "a.desktop; b.desktop;".
QStringList Ids(const QByteArray& value) {
    QStringList ids;
    for (const QString& id : QString::fromUtf8(value).split(';'))
        if (!id.trimmed().isEmpty()) ids.append(id.trimmed());
    return ids;
}

// The value of key in the [Default Applications] group of a mimeapps.list, split into ids.
QStringList DefaultIds(const QByteArray& file, const QString& type) {
    bool inGroup = false;
    for (const QByteArray& raw : file.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inGroup = line == kDefaultGroup;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inGroup || eq <= 0 || QString::fromUtf8(line.left(eq).trimmed()) != type) continue;
        return Ids(line.mid(eq + 1));
    }
    return {};
}

// The installed desktop entry of an id, or "".
QString DesktopFile(const QString& id) {
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QString path = dir + '/' + id;
        if (QFileInfo(path).isFile()) return path;
    }
    return QString();
}

// The mimeapps.list files, most important first: each config folder, then each
// applications folder, the current desktops' own lists before the common one.
QStringList MimeAppsLists() {
    QStringList desktops;
    for (const QString& d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':', Qt::SkipEmptyParts))
        desktops.append(d.toLower());
    QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    dirs += QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    QStringList files;
    for (const QString& dir : dirs) {
        for (const QString& d : desktops)
            files.append(dir + '/' + d + QStringLiteral("-mimeapps.list"));
        files.append(dir + QStringLiteral("/mimeapps.list"));
    }
    return files;
}

// The desktop id that opens the type: the first installed one of the first list naming it.
QString DefaultApp(const QString& type) {
    for (const QString& list : MimeAppsLists()) {
        const auto bytes = ReadSmallFile(list);
        if (!bytes) continue;
        for (const QString& id : DefaultIds(*bytes, type))
            if (!DesktopFile(id).isEmpty()) return id;
    }
    return QString();
}

// The value of a key of the [Desktop Entry] group, as written.
QString DesktopValue(const QString& file, const QByteArray& key) {
    const auto bytes = ReadSmallFile(file);
    if (!bytes) return QString();
    bool inMain = false;
    for (const QByteArray& raw : bytes->split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) inMain = line == "[Desktop Entry]";
        const qsizetype eq = line.indexOf('=');
        if (inMain && eq > 0 && line.left(eq).trimmed() == key)
            return QString::fromUtf8(line.mid(eq + 1).trimmed());
    }
    return QString();
}

// A desktop entry's string value: backslash and the control characters it allows escaped.
QString StringValue(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '\\')
            out += QStringLiteral("\\\\");
        else if (c == '\t')
            out += QStringLiteral("\\t");
        else if (c == ' ' && i == 0)
            out += QStringLiteral("\\s"); // a reader trims blanks after "="
        else
            out += c;
    }
    return out;
}

// A path the entry can carry so that every desktop starts it: no line break or other
// control character but a tab, no "%" (the rules escape it as "%%", which some desktops
// refuse), and the name of a real file in the system's encoding (no undecodable bytes).
bool WritablePath(const QString& path) {
    if (path.isEmpty() || path.contains(QChar::ReplacementCharacter) || path.contains('%')) return false;
    for (QChar c : path)
        if (c.unicode() < 0x20 && c != '\t') return false;
    return QFile::decodeName(QFile::encodeName(path)) == path;
}

// A path as a message can show it on one line: control characters as "\xNN".
QString Shown(const QString& path) {
    QString out;
    for (QChar c : path)
        out += c.unicode() < 0x20 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    return out;
}

enum class Slot { Absent, Ours, Installed, Blocked };

// Whether a file of the association may be written: absent or written by us. An installed
// file (no marker) is kept, and so is anything that is not a regular file in its place (a
// folder, a pipe, a dangling link), which blocks the association.
Slot Inspect(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.exists() && !fi.isSymLink()) return Slot::Absent;
    const auto bytes = ReadSmallFile(path);
    if (!bytes) return Slot::Blocked;
    return bytes->contains(kMarker) ? Slot::Ours : Slot::Installed;
}

// The file's bytes with the marker as a comment after the XML declaration.
QByteArray MarkedXml(QByteArray xml) {
    const QByteArray comment = QByteArray("<!-- ") + kMarker + " -->\n";
    const qsizetype end = xml.startsWith("<?xml") ? xml.indexOf("?>") : -1;
    if (end < 0) return comment + xml;
    qsizetype at = end + 2;
    if (at < xml.size() && xml[at] == '\n') ++at;
    return xml.insert(at, comment);
}

QByteArray DesktopEntry(const QString& exec, const QString& programPath) {
    QByteArray out = QByteArray("# ") + kMarker + "; delete it to undo.\n";
    for (const QByteArray& line : Resource(QStringLiteral("loomwell.desktop")).split('\n')) {
        if (line.isEmpty()) continue;
        if (line.startsWith("Exec=")) {
            out += "Exec=" + exec.toUtf8() + '\n';
            out += "TryExec=" + StringValue(programPath).toUtf8() + '\n';
        } else if (line.startsWith("Name=")) {
            out += "Name=" + StringValue(gData->ProdName()).toUtf8() + '\n';
        } else if (!line.startsWith("TryExec=")) {
            out += line + '\n';
        }
    }
    return out;
}

bool WriteOne(const QString& path, const QByteArray& bytes) {
    const Slot slot = Inspect(path);
    if (slot == Slot::Installed) return true; // it already does the job
    if (slot == Slot::Blocked) return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    return TextFile::WriteBytes(path, bytes);
}

// Our id as the default of each saved-game type that has none in the [Default Applications]
// group (a key missing or empty); a default the user chose stays first. Every other line is
// kept as it was, and the lines added end as the file's own lines do (CR LF or LF).
QByteArray WithOurDefaults(const QByteArray& file) {
    QList<QByteArray> lines = file.split('\n');
    const bool endsWithBreak = file.isEmpty() || file.endsWith('\n');
    if (endsWithBreak) lines.removeLast();
    const qsizetype firstBreak = file.indexOf('\n');
    const QByteArray cr = firstBreak > 0 && file[firstBreak - 1] == '\r' ? "\r" : "";
    const QString types[] = {kIncompleteType, kFinishedType};
    auto entry = [](const QString& type) { return (type + '=' + QLatin1String(kDesktopId) + ';').toUtf8(); };

    qsizetype group = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == kDefaultGroup) {
            group = i;
            break;
        }
    if (group < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) {
            if (!endsWithBreak) lines.last() += cr; // the last line gets the break it lacked
            lines.append(cr);
        }
        lines.append(kDefaultGroup + cr);
        for (const QString& type : types)
            lines.append(entry(type) + cr);
    } else {
        qsizetype last = group; // the group's last line that is not blank
        qsizetype end = group + 1;
        bool seen[2] = {false, false};
        for (; end < lines.size() && !lines[end].trimmed().startsWith('['); ++end) {
            const QByteArray line = lines[end].trimmed();
            if (!line.isEmpty()) last = end;
            const qsizetype eq = line.indexOf('=');
            if (eq <= 0 || line.startsWith('#')) continue;
            const QString key = QString::fromUtf8(line.left(eq).trimmed());
            for (int t = 0; t < 2; ++t) {
                if (key != types[t]) continue;
                seen[t] = true;
                if (!Ids(line.mid(eq + 1)).isEmpty()) continue; // the user's own default
                const QByteArray lineCr = lines[end].endsWith('\r') ? "\r" : "";
                lines[end] = entry(types[t]) + lineCr;
            }
        }
        if (last == lines.size() - 1 && !endsWithBreak) lines[last] += cr; // it gets a line after it
        for (int t = 1; t >= 0; --t)
            if (!seen[t]) lines.insert(last + 1, entry(types[t]) + cr);
    }
    return lines.join('\n') + '\n';
}

bool SetOurDefaults() {
    const QString path = ConfigHome() + QStringLiteral("/mimeapps.list");
    QByteArray current;
    const QFileInfo fi(path);
    if (fi.exists() || fi.isSymLink()) {
        // What cannot be read whole is never rewritten: its other entries would be lost.
        const auto bytes = ReadSmallFile(path);
        if (!bytes) return false;
        current = *bytes;
    }
    const QByteArray edited = WithOurDefaults(current);
    if (edited == current) return true;
    if (!QDir().mkpath(fi.absolutePath())) return false;
    return TextFile::WriteBytes(path, edited);
}

// A desktop's cache tool on one folder, when installed; a failure is left to the next start.
void RunTool(const QString& name, const QString& folder) {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) return;
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, {folder});
    if (!p.waitForStarted(kToolTimeoutMs)) return;
    if (!p.waitForFinished(kToolTimeoutMs)) {
        p.kill();
        p.waitForFinished(kToolTimeoutMs);
    }
}

} // namespace

QString GetClassValue(const QString& key) {
    QMimeDatabase db;
    if (key.startsWith('.')) {
        const QMimeType type = db.mimeTypeForFile(QStringLiteral("x") + key, QMimeDatabase::MatchExtension);
        return type.isValid() && !type.isDefault() ? type.name() : QString();
    }
    const qsizetype sub = key.indexOf('\\');
    const QString typeName = TypeOfClass(sub < 0 ? key : key.left(sub));
    if (typeName.isEmpty()) return QString();
    const QMimeType type = db.mimeTypeForName(typeName);
    if (!type.isValid()) return QString();
    const QString rest = sub < 0 ? QString() : key.mid(sub + 1).toLower();
    if (rest.isEmpty()) return type.comment();
    if (rest == QLatin1String("defaulticon")) return type.iconName();
    if (rest == QLatin1String("shell\\open\\command")) {
        const QString id = DefaultApp(typeName);
        return id.isEmpty() ? QString() : DesktopValue(DesktopFile(id), "Exec");
    }
    return QString();
}

bool IsDefault() {
    return DefaultApp(kIncompleteType) == QLatin1String(kDesktopId) &&
           DefaultApp(kFinishedType) == QLatin1String(kDesktopId);
}

std::optional<QString> ExecValue(const QString& programPath) {
    if (!WritablePath(programPath)) return std::nullopt;
    // Quoted as one argument, then escaped as a string value; a path with '%' is never written.
    QString quoted = QStringLiteral("\"");
    for (QChar c : programPath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return StringValue(quoted) + QStringLiteral(" %f");
}

bool AssociateFileTypes() {
    return AssociateFileTypes(QCoreApplication::applicationFilePath());
}

bool AssociateFileTypes(const QString& programPath) {
    const auto exec = ExecValue(programPath);
    if (!exec) {
        static bool told = false;
        if (!told) {
            told = true;
            std::fprintf(stderr,
                         "%s: the saved-game files are not associated with the program: its path \"%s\" holds a "
                         "character a desktop entry cannot carry safely (%%, a line break or another control "
                         "character).\n",
                         qPrintable(gData->ProdName()), qPrintable(Shown(programPath)));
        }
        return false;
    }
    const QString data = DataHome();
    const QString icons = data + QStringLiteral("/icons/hicolor/scalable/");
    const QString finishedIcon = QStringLiteral("mimetypes/application-x-loomwell-finished.svg");
    const QString incompleteIcon = QStringLiteral("mimetypes/application-x-loomwell-incomplete.svg");
    const QString appIcon = QStringLiteral("apps/loomwell.svg");
    const QString resIcons = QStringLiteral("icons/hicolor/scalable/");

    bool ok = WriteOne(data + QStringLiteral("/mime/packages/loomwell.xml"),
                       MarkedXml(Resource(QStringLiteral("loomwell-mime.xml"))));
    for (const QString& icon : {finishedIcon, incompleteIcon, appIcon})
        ok = WriteOne(icons + icon, MarkedXml(Resource(resIcons + icon))) && ok;
    ok = WriteOne(data + QStringLiteral("/applications/") + QLatin1String(kDesktopId),
                  DesktopEntry(*exec, programPath)) &&
         ok;
    ok = SetOurDefaults() && ok;

    RunTool(QStringLiteral("update-mime-database"), data + QStringLiteral("/mime"));
    RunTool(QStringLiteral("update-desktop-database"), data + QStringLiteral("/applications"));
    return ok;
}

void AssociateWhenMissing() {
    if (!GetClassValue(gData->IncExt()).isEmpty() && !GetClassValue(gData->FinExt()).isEmpty()) return;
    AssociateFileTypes();
}

} // namespace mReg
