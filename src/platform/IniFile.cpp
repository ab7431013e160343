#include "platform/IniFile.h"

#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <sys/stat.h>
#include <time.h>

namespace {
QString Hex(QChar c) {
    return QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
}
bool IsHexDigit(QChar c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
} // namespace

QString IniFile::Escape(const QString& text, bool isKey) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        bool edge = (i == 0 || i == text.size() - 1) && (c == ' ' || c == '\t');
        bool special = c == '%' || c == '\r' || c == '\n' || c.unicode() < 0x20 ||
                       (isKey && (c == '=' || c == '[' || c == ']' || c == ';' || c == '#'));
        out += edge || special ? Hex(c) : QString(c);
    }
    return out;
}

QString IniFile::Unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only "%" and two hex digits decode; anything else stays the text it was.
        if (text[i] == '%' && i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2])) {
            out += QChar(char16_t(text.mid(i + 1, 2).toUShort(nullptr, 16)));
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

namespace {
// Only the blanks the writer escapes at a value's ends are trimmed (and the CR of a CR LF),
// so a value with any other space at its ends reads back as it was written.
bool IsIniBlank(QChar c) {
    return c == ' ' || c == '\t' || c == '\r';
}

QString TrimBlanks(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && IsIniBlank(text[begin]))
        ++begin;
    while (end > begin && IsIniBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}
} // namespace

IniFile::Sections IniFile::Parse(const QString& text) {
    Sections sections;
    Values* current = nullptr;
    for (QString line : text.split('\n')) {
        line = TrimBlanks(line);
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            sections.append({Unescape(line.mid(1, line.size() - 2)), {}});
            current = &sections.back().second;
            continue;
        }
        qsizetype eq = line.indexOf('=');
        if (eq < 0) continue;
        if (!current) {
            sections.append({QString(), {}});
            current = &sections.back().second;
        }
        current->append({Unescape(TrimBlanks(line.left(eq))), Unescape(TrimBlanks(line.mid(eq + 1)))});
    }
    return sections;
}

namespace {
// What a stat tells of the file: a parsed copy stays good while all of it is unchanged.
struct Signature {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    mode_t mode = 0;
    off_t size = 0;
    qint64 mtimeNs = 0, ctimeNs = 0;
    bool coarse = false; // the file system keeps whole seconds
    bool operator==(const Signature& o) const {
        return exists == o.exists && dev == o.dev && ino == o.ino && mode == o.mode && size == o.size &&
               mtimeNs == o.mtimeNs && ctimeNs == o.ctimeNs;
    }
};

qint64 Ns(const timespec& t) {
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

Signature StatFile(const QString& path) {
    Signature sig;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return sig;
    sig.exists = true;
    sig.dev = st.st_dev;
    sig.ino = st.st_ino;
    sig.mode = st.st_mode;
    sig.size = st.st_size;
    sig.mtimeNs = Ns(st.st_mtim);
    sig.ctimeNs = Ns(st.st_ctim);
    sig.coarse = st.st_mtim.tv_nsec == 0 && st.st_ctim.tv_nsec == 0;
    return sig;
}

qint64 NowNs() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return Ns(t);
}

// The steady scopes held, and which outermost one is under way.
int g_steadyDepth = 0;
quint64 g_steadyRound = 0;

struct CachedFile {
    Signature sig;
    // The steady round in which the stat last matched (0: none).
    quint64 checkedIn = 0;
    qint64 readAtNs = 0;
    IniFile::Sections sections;
    bool readable = true;
};

quint64 g_revision = 1;

QHash<QString, CachedFile>& Cache() {
    static QHash<QString, CachedFile> cache;
    return cache;
}

bool Trusted(const CachedFile& c) {
    return !c.sig.exists ||
           IniFile::CopyTrusted(c.readAtNs, qMax(c.sig.mtimeNs, c.sig.ctimeNs), c.sig.coarse);
}

IniFile::Sections ReadFile(const QString& path, bool* readable) {
    *readable = true;
    QByteArray bytes;
    if (!TextFile::ReadBytes(path, &bytes)) {
        // Only a file that is not there at all reads as empty and may be written.
        *readable = !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
        return {};
    }
    // A hand edit in the old code page still reads back as the characters that were typed.
    return IniFile::Parse(TextFile::Decode(bytes));
}
} // namespace

bool IniFile::CopyTrusted(qint64 readAtNs, qint64 changedAtNs, bool coarseTimes) {
    const qint64 tick = coarseTimes ? qint64(2000000000) : qint64(100000000);
    return readAtNs - changedAtNs > tick;
}

IniFile::SteadyScope::SteadyScope() {
    if (g_steadyDepth++ == 0) ++g_steadyRound;
}

IniFile::SteadyScope::~SteadyScope() {
    --g_steadyDepth;
}

quint64 IniFile::Revision() {
    return g_revision;
}

IniFile::Sections IniFile::Load(const QString& path, bool* readable) {
    auto it = Cache().find(path);
    if (g_steadyDepth > 0 && it != Cache().end() && it->checkedIn == g_steadyRound) {
        if (readable) *readable = it->readable;
        return it->sections;
    }
    const Signature before = StatFile(path);
    if (it != Cache().end() && it->sig == before && Trusted(*it)) {
        if (g_steadyDepth > 0) it->checkedIn = g_steadyRound;
        if (readable) *readable = it->readable;
        return it->sections;
    }
    CachedFile file;
    file.readAtNs = NowNs();
    file.sections = ReadFile(path, &file.readable);
    if (readable) *readable = file.readable;
    file.sig = StatFile(path);
    if (g_steadyDepth > 0) file.checkedIn = g_steadyRound;
    ++g_revision;
    // Changed while it was read: keep nothing, so the next read looks again.
    if (file.sig == before)
        Cache().insert(path, file);
    else
        Cache().remove(path);
    return file.sections;
}

QString IniFile::Text(const Sections& sections) {
    QString text;
    for (const auto& [name, values] : sections) {
        if (!text.isEmpty()) text += QLatin1String("\n");
        text += '[' + Escape(name, true) + QLatin1String("]\n");
        for (const auto& [key, value] : values)
            text += Escape(key, true) + '=' + Escape(value, false) + '\n';
    }
    return text;
}

bool IniFile::Save(const QString& path, const Sections& sections, QString* error) {
    const qint64 writtenAt = NowNs();
    if (!TextFile::Write(path, Text(sections), error)) return false;
    // What was written is what the file holds; the stat taken now is what it holds it with.
    CachedFile file;
    file.readAtNs = writtenAt;
    file.sections = sections;
    file.sig = StatFile(path);
    ++g_revision;
    Cache().insert(path, file);
    return true;
}

bool IniFile::Update(const QString& path, const std::function<void(Sections&)>& change, QString* error) {
    // A lock whose process has ended is stale at once; a live holder keeps its lock however
    // old it is, so a writer that cannot get it within kWaitMs gives up and says so.
    constexpr int kStaleMs = 10000;
    constexpr int kWaitMs = 5000;
    QLockFile lock(path + QLatin1String(".lock"));
    lock.setStaleLockTime(kStaleMs);
    // Tried again every few milliseconds: QLockFile's own wait sleeps longer each time and
    // can lose every round to writers that keep coming.
    const QDeadlineTimer deadline(kWaitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) {
            if (error)
                *error = lock.error() == QLockFile::LockFailedError
                             ? QStringLiteral("another program keeps the settings locked")
                             : QStringLiteral("the lock file beside the settings cannot be made");
            return false;
        }
        QThread::msleep(2 + QRandomGenerator::global()->bounded(8u));
    }
    // Never the kept copy: another process may have written within its time-stamp tick.
    bool readable = true;
    Sections sections = ReadFile(path, &readable);
    if (!readable) {
        if (error) *error = QStringLiteral("the settings file cannot be read");
        return false; // writing now would drop every other setting
    }
    change(sections);
    return Save(path, sections, error);
}

std::optional<QString> IniFile::Get(const Sections& sections, const QString& section, const QString& name) {
    for (const auto& [sname, values] : sections) {
        if (sname != section) continue;
        for (const auto& [key, value] : values) {
            if (key == name) return value;
        }
    }
    return std::nullopt;
}

void IniFile::Set(Sections& sections, const QString& section, const QString& name, const QString& value) {
    for (auto& [sname, values] : sections) {
        if (sname != section) continue;
        for (auto& [key, old] : values) {
            if (key == name) {
                old = value;
                return;
            }
        }
        values.append({name, value});
        return;
    }
    sections.append({section, {{name, value}}});
}
