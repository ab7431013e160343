#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The file-system object: paths, existence tests, folders, listings, move, rename, delete.
// Listings are sorted by name without regard to case, so every list built on them is stable.
class cFileSystem {
public:
    static QString BuildPath(const QString& folder, const QString& name);
    static bool FileExists(const QString& path);
    static bool FolderExists(const QString& path);
    // A plain file (links followed): never a folder, FIFO or device, which would block or not end.
    static bool IsRegularFile(const QString& path);
    // Creates one folder whose parent exists; true when it exists afterwards.
    static bool CreateFolder(const QString& path);
    static QStringList GetFiles(const QString& folder);   // names, not paths
    static QStringList GetFolders(const QString& folder); // names, not paths
    static QString GetFileName(const QString& path);
    static QString GetParentFolderName(const QString& path);
    static QDateTime DateCreated(const QString& path);
    static bool MoveFile(const QString& from, const QString& to);
    static bool DeleteFile(const QString& path);
    static bool DeleteFolder(const QString& path);
    // Renames a file or folder; false, nothing changed, when any entry is at the target
    // already (a plain rename would replace a file or an empty folder).
    static bool RenameNoReplace(const QString& from, const QString& to);
    // A file or folder its owner may not write (no owner write permission; a link is judged
    // as the link, never by what it points to). Deleting is never forced on such an entry,
    // whoever runs the program.
    static bool IsReadOnly(const QString& path);
    // Deletes the folder and all it holds without forcing anything and without following
    // a symbolic link: a link is removed as a link, a read-only file is kept (and so the
    // folders that hold it). The paths that stayed (empty: all gone).
    static QStringList DeleteTree(const QString& path);
};
