/*
 * Makes a real out-of-space condition by mounting a tmpfs of limited size over a folder and
 * filling it with one hidden file. The constructor either mounts or records why it could not, and
 * the destructor unmounts only what was mounted. Fill needs a successful mount, because it writes
 * until whatever file system holds the folder is full.
 */
#include "FullDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

namespace {
QString FillerPath(const QString& folder) {
    return folder + QLatin1String("/.filler");
}
} // namespace

FullDisk::FullDisk(const QString& folder, int kilobytes) : m_folder(folder) {
    QDir().mkpath(folder);
    if (::geteuid() != 0) {
        m_why = QStringLiteral("mounting a small file system needs root");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
        m_why = QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_mounted = true;
}

FullDisk::~FullDisk() {
    // A detaching unmount succeeds even while a file in the folder is still open.
    if (m_mounted) ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

void FullDisk::Fill() {
    QFile filler(FillerPath(m_folder));
    // Unbuffered, so each write reports at once whether the bytes fitted.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // The last partial block: byte by byte until not even one more fits.
    while (filler.write("x", 1) == 1) {
    }
}

void FullDisk::Free() {
    QFile::remove(FillerPath(m_folder));
}
