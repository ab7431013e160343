#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

// A small INI file: "[section]" lines and "name=value" lines, in the order they were added.
// Replaced whole on every write, so a failed write leaves the file, and every later read,
// exactly as before. The parsed file is kept and read again only when a stat of the file
// shows a change (or the copy is too fresh to tell), so frequent readers stay cheap and
// an edit made by hand is still seen.
class IniFile {
public:
    using Values = QList<QPair<QString, QString>>;
    using Sections = QList<QPair<QString, Values>>;

    // A missing file reads as empty; *readable becomes false for a file that is there but
    // cannot be read, which a writer must then leave alone.
    static Sections Load(const QString& path, bool* readable = nullptr);
    // A copy read at readAt of a file last changed at changedAt (ns since the epoch) is
    // trusted while the file's stat stays the same only when the change lies more than one
    // time-stamp tick before the read: a later change within that tick could leave the same
    // size and times. File systems with nanosecond times tick every few milliseconds, coarse
    // ones (whole seconds) every one or two seconds.
    static bool CopyTrusted(qint64 readAtNs, qint64 changedAtNs, bool coarseTimes);

    // While one is held (the engine holds one through every deal, move and undo), a copy
    // checked by a stat since the outermost one began is used without a new stat: one step
    // of the game reads its settings as they were when it started, with no system call after
    // the first.
    class SteadyScope {
    public:
        SteadyScope();
        ~SteadyScope();
        SteadyScope(const SteadyScope&) = delete;
        SteadyScope& operator=(const SteadyScope&) = delete;
    };

    // Moves on whenever a kept copy of any file is replaced or dropped (a write, or a read
    // that found the file changed), so a value derived from the settings can be kept until
    // then without asking the store again.
    static quint64 Revision();

    // A value derived from the settings, read again only once the revision has moved on. The
    // revision is taken before the read, so a read that itself replaced a copy (the file had
    // changed, or is too fresh to trust) leaves the value to be read again the next time.
    template <class T> class Memo {
    public:
        template <class Read> const T& Get(Read&& read) {
            const quint64 now = Revision();
            if (m_revision != now) {
                m_value = read();
                m_revision = now;
            }
            return m_value;
        }
        void Forget() { m_revision = 0; }

    private:
        quint64 m_revision = 0;
        T m_value{};
    };

    // Read-modify-write under a lock file beside the file (its name and ".lock"): the file is
    // read afresh once the lock is held, change edits what it holds, and it is saved, so a
    // value another process stored in between is kept. False, the file untouched and *error
    // set, when the lock cannot be had in time, the file is there but cannot be read, or the
    // write fails. A lock left by a process that died is taken over.
    static bool Update(const QString& path, const std::function<void(Sections&)>& change,
                       QString* error = nullptr);

    static Sections Parse(const QString& text);
    static QString Text(const Sections& sections);
    static bool Save(const QString& path, const Sections& sections, QString* error = nullptr);

    static std::optional<QString> Get(const Sections& sections, const QString& section, const QString& name);
    static void Set(Sections& sections, const QString& section, const QString& name, const QString& value);

    static QString Escape(const QString& text, bool isKey);
    static QString Unescape(const QString& text);
};
