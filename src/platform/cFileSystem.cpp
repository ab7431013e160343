#include "platform/cFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QStringList SortedEntries(const QString& folder, QDir::Filters filters) {
    // Hidden entries are included, and a folder that cannot be read gives an empty list.
    QStringList names = QDir(folder).entryList(filters | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        int c = QString::compare(a, b, Qt::CaseInsensitive);
        // Names equal but for case, such as "Game" and "game", are ordered by exact comparison, so
        // their order does not depend on the disk.
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}
} // namespace

QString cFileSystem::BuildPath(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    if (folder.endsWith('/')) return folder + name;
    return folder + '/' + name;
}

// Also true for a FIFO or device, unlike IsRegularFile; a link whose target is gone counts as
// missing.
bool cFileSystem::FileExists(const QString& path) {
    QFileInfo fi(path);
    return !path.isEmpty() && fi.exists() && !fi.isDir();
}

bool cFileSystem::FolderExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool cFileSystem::IsRegularFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool cFileSystem::CreateFolder(const QString& path) {
    if (FolderExists(path)) return true;
    return QDir().mkdir(path);
}

QStringList cFileSystem::GetFiles(const QString& folder) {
    return SortedEntries(folder, QDir::Files);
}

QStringList cFileSystem::GetFolders(const QString& folder) {
    return SortedEntries(folder, QDir::Dirs);
}

QString cFileSystem::GetFileName(const QString& path) {
    return QFileInfo(path).fileName();
}

QString cFileSystem::GetParentFolderName(const QString& path) {
    return QFileInfo(path).absolutePath();
}

QDateTime cFileSystem::DateCreated(const QString& path) {
    QFileInfo fi(path);
    QDateTime born = fi.birthTime();
    // Not every file system records a birth time; the last change stands in for it.
    return born.isValid() ? born : fi.lastModified();
}

bool cFileSystem::MoveFile(const QString& from, const QString& to) {
    return QFile::rename(from, to);
}

bool cFileSystem::DeleteFile(const QString& path) {
    return QFile::remove(path);
}

bool cFileSystem::DeleteFolder(const QString& path) {
    return QDir().rmdir(path);
}

bool cFileSystem::RenameNoReplace(const QString& from, const QString& to) {
    const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return true;
    // These two codes mean that the flag or the call is not supported. Any other, such as EEXIST
    // for a taken target, is final.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: the check and the rename are then two steps.
    struct stat st;
    // lstat sees a dangling link as an entry too, and only ENOENT shows that the name is free.
    if (::lstat(b.constData(), &st) == 0 || errno != ENOENT) return false;
    return ::rename(a.constData(), b.constData()) == 0;
}

bool cFileSystem::IsReadOnly(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISLNK(st.st_mode) &&
           (st.st_mode & S_IWUSR) == 0;
}

QStringList cFileSystem::DeleteTree(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0) return errno == ENOENT ? QStringList() : QStringList{path};
    if (!S_ISDIR(st.st_mode)) {
        if (!S_ISLNK(st.st_mode) && (st.st_mode & S_IWUSR) == 0) return {path};
        return ::unlink(name.constData()) == 0 ? QStringList() : QStringList{path};
    }
    QStringList kept;
    const QStringList entries = QDir(path).entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& entry : entries)
        kept += DeleteTree(BuildPath(path, entry));
    if (kept.isEmpty() && ::rmdir(name.constData()) != 0) kept << path;
    return kept;
}
