#include "platform/WavFile.h"

#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WavFile {

namespace {

// Closes the file however the check ends.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

bool ReadAt(int fd, qint64 at, char* to, qint64 bytes) {
    return ::pread(fd, to, size_t(bytes), off_t(at)) == ssize_t(bytes);
}

Checked Refused(const char* why) {
    return {std::nullopt, QLatin1String(why)};
}

} // namespace

std::optional<qint64> Header::Milliseconds() const {
    if (ByteRate == 0) return std::nullopt;
    return DataBytes * 1000 / ByteRate;
}

Checked Check(const QString& path, qint64 maxBytes) {
    if (path.isEmpty()) return Refused("no file named");
    // Opened without waiting, so a pipe put in the file's place cannot hold the game up; what
    // was opened is what is judged.
    const Fd file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat st;
    if (file.fd < 0) return Refused(errno == ENOENT ? "no such file" : "cannot be read");
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return Refused("not a regular file");
    const qint64 size = st.st_size;
    if (size > maxBytes) return Refused("larger than a sound may be");

    char riff[12];
    if (size < 12 || !ReadAt(file.fd, 0, riff, 12) || memcmp(riff, "RIFF", 4) != 0 ||
        memcmp(riff + 8, "WAVE", 4) != 0)
        return Refused("not a WAVE file");
    const qint64 end = 8 + qint64(qFromLittleEndian<quint32>(riff + 4));
    if (end > size) return Refused("its header claims more than the file holds");

    Header header;
    bool format = false;
    // Chunks follow one another to the RIFF's end; a file of a few MiB has a handful of them.
    for (qint64 at = 12, chunks = 0; at + 8 <= end && chunks < 1024; ++chunks) {
        char chunk[8];
        if (!ReadAt(file.fd, at, chunk, 8)) return Refused("cannot be read");
        const qint64 bytes = qFromLittleEndian<quint32>(chunk + 4);
        if (at + 8 + bytes > end) return Refused("its header claims more than the file holds");
        if (memcmp(chunk, "fmt ", 4) == 0) {
            char fmt[16];
            if (bytes < 16 || !ReadAt(file.fd, at + 8, fmt, 16)) return Refused("its format is damaged");
            header.ByteRate = qFromLittleEndian<quint32>(fmt + 8);
            format = true;
        } else if (memcmp(chunk, "data", 4) == 0) {
            if (!format) return Refused("its sound comes before its format");
            header.DataBytes = bytes;
            return {header, QString()};
        }
        at += 8 + bytes + (bytes & 1);
    }
    return Refused("it holds no sound");
}

} // namespace WavFile
