#include "core/mPlayers.h"

#include "core/FileNames.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/mRegistry.h"
#include "platform/cFileSystem.h"
#include "platform/cRegistry.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

using UserMessages::Buttons;
using UserMessages::Icon;
using UserMessages::MsgBox;

namespace mCustomize {

QIcon PlayerIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 90, 160));
    p.drawEllipse(QRectF(5, 1, 6, 6));
    p.drawRoundedRect(QRectF(2, 8, 12, 7), 3, 3);
    return QIcon(pm);
}

namespace {
const QString kFirstPlayer = QStringLiteral("Player1");

qint16 FindPlayer(const QString& name) {
    for (qint16 s = 1; s <= kMaxPlayers; ++s) {
        if (GetPlayer(s) == name) return s;
    }
    return 0;
}

bool Refuse(const QString& text, Icon icon = Icon::Critical) {
    MsgBox(text, Buttons::Ok, icon);
    return false;
}

bool StoreFailed() {
    return Refuse(QStringLiteral("The player list could not be stored: ") +
                  gRegistry->LastError().Description);
}
} // namespace

qint16 GetPlayerCount() {
    qint16 count = 0;
    for (qint16 s = 1; s <= kMaxPlayers; ++s) {
        if (!GetPlayer(s).isEmpty()) ++count;
    }
    return count;
}

QString GetPlayer(qint16 slot) {
    if (slot < 1 || slot > kMaxPlayers) return QString();
    return mRegistry::GetRegString(RegKeys::Players, QString::number(slot), QString());
}

bool SetPlayer(qint16 slot, const QString& name, bool makeCurrent) {
    if (slot < 1 || slot > kMaxPlayers) return false;
    if (!mRegistry::SaveRegString(RegKeys::Players, QString::number(slot), name)) return false;
    return !makeCurrent || SetCurPlayer(name);
}

QString GetCurPlayer() {
    return mRegistry::GetRegString(RegKeys::Players, RegKeys::CurPlayer, QString());
}

bool SetCurPlayer(const QString& name) {
    return mRegistry::SaveRegString(RegKeys::Players, RegKeys::CurPlayer, name);
}

QStringList GetPlayerNames() {
    QStringList names;
    qint16 count = GetPlayerCount();
    for (qint16 s = 1; s <= count; ++s)
        names.append(GetPlayer(s));
    return names;
}

void InitPlayers() {
    // Slots edited by hand may have gaps; every reader walks 1..GetPlayerCount, so close them.
    QStringList names;
    for (qint16 s = 1; s <= kMaxPlayers; ++s) {
        QString name = GetPlayer(s);
        if (!name.isEmpty()) names.append(name);
    }
    for (qint16 s = 1; s <= kMaxPlayers; ++s) {
        QString want = s <= names.size() ? names[s - 1] : QString();
        if (GetPlayer(s) != want) SetPlayer(s, want, false);
    }
    if (names.isEmpty()) {
        SetPlayer(1, kFirstPlayer, true);
        return;
    }
    // Scores are written for the current player, so it must be one of the players.
    if (!names.contains(GetCurPlayer())) SetCurPlayer(names.first());
}

QString PlayerScoreFile(const QString& player) {
    if (!gData || !FileNames::IsSafeFileName(player)) return QString();
    QString appDir = gData->AppDir();
    QString path = appDir + player + QLatin1String(".sre");
    QString makerFolder = QFileInfo(appDir).path();
    if (!FileNames::IsSafeFileName(QFileInfo(path).fileName()) ||
        !FileNames::IsInsideFolder(makerFolder, path))
        return QString();
    return path;
}

QString CheckNewPlayerName(const QString& name) {
    if (name.isEmpty()) return QStringLiteral("Please Enter a Valid Name");
    if (FindPlayer(name) != 0) return QStringLiteral("Player Exists !");
    if (name.size() > kMaxPlayerNameLength)
        return QStringLiteral("A player name can have at most %1 characters.").arg(kMaxPlayerNameLength);
    if (PlayerScoreFile(name).isEmpty())
        return QStringLiteral("A player name becomes part of a file name, so it cannot contain any of the "
                              "characters \\ / : * ? \" < > | or a control character, and cannot be \".\" "
                              "or \"..\".");
    return QString();
}

bool AddPlayer(const QString& name) {
    if (GetPlayerCount() >= kMaxPlayers)
        return Refuse(QStringLiteral("Maximum 20 Players Only!"), Icon::Information);
    if (QString problem = CheckNewPlayerName(name); !problem.isEmpty()) return Refuse(problem);
    qint16 slot = FindPlayer(QString());
    if (slot == 0) return Refuse(QStringLiteral("Maximum 20 Players Only!"), Icon::Information);
    return SetPlayer(slot, name, false) || StoreFailed();
}

bool RenamePlayer(const QString& oldName, const QString& newName) {
    if (QString problem = CheckNewPlayerName(newName); !problem.isEmpty()) return Refuse(problem);
    qint16 slot = oldName.isEmpty() ? 0 : FindPlayer(oldName);
    if (slot == 0) return Refuse(QStringLiteral("The player \"%1\" no longer exists.").arg(oldName));

    // The file goes first: when it cannot follow, the player keeps the old name and its scores.
    QString oldFile = PlayerScoreFile(oldName);
    QString newFile = PlayerScoreFile(newName);
    bool moved = false;
    if (!oldFile.isEmpty() && cFileSystem::FileExists(oldFile)) {
        if (cFileSystem::FileExists(newFile))
            return Refuse(
                QStringLiteral("A score log file named \"%1\" already exists, so the player cannot be "
                               "renamed to \"%2\".")
                    .arg(cFileSystem::GetFileName(newFile), newName));
        if (!cFileSystem::MoveFile(oldFile, newFile))
            return Refuse(QStringLiteral("The score log file \"%1\" could not be renamed.")
                              .arg(cFileSystem::GetFileName(oldFile)));
        moved = true;
    }

    bool wasCurrent = GetCurPlayer() == oldName;
    if (!SetPlayer(slot, newName, false) || (wasCurrent && !SetCurPlayer(newName))) {
        StoreFailed();
        SetPlayer(slot, oldName, false);
        if (moved) cFileSystem::MoveFile(newFile, oldFile);
        return false;
    }
    return true;
}

bool DeletePlayer(const QString& name) {
    if (name == GetCurPlayer()) return Refuse(QStringLiteral("The current player cannot be deleted."));
    qint16 slot = FindPlayer(name);
    if (slot == 0 || name.isEmpty()) return false;
    if (!SetPlayer(slot, QString(), false)) return StoreFailed();
    CompactPlayers();
    // The exact path, never a pattern: only this player's file goes.
    QString file = PlayerScoreFile(name);
    if (!file.isEmpty() && cFileSystem::FileExists(file) && !cFileSystem::DeleteFile(file))
        Refuse(QStringLiteral("The score log file \"%1\" could not be deleted.")
                   .arg(cFileSystem::GetFileName(file)));
    return true;
}

void CompactPlayers() {
    for (qint16 s = 1; s <= kMaxPlayers; ++s) {
        if (!GetPlayer(s).isEmpty()) continue;
        QString next = GetPlayer(qint16(s + 1));
        if (next.isEmpty()) continue;
        SetPlayer(s, next, false);
        SetPlayer(qint16(s + 1), QString(), false);
    }
}

} // namespace mCustomize
