#include "core/FileNames.h"

#include "platform/cFileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace FileNames {

bool PassesNameRule(const QString& name) {
    if (name.isEmpty()) return false;
    for (QChar c : name) {
        if (QStringLiteral("\\/:*?\"<>|").contains(c)) return false;
    }
    return true;
}

bool IsSafeFileName(const QString& name) {
    if (!PassesNameRule(name)) return false;
    if (name == QLatin1String(".") || name == QLatin1String("..")) return false;
    // The limit is in bytes, not characters: 128 two-byte letters make 256 and are refused.
    if (name.toUtf8().size() > 255) return false;
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control) return false;
    }
    return true;
}

QString SafeFileName(const QString& proposed) {
    QString name;
    name.reserve(proposed.size());
    for (QChar c : proposed) {
        const bool refused = !PassesNameRule(QString(c)) || c.category() == QChar::Other_Control;
        name += refused ? QChar('_') : c;
    }
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("_");
    if (name.toUtf8().size() <= 255) return name;
    const qsizetype dot = name.lastIndexOf('.');
    // An ending counts only if it has at most 16 characters with its dot and something stands
    // before it; otherwise the whole name may be shortened.
    const QString ending = dot > 0 && name.size() - dot <= 16 ? name.mid(dot) : QString();
    QString stem = name.left(name.size() - ending.size());
    // Both halves of a surrogate pair go together, so no half character is left at the cut.
    while (!stem.isEmpty() && (stem + ending).toUtf8().size() > 255)
        stem.chop(stem.size() > 1 && stem.back().isLowSurrogate() ? 2 : 1);
    return stem + ending;
}

bool IsGameFileName(const QString& name) {
    return IsSafeFileName(name) && !name.startsWith('.');
}

bool IsValidGameName(const QString& name) {
    // Its file is the name and ".gam", which must still fit one file-name component.
    if (!IsGameFileName(name) || (name + QLatin1String(".gam")).toUtf8().size() > 255) return false;
    if (name.front().isSpace() || name.back().isSpace()) return false;
    return !name.contains(',');
}

bool IsInsideFolder(const QString& folder, const QString& path) {
    QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added slash keeps "/a/bc" from passing as inside "/a/b". The folder itself is not
    // inside.
    return target.startsWith(base + '/') && target.size() > base.size() + 1;
}

QString FirstFreePath(const QString& folder, const QString& stem, const QString& extension,
                      const std::function<QString(qint64 i)>& suffix, QString* error) {
    // The suffix must differ for each i, since the loop ends only at a free or a refused name.
    for (qint64 i = 0;; ++i) {
        const QString name = stem + suffix(i) + extension;
        const QString path = folder.endsWith('/') ? folder + name : folder + '/' + name;
        if (!IsSafeFileName(name) || !IsInsideFolder(folder, path)) {
            if (error) *error = QStringLiteral("\"%1\" cannot be used as a file name.").arg(name);
            return QString();
        }
        const QFileInfo fi(path);
        // exists() follows a link and is false for a dangling one, hence the second test.
        if (!fi.exists() && !fi.isSymLink()) return path;
    }
}

bool IsSaveLeftover(const QString& name, const std::function<bool(const QString&)>& fileExists) {
    constexpr qsizetype kRandom = 6;
    if (name.size() <= kRandom + 1 || name[name.size() - kRandom - 1] != '.') return false;
    for (qsizetype i = name.size() - kRandom; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return fileExists(name.left(name.size() - kRandom - 1));
}

bool HiddenBesideLeftoverForm(const QString& folder, const QString& name) {
    const QStringList names = cFileSystem::GetFiles(folder);
    const QSet<QString> present(names.begin(), names.end());
    if (IsSaveLeftover(name, [&present](const QString& n) { return present.contains(n); })) return true;
    for (const QString& other : names)
        if (IsSaveLeftover(other, [&name](const QString& n) { return n == name; })) return true;
    return false;
}

QStringList OwnFiles(const QString& folder, const std::function<bool(const QString&)>& isOwn) {
    const QStringList names = cFileSystem::GetFiles(folder);
    const QSet<QString> present(names.begin(), names.end());
    const auto exists = [&present](const QString& name) { return present.contains(name); };
    QStringList own;
    for (const QString& name : names)
        if (isOwn(name) && !IsSaveLeftover(name, exists)) own << name;
    return own;
}

} // namespace FileNames
