#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QSaveFile;

// Whole text files. Written as UTF-8 with CR LF line ends (the writers put the CR LF);
// a file that is not valid UTF-8 is read as Windows-1252 so files from the old code page open.
namespace TextFile {

// Well above the largest file the program writes (a saved game at the move-list limit is
// about 4.3 MB), so a huge or endless file is refused instead of exhausting memory.
inline constexpr qint64 kMaxReadBytes = 16 * 1024 * 1024;

QString Decode(const QByteArray& bytes);

// Reads a whole regular file (links followed) of at most kMaxReadBytes; false with *error
// set for anything else. A FIFO or device is never waited on.
bool ReadBytes(const QString& path, QByteArray* bytes, QString* error = nullptr);
// ReadBytes, decoded.
bool Read(const QString& path, QString* content, QString* error = nullptr);

// The first maxLines lines of a regular file, at most maxBytes of it: a reader that needs
// only a file's head never pays for the rest, and a FIFO, device or folder is refused.
bool ReadHead(const QString& path, int maxLines, qint64 maxBytes, QString* content, QString* error = nullptr);

// Replaces the file in one step (QSaveFile): on failure, a full disk included, the old file
// is left as it was.
bool Write(const QString& path, const QString& content, QString* error = nullptr);
// The same for bytes as they are (a file of another program, edited in place).
bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// A file written in pieces and put in place in one step, as Write does, for a text too large
// to be built whole first. Nothing is replaced unless Commit succeeds.
class Writer {
public:
    explicit Writer(const QString& path);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool Open(QString* error = nullptr);
    // Kept in a buffer and written a block at a time; a failure shows at Commit.
    void Put(const QString& text);
    void PutBytes(const QByteArray& bytes);
    bool Commit(QString* error = nullptr);

private:
    bool Drain();

    std::unique_ptr<QSaveFile> m_file;
    QByteArray m_buffer;
    bool m_failed = false;
};

// Adds to the end of the file, written through at once (the score log). An append that
// fails, a full disk included, takes back what it wrote: the file is left as it was.
bool Append(const QString& path, const QString& content, QString* error = nullptr);

} // namespace TextFile
