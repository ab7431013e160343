#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {
namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

QString Decode(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end count as an error, where a stateful decoder
    // would wait for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    text.clear();
    text.reserve(bytes.size());
    for (char ch : bytes) {
        // Plain char may be signed, and a byte such as 0x80 would then be negative and fail the
        // range test.
        auto b = static_cast<unsigned char>(ch);
        // Byte 0x80 takes entry 0 and becomes U+20AC. Byte 0x81 has no entry and stays U+0081, and
        // 0xE9 is outside the range and is the same as in Latin-1.
        if (b >= 0x80 && b <= 0x9F && kCp1252High[b - 0x80] != 0)
            text.append(QChar(kCp1252High[b - 0x80]));
        else
            text.append(QChar(b));
    }
    return text;
}

bool ReadBytes(const QString& path, QByteArray* bytes, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // Opened without blocking, so a FIFO with no writer cannot hold the program.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // Closes the descriptor on each return below; it is set up only after open succeeded.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks about the open descriptor, not the path, so the answer holds for the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(st.st_mode)) return fail(QStringLiteral("It is not a regular file."));
    QByteArray data;
    // Room for one byte more than allowed tells a file that is, or grew, too large, without
    // ever taking more memory than the limit.
    data.resize(qsizetype(qMin<qint64>(st.st_size, kMaxReadBytes)) + 1);
    qsizetype got = 0;
    // One read may return less than asked for, so this runs until end of file or a full buffer. A
    // 100-byte file gets a 101-byte buffer: the first read can bring 100 bytes, and the next
    // returns 0 and ends the loop.
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0) break;
        got += n;
        // A full buffer means the file is longer than fstat said, so it doubles, up to one byte
        // past the limit. A file that reports size 0 starts with 1 byte and grows to 2, 4 and so
        // on.
        if (got == data.size() && got <= kMaxReadBytes)
            data.resize(qsizetype(qMin<qint64>(qint64(got) * 2, kMaxReadBytes + 1)));
    }
    if (got > kMaxReadBytes) return fail(QStringLiteral("The file is too large."));
    data.resize(got);
    *bytes = std::move(data);
    return true;
}

bool Read(const QString& path, QString* content, QString* error) {
    QByteArray bytes;
    if (!ReadBytes(path, &bytes, error)) return false;
    *content = Decode(bytes);
    return true;
}

bool ReadHead(const QString& path, int maxLines, qint64 maxBytes, QString* content, QString* error) {
    if (!QFileInfo(path).isFile()) {
        if (error) *error = QStringLiteral("It is not a file.");
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    QByteArray bytes;
    int lines = 0;
    while (lines < maxLines && bytes.size() < maxBytes) {
        // Asks for no more than is left of maxBytes, so the total cannot pass it.
        QByteArray chunk = f.read(std::min<qint64>(4096, maxBytes - bytes.size()));
        if (f.error() != QFileDevice::NoError) {
            if (error) *error = f.errorString();
            return false;
        }
        if (chunk.isEmpty()) break;
        for (qsizetype i = 0; i < chunk.size(); ++i) {
            // Counts line ends across chunks and cuts just after the last one wanted, which also
            // ends the outer loop. With maxLines 2, "a\nb\nc" keeps "a\nb\n".
            if (chunk[i] != '\n' || ++lines < maxLines) continue;
            chunk.truncate(i + 1);
            break;
        }
        bytes += chunk;
    }
    *content = Decode(bytes);
    return true;
}

bool Write(const QString& path, const QString& content, QString* error) {
    return WriteBytes(path, content.toUtf8(), error);
}

bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error) {
    Writer w(path);
    if (!w.Open(error)) return false;
    w.PutBytes(bytes);
    return w.Commit(error);
}

namespace {
constexpr qsizetype kWriteBlock = qsizetype(1) << 16;
} // namespace

Writer::Writer(const QString& path) : m_file(std::make_unique<QSaveFile>(path)) {}

Writer::~Writer() {
    if (m_file->isOpen()) m_file->cancelWriting();
}

bool Writer::Open(QString* error) {
    if (m_file->open(QIODevice::WriteOnly)) return true;
    if (error) *error = m_file->errorString();
    return false;
}

bool Writer::Drain() {
    if (!m_failed && !m_buffer.isEmpty() && m_file->write(m_buffer) != m_buffer.size()) m_failed = true;
    m_buffer.clear();
    return !m_failed;
}

void Writer::Put(const QString& text) {
    m_buffer += text.toUtf8();
    if (m_buffer.size() >= kWriteBlock) Drain();
}

void Writer::PutBytes(const QByteArray& bytes) {
    if (m_buffer.isEmpty() && bytes.size() >= kWriteBlock) {
        if (!m_failed && m_file->write(bytes) != bytes.size()) m_failed = true;
        return;
    }
    m_buffer += bytes;
    if (m_buffer.size() >= kWriteBlock) Drain();
}

bool Writer::Commit(QString* error) {
    // QSaveFile::commit() reports success even when its own final flush failed (a full disk),
    // so the flush is done and checked here first.
    if (!Drain() || !m_file->flush() || m_file->error() != QFileDevice::NoError || !m_file->commit()) {
        if (error) *error = m_file->errorString();
        if (m_file->isOpen()) m_file->cancelWriting();
        return false;
    }
    return true;
}

bool Append(const QString& path, const QString& content, QString* error) {
    auto fail = [&](int err) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(err));
        return false;
    };
    const QByteArray name = QFile::encodeName(path);
    const bool existed = ::access(name.constData(), F_OK) == 0;
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return fail(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(errno);
    if (!S_ISREG(st.st_mode)) return fail(EINVAL);
    // Another copy appending to the same file waits, so the size taken here is where this
    // line begins and a failed line can be taken back exactly.
    ::flock(fd, LOCK_EX);
    if (::fstat(fd, &st) != 0) return fail(errno);
    const off_t before = st.st_size;
    const QByteArray bytes = content.toUtf8();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : ENOSPC;
            // The bytes that fitted would be a torn line: the file goes back to what it was.
            const bool undone = !existed && before == 0 ? ::unlink(name.constData()) == 0
                                                        : ::ftruncate(fd, before) == 0;
            fail(err);
            if (!undone && error) *error += QStringLiteral(" The part written could not be taken back.");
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace TextFile
