#include "core/cData.h"
#include "core/mGen1.h"

#include "core/CoreHooks.h"

#include "core/ColorScheme.h"
#include "core/DateText.h"
#include "core/FileNames.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/mRegistry.h"
#include "platform/ArtProvider.h"
#include "platform/TextFile.h"
#include "platform/cFileSystem.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>

namespace {
const char* const kDeckText[] = {"Half (26 Cards)", "One (52 Cards)", "Two (104 Cards)"};
const QString kMaker = QStringLiteral("Quenmoor Technologies");

// One level below an existing folder, created when missing.
QString Level(const QString& parent, const QString& name) {
    QString path = cFileSystem::BuildPath(parent, name);
    cFileSystem::CreateFolder(path);
    return path;
}
} // namespace

void cData::InitCD(const QString& cProdName, const QString& cVersion, qint16 cStdGames,
                   const QString& cHelpFile, const QString& cExt) {
    // This name includes the version and is also a folder name in AppDir and UserGamesFolder, so a
    // different version string leads to separate folders.
    m_prodName = cProdName + ' ' + cVersion;
    m_prodNameX = cProdName;
    m_version = cVersion;
    m_stdGames = cStdGames;
    m_helpFile = cHelpFile;
    m_ext = cExt;
    // ResizeTable keeps the entries it finds, so the lists are emptied first to start with blank
    // ones.
    m_gName.clear();
    m_isOriginal.clear();
    m_deck.clear();
    ResizeTable(cStdGames);
    // Until Refresh_NewGames sets the total, GetGameID finds no game, even one already entered
    // with SetGame.
    m_totalGames = 0;
}

qint32 cData::GameCode() const {
    if (m_ext == QLatin1String("qo")) return 1;
    if (m_ext == QLatin1String("lw")) return 2;
    // Any other extension gives 0, including the empty one before InitCD.
    return 0;
}

void cData::ResizeTable(qint16 total) {
    // Ids count from 1, so 50 games need 51 entries.
    qsizetype n = qsizetype(total) + 1;
    // The loop adds blank entries when the table grows; the resize calls below cut it when it
    // shrinks. The three lists must stay equally long, because SetGame checks the id against
    // m_gName alone.
    while (m_gName.size() < n) {
        m_gName.append(QString());
        m_isOriginal.append(false);
        m_deck.append(QString());
    }
    m_gName.resize(n);
    m_isOriginal.resize(n);
    m_deck.resize(n);
}

// ---- folders ----

QString cData::MakerFolder() const {
    QString base = mGen1::AppDataFolder();
    QDir().mkpath(base);
    return Level(base, kMaker);
}

void cData::SetSesStart(const QDateTime& start) {
    m_sesStart = start;
    m_sesStartTime = DateText::ShownDateTime(start);
}

QString cData::AppDir() const {
    return Level(MakerFolder(), m_prodName);
}
QString cData::AppDirPath() const {
    return cFileSystem::BuildPath(cFileSystem::BuildPath(mGen1::AppDataFolder(), kMaker), m_prodName);
}
QString cData::FavFolder() const {
    return Level(AppDir(), QStringLiteral("Favorites"));
}
QString cData::GamesFolder() const {
    return Level(AppDir(), QStringLiteral("Custom Games"));
}
QString cData::SchemeFolder() const {
    return Level(AppDir(), QStringLiteral("Color Schemes"));
}
QString cData::PendingFolder() const {
    return Level(AppDir(), QStringLiteral("Pending List"));
}

QString cData::UserGamesFolder() const {
    QString base = mGen1::DocumentsFolder();
    QDir().mkpath(base);
    return Level(Level(base, QStringLiteral("My Games")), m_prodName);
}

QString cData::SavedFolder() const {
    return UserGamesFolder();
}
QString cData::AutoSaveFolder() const {
    return Level(UserGamesFolder(), QStringLiteral("AutoSave Files"));
}
QString cData::ProgramFolder() const {
    return QCoreApplication::applicationDirPath();
}

QString cData::DefaultSchemeFile() const {
    return cFileSystem::BuildPath(SchemeFolder(), QStringLiteral("Default Color Scheme"));
}

namespace {
// A picture that cannot be read, or a bitmap shorter than its own header says (Qt reads a
// cut-short one without complaint, showing the missing rows as black).
bool DamagedPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true;
    const QByteArray head = file.read(6);
    if (head.size() == 6 && head.startsWith("BM")) {
        const quint32 declared = quint8(head[2]) | quint32(quint8(head[3])) << 8 |
                                 quint32(quint8(head[4])) << 16 | quint32(quint8(head[5])) << 24;
        if (declared > file.size()) return true;
    }
    file.close();
    return QImageReader(path).read().isNull();
}
} // namespace

QString cData::DefaultCustImageFile() const {
    QString path = cFileSystem::BuildPath(UserGamesFolder(), QStringLiteral("CustomImage.bmp"));
    // An empty or unreadable picture (a write cut short, say) is made again; the write replaces
    // the file in one step, so a full disk leaves no empty file behind.
    if (gArtProvider && DamagedPicture(path)) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (buffer.open(QIODevice::WriteOnly) && gArtProvider->DefaultCustomImage().save(&buffer, "BMP"))
            TextFile::WriteBytes(path, bytes);
    }
    return path;
}

QString cData::UnFinFile() const {
    // With the extension "qo" the file is "Unfin.qo0".
    return cFileSystem::BuildPath(AppDir(), QLatin1String("Unfin") + IncExt());
}

void cData::CreateDefaultSchemeFile() const {
    QString path = DefaultSchemeFile();
    if (cFileSystem::FileExists(path)) return;
    ColorScheme::Default().WriteFile(path);
}

// ---- game table ----

void cData::SetGame(qint16 gid, const QString& gName, bool isOriginal, qint16 cDeck) {
    // An id outside the table is ignored, so the table must be large enough beforehand.
    if (gid < 0 || gid >= m_gName.size()) return;
    m_gName[gid] = gName;
    m_isOriginal[gid] = isOriginal;
    // A deck code outside 0 to 2 leaves the entry's deck text unchanged.
    if (cDeck >= 0 && cDeck <= 2) m_deck[gid] = QLatin1String(kDeckText[cDeck]);
}

qint16 cData::GetGameID(const QString& gName) const {
    // The search is case-sensitive and takes the first match, so a built-in game is found before a
    // created one of the same name.
    for (qint16 i = 1; i <= m_totalGames && i < m_gName.size(); ++i) {
        if (m_gName[i] == gName) return i;
    }
    return 0;
}

bool cData::GameExists(const QString& name) const {
    return GetGameID(name) != 0;
}

QString cData::GetGName(qint16 gid) const {
    return gid >= 0 && gid < m_gName.size() ? m_gName[gid] : QString();
}

bool cData::IsOriginal(const QString& mGName) const {
    // An unknown name leads to entry 0, which is kept blank, and the default covers a table that
    // is still empty. GetDeck works the same way.
    return m_isOriginal.value(GetGameID(mGName), false);
}

QString cData::GetDeck(const QString& mGName) const {
    return m_deck.value(GetGameID(mGName));
}

QStringList cData::StudioGames() const {
    QStringList result{QStringLiteral("0")};
    // Listed unless it is hidden, so "..gam" is no game called "."; a name the rule refuses
    // is still listed, so the editor can delete its file (it never loads).
    const auto isGame = [](const QString& file) {
        return file.size() > 4 && file.right(4).compare(QLatin1String(".gam"), Qt::CaseInsensitive) == 0 &&
               !file.startsWith('.');
    };
    for (const QString& file : FileNames::OwnFiles(GamesFolder(), isGame))
        result.append(file.left(file.size() - 4));
    result[0] = QString::number(result.size() - 1);
    return result;
}

void cData::Refresh_NewGames() {
    const QStringList names = StudioGames();
    const qsizetype found = names.size() - 1;
    // A folder may hold more games than there are ids: the first ones are taken.
    const qsizetype count = qMin<qsizetype>(found, kMaxGames - m_stdGames);
    if (found > count && !m_leftOutTold) {
        m_leftOutTold = true;
        UserMessages::MsgBox(QStringLiteral("The folder \"%1\" holds %2 created games; the first %3 are listed "
                                            "and %4 were left out.")
                                 .arg(GamesFolder())
                                 .arg(found)
                                 .arg(count)
                                 .arg(found - count),
                             UserMessages::Buttons::Ok, UserMessages::Icon::Exclamation);
    }
    m_totalGames = static_cast<qint16>(m_stdGames + count);
    ResizeTable(m_totalGames);
    for (qsizetype i = 1; i <= count; ++i)
        SetGame(static_cast<qint16>(m_stdGames + i), names[i], true, Two);
}

void cData::ShowRules(const QString& gName, qint16 iModal) const {
    // Without a hook the call does nothing.
    if (Hooks().ShowRules) Hooks().ShowRules(gName, iModal);
}

void cData::ShowContents() const {
    if (Hooks().ShowContents) Hooks().ShowContents();
}

// ---- mGen1 ----
