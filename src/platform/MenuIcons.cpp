/*
 * Turns a menu key into a tinted icon. The table kIcons names each key's drawing, IconSource
 * resolves that to a path, MenuIcon reads the file, and a TintedSvgEngine keeps the SVG bytes and
 * renders them when Qt asks for pixels. Row order in kIcons is what GetIconIndex, IconKeys and
 * MenuImageList share, so moving a row changes indices everywhere at once. The engine asks for the
 * palette at each request, so icons made earlier follow a later change of colours.
 */
#include "platform/MenuIcons.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <array>

// Outside any namespace, as the resource initialiser must be.
static void InitMenuIconResources() {
    // Registers the compiled-in resources by hand; when they sit in a static library, the linker
    // may otherwise leave their registration out.
    Q_INIT_RESOURCE(icons);
}

namespace {

constexpr const char* kThemeName = "Adwaita";

// Each row of kIcons fills exactly one of the two file fields. IconSource tests ownFile first and
// takes themeFile as given when ownFile is null.
struct IconEntry {
    const char* key;
    const char* themeFile; // under the theme's folder; nullptr: our own drawing
    const char* ownFile;   // in the program's resources
};

// In the image list's order.
constexpr std::array<IconEntry, 36> kIcons{{
    {"FOLDER", "scalable/places/folder-symbolic.svg", nullptr},
    {"Q1", nullptr, "card.svg"},
    {"New", "scalable/actions/document-new-symbolic.svg", nullptr},
    {"Select", nullptr, "select.svg"},
    {"Restart", "scalable/actions/view-refresh-symbolic.svg", nullptr},
    {"Open", "scalable/actions/document-open-symbolic.svg", nullptr},
    {"Save", "scalable/actions/document-save-symbolic.svg", nullptr},
    {"UndoAll", "scalable/actions/go-first-symbolic.svg", nullptr},
    {"Undo", "scalable/actions/edit-undo-symbolic.svg", nullptr},
    {"Redo", "scalable/actions/edit-redo-symbolic.svg", nullptr},
    {"RedoAll", "scalable/actions/go-last-symbolic.svg", nullptr},
    {"AutoPlay", nullptr, "autoplay.svg"},
    {"Pause", "scalable/actions/media-playback-pause-symbolic.svg", nullptr},
    {"Back", "scalable/actions/media-seek-backward-symbolic.svg", nullptr},
    {"Stop", "scalable/actions/media-playback-stop-symbolic.svg", nullptr},
    {"Forward", "scalable/actions/media-seek-forward-symbolic.svg", nullptr},
    {"MovesMan", "scalable/actions/view-list-ordered-symbolic.svg", nullptr},
    {"AddFav", "scalable/actions/star-new-symbolic.svg", nullptr},
    {"OrgFav", nullptr, "orgfav.svg"},
    {"AddPend", nullptr, "addpend.svg"},
    {"OrgPend", nullptr, "orgpend.svg"},
    {"HighScore", nullptr, "highscore.svg"},
    {"GameStat", nullptr, "gamestat.svg"},
    {"Sounds", "scalable/status/audio-volume-high-symbolic.svg", nullptr},
    {"Background", "scalable/legacy/preferences-desktop-wallpaper-symbolic.svg", nullptr},
    {"Players", "scalable/legacy/system-users-symbolic.svg", nullptr},
    {"AutoSave", nullptr, "autosave.svg"},
    {"Hot", nullptr, "hot.svg"},
    {"History", nullptr, "history.svg"},
    {"Options", "scalable/categories/preferences-system-symbolic.svg", nullptr},
    {"Rules", "scalable/legacy/accessories-dictionary-symbolic.svg", nullptr},
    {"Contents", "scalable/apps/help-contents-symbolic.svg", nullptr},
    {"Recent", "scalable/actions/document-open-recent-symbolic.svg", nullptr},
    {"Toolbar", nullptr, "toolbar.svg"},
    {"Wizard", nullptr, "wizard.svg"},
    {"Editor", "scalable/actions/document-edit-symbolic.svg", nullptr},
}};

// Also the drawing of "Q1", so without the theme the keys that rely on it all look like that one.
constexpr const char* kFallbackFile = "card.svg";

const IconEntry* FindEntry(const QString& key) {
    for (const IconEntry& e : kIcons)
        if (key == QLatin1String(e.key)) return &e;
    return nullptr;
}

QString OwnFile(const char* name) {
    return QStringLiteral(":/icons/") + QLatin1String(name);
}

// The first existing file wins, so a folder earlier in the list overrides a later one. With
// /usr/share/icons in the list, "scalable/actions/edit-undo-symbolic.svg" is tried as
// /usr/share/icons/Adwaita/scalable/actions/edit-undo-symbolic.svg. The result is empty when no
// folder has it.
QString ThemeFile(const char* relative) {
    // Qt's own search paths, and the XDG ones, which some platform plugins leave out.
    QStringList dirs = QIcon::themeSearchPaths();
    // LocateDirectory is needed because locateAll looks for plain files by default and would pass
    // over the icons folders.
    dirs += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                      QStandardPaths::LocateDirectory);
    for (const QString& dir : dirs) {
        const QString path = dir + '/' + QLatin1String(kThemeName) + '/' + QLatin1String(relative);
        if (QFileInfo::exists(path)) return path;
    }
    return QString();
}

// Draws a one-colour SVG in the palette's colour for the icon's mode, at the exact pixel
// size asked for, so the 16-pixel drawings stay on their pixel grid.
class TintedSvgEngine : public QIconEngine {
public:
    explicit TintedSvgEngine(QByteArray svg) : m_svg(std::move(svg)) {}

    // The copy shares the SVG bytes but starts with an empty cache, which fills again on demand.
    QIconEngine* clone() const override { return new TintedSvgEngine(m_svg); }
    QString key() const override { return QStringLiteral("LoomwellTintedSvg"); }
    bool isNull() override { return m_svg.isEmpty(); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The rectangle is in logical units: at a device ratio of 2, a 16x16 rectangle needs a
        // 32x32 drawing to stay sharp.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        // QSize rounds after scaling, so 16x16 at 1.25 gives 20x20. An empty size ends here,
        // before an image that could not be painted on is made.
        const QSize pixels = size * scale;
        if (pixels.isEmpty()) return QPixmap();
        const QColor colour = Colour(mode);
        // The colour is part of the key, so Disabled and Normal get separate entries and a palette
        // change misses the cache instead of showing the old tint. Opaque black at 32x32 gives
        // "32x32/4278190080".
        const QString cacheKey =
            QStringLiteral("%1x%2/%3").arg(pixels.width()).arg(pixels.height()).arg(colour.rgba());
        if (auto hit = m_cache.constFind(cacheKey); hit != m_cache.constEnd()) return *hit;

        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and any stray alpha among them would be tinted
        // below.
        image.fill(Qt::transparent);
        {
            // The braces end the painter before the image is converted to a pixmap.
            QSvgRenderer renderer(m_svg);
            QPainter p(&image);
            renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
            // SourceIn keeps the fill colour only in proportion to the alpha already there. The
            // drawing thus acts as a mask: its own colours vanish, and a half-transparent edge
            // pixel becomes the tint at half strength.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(image.rect(), colour);
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        // With the ratio set, a 32x32 pixmap made at scale 2 is laid out as 16x16.
        pixmap.setDevicePixelRatio(scale);
        m_cache.insert(cacheKey, pixmap);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(16, 16), QSize(24, 24)}; }

private:
    static QColor Colour(QIcon::Mode mode) {
        const QPalette palette = QGuiApplication::palette();
        switch (mode) {
        case QIcon::Disabled:
            return palette.color(QPalette::Disabled, QPalette::WindowText);
        case QIcon::Selected:
            return palette.color(QPalette::Active, QPalette::HighlightedText);
        // Normal and Active share the plain text colour.
        default:
            return palette.color(QPalette::Active, QPalette::WindowText);
        }
    }

    QByteArray m_svg;
    QHash<QString, QPixmap> m_cache;
};

// A file that cannot be opened and an empty one look the same to the caller; MenuIcon answers both
// with a null icon.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

namespace mMenu {

const QStringList& IconKeys() {
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays good.
    static const QStringList keys = [] {
        QStringList list;
        for (const IconEntry& e : kIcons)
            list.append(QLatin1String(e.key));
        return list;
    }();
    return keys;
}

qint16 GetIconIndex(const QString& key) {
    // The shift by one leaves 0 free for "not found": "FOLDER" gives 1 and "Q1" gives 2.
    for (std::size_t i = 0; i < kIcons.size(); ++i)
        if (key == QLatin1String(kIcons[i].key)) return static_cast<qint16>(i + 1);
    return 0;
}

QString IconSource(const QString& key) {
    const IconEntry* e = FindEntry(key);
    if (!e) return QString();
    if (e->ownFile) return OwnFile(e->ownFile);
    const QString themed = ThemeFile(e->themeFile);
    // Without the theme the set stays complete, if plainer.
    return themed.isEmpty() ? OwnFile(kFallbackFile) : themed;
}

QIcon MenuIcon(const QString& key) {
    // The comma expression runs the registration and yields true to initialise the static, so it
    // happens once, before the first ":/icons/" path is read.
    static const bool resourcesReady = (InitMenuIconResources(), true);
    Q_UNUSED(resourcesReady);

    const QString source = IconSource(key);
    if (source.isEmpty()) return QIcon();
    QByteArray svg = ReadFile(source);
    if (svg.isEmpty()) return QIcon();
    // The QIcon takes ownership of the engine and deletes it with its last copy.
    return QIcon(new TintedSvgEngine(std::move(svg)));
}

QList<QIcon> MenuImageList() {
    QList<QIcon> list;
    // A null icon is appended too; skipping it would shift the later icons away from their
    // indices.
    for (const QString& key : IconKeys())
        list.append(MenuIcon(key));
    return list;
}

} // namespace mMenu
