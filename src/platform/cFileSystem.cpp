#include "platform/cFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
QStringList SortedEntries(const QString& folder, QDir::Filters filters) {
    QStringList names = QDir(folder).entryList(filters | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        int c = QString::compare(a, b, Qt::CaseInsensitive);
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
