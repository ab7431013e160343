/*
 * Turns requests for card faces, backs, markers, backgrounds and previews into pixmaps, taken from
 * installed SVG decks or painted by ArtDraw. A typical request cleans its size and density, folds
 * an unknown number to a neutral id, builds a key and goes through Cached, which paints on a miss.
 * The deck list and the SVG renderers load on first use and stay until DropAll, which a change of
 * data folders calls. The methods ending in Done trim or empty the caches once a caller has its
 * pictures.
 */
#include "platform/ArtProvider.h"

#include "platform/ArtDraw.h"
#include "platform/RgbValue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>

namespace {
// Face decks in order of preference: clean French-suited faces with large indexes, which stay
// legible in the long overlapping columns of a two-pack game.
const char* const kFacePreference[] = {"svg-standard",     "svg-gm-paris", "svg-nicu-white",
                                       "svg-oxygen-white", "svg-dondorf",  "svg-tigullio-international"};
// Decks that name their elements like the others but are no French-suited pack.
const char* const kNotFaceDecks[] = {"svg-xskat-german", "svg-future"};

// How far a picture's blank paper reaches in from its top and its left (fractions, at most 15 %):
// read down the middle column and along the middle row of a small rendering.
QSizeF BlankMargin(QSvgRenderer& svg, const QString& element) {
    // The element is stretched over the whole sample, so the margins come out as fractions that
    // hold for any card size.
    QImage img(71, 96, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        svg.render(&p, element, QRectF(0, 0, 71, 96));
    }
    // Blank means fairly transparent, or nearly white with hardly any colour: white has lightness
    // 255 and saturation 0 and passes, a mid grey of 128 does not.
    auto blank = [&](int x, int y) {
        const QColor c = img.pixelColor(x, y);
        return c.alpha() < 200 || (c.lightness() > 232 && c.hslSaturation() < 30);
    };
    // The scan starts one pixel in, so a line along the very edge does not end it. The results
    // thus lie between 1/71 and 10/71 across and 1/96 and 14/96 down; DeckBack divides by one
    // minus twice these, which therefore stays above 0.7.
    int top = 1, left = 1;
    while (top < 14 && blank(35, top))
        ++top;
    while (left < 10 && blank(left, 48))
        ++left;
    return QSizeF(left / 71.0, top / 96.0);
}

// Cards run 1 to 52 in suits of 13. Card 15 gives v = 14, so rank index 1 and suit index 1,
// "2_heart". The number is not checked here: anything outside 1 to 52 would index past the tables.
QString FaceElement(int card) {
    static const char* const ranks[] = {"1", "2", "3",  "4",    "5",     "6",   "7",
                                        "8", "9", "10", "jack", "queen", "king"};
    static const char* const suits[] = {"spade", "heart", "club", "diamond"};
    const int v = card - 1;
    return QString::fromLatin1(ranks[v % 13]) + QLatin1Char('_') + QString::fromLatin1(suits[v / 13]);
}

// The few keys we need from a deck's index.desktop, read by hand: QSettings would split
// values at commas and mangle escapes.
QHash<QString, QString> ReadDeckIndex(const QString& path) {
    // A file that cannot be opened gives an empty map, and Decks then falls back to a file search
    // and the folder's name.
    QHash<QString, QString> keys;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    QTextStream in(&f);
    bool inDeck = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each header switches reading on or off, so keys of the same name in other groups are
            // ignored.
            inDeck = line == QLatin1String("[KDE Backdeck]");
            continue;
        }
        // The split is at the first equals sign, so a value may contain more of them. Lines
        // without one, or with nothing before it, are skipped. A translated entry such as Name[de]
        // keeps its own key and does not replace Name.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inDeck && eq > 0) keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

// One bad side discards both. The upper limit applies to each side separately, so 4096 x 1000
// becomes 2048 x 1000 and the proportions can change.
QSize CleanSize(QSize size) {
    if (size.width() <= 0 || size.height() <= 0) return ArtProvider::kCardSize;
    return size.boundedTo(QSize(2048, 2048));
}

// The same range as in ArtDraw::Paint, so the density in a cache key is the one painted with. NaN
// fails both comparisons and becomes 1.0.
qreal CleanDpr(qreal dpr) {
    return dpr > 0.0 && dpr <= 8.0 ? dpr : 1.0;
}

// A painter on a high-density pixmap works in logical pixels; width() counts device pixels.
QSizeF LogicalSize(const QPaintDevice* target) {
    const qreal dpr = target->devicePixelRatioF();
    const QSizeF pixels(target->width(), target->height());
    return dpr > 0 ? pixels / dpr : pixels;
}

// Puts the number of names in front as text, so an empty list becomes the single entry "0". The
// list is a copy; the caller's own stays as it was.
QStringList Counted(QStringList names) {
    names.prepend(QString::number(names.size()));
    return names;
}
} // namespace

// Equal keys must hash equally, so a field that the comparison of keys ignores must not be mixed
// in here.
size_t qHash(const ArtProvider::Key& k, size_t seed) {
    return qHashMulti(seed, k.kind, k.id, k.w, k.h, k.dprMilli);
}

// Defined here, where QSvgRenderer is a complete type, as deleting the owned renderers requires.
ArtProvider::ArtProvider() = default;
ArtProvider::~ArtProvider() = default;

// An empty list still counts as set: no decks are found then, and the standard folders are not
// consulted.
void ArtProvider::SetDataFolders(const QStringList& folders) {
    m_dataFolders = folders;
    DropAll();
}

void ArtProvider::UseStandardDataFolders() {
    m_dataFolders.reset();
    DropAll();
}

// Installed backs are numbered by their place in the deck list, so cached backs would show the
// wrong deck once the list changes. The tried flag must fall with the renderer, or FaceRenderer
// would go on returning null. References obtained from Decks end here.
void ArtProvider::DropAll() {
    m_lastRendered.clear();
    m_decks.reset();
    m_faceRenderer.reset();
    m_faceRendererTried = false;
    m_faceDeck.clear();
    m_backRenderer.reset();
    m_backRendererDeck = 0;
    for (Cache* c : {&m_faces, &m_backs, &m_markers, &m_background, &m_windows, &m_previews})
        c->clear();
}

const std::vector<ArtProvider::InstalledDeck>& ArtProvider::Decks() {
    if (m_decks) return *m_decks;
    // Filled before the search, so an empty result is remembered too and the folders are not read
    // again.
    m_decks.emplace();
    const QStringList folders = m_dataFolders
                                    ? *m_dataFolders
                                    : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    QSet<QString> seen; // an earlier data folder overrides a deck of the same name in a later one
    for (const QString& folder : folders) {
        const QDir root(folder + QStringLiteral("/carddecks"));
        const QStringList dirs = root.entryList({QStringLiteral("svg-*")}, QDir::Dirs | QDir::NoDotAndDotDot,
                                                QDir::Name | QDir::IgnoreCase);
        for (const QString& dir : dirs) {
            if (seen.contains(dir)) continue;
            const QDir deckDir(root.filePath(dir));
            const QHash<QString, QString> index =
                ReadDeckIndex(deckDir.filePath(QStringLiteral("index.desktop")));
            // The index entry counts only as a plain file name. If it is missing or holds a slash,
            // the first SVG file in the folder by name is taken, or an empty string if there is
            // none.
            QString svg = index.value(QStringLiteral("SVG"));
            if (svg.isEmpty() || svg.contains(QLatin1Char('/')))
                svg = deckDir
                          .entryList({QStringLiteral("*.svgz"), QStringLiteral("*.svg")}, QDir::Files,
                                     QDir::Name)
                          .value(0);
            if (svg.isEmpty() || !QFileInfo(deckDir.filePath(svg)).isFile()) continue;
            // Marked only once a picture file is found, so an incomplete folder does not hide a
            // complete one of the same name in a later data folder.
            seen.insert(dir);
            QString name = index.value(QStringLiteral("Name"));
            // Drops the "svg-" prefix: "svg-dondorf" is shown as "dondorf".
            if (name.isEmpty()) name = dir.mid(4);
            m_decks->push_back({dir, name, deckDir.filePath(svg)});
        }
    }
    // This order fixes the back numbers. Folder names are unique in the list, so they settle equal
    // display names and the result does not depend on the search order.
    std::sort(m_decks->begin(), m_decks->end(), [](const InstalledDeck& a, const InstalledDeck& b) {
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.folder < b.folder;
    });
    return *m_decks;
}

// The search runs once, even if it fails; a null result tells CardFace to use the drawn faces.
QSvgRenderer* ArtProvider::FaceRenderer() {
    if (m_faceRendererTried) return m_faceRenderer.get();
    m_faceRendererTried = true;
    // The pointers refer into the stored deck list, which further calls to Decks return unchanged.
    std::vector<const InstalledDeck*> order;
    for (const char* wanted : kFacePreference)
        for (const InstalledDeck& d : Decks())
            if (d.folder == QLatin1String(wanted)) order.push_back(&d);
    // The remaining decks follow in list order, as a fallback when no preferred one is usable.
    for (const InstalledDeck& d : Decks())
        if (std::find(order.begin(), order.end(), &d) == order.end() &&
            std::none_of(std::begin(kNotFaceDecks), std::end(kNotFaceDecks),
                         [&](const char* no) { return d.folder == QLatin1String(no); }))
            order.push_back(&d);
    for (const InstalledDeck* d : order) {
        auto renderer = std::make_unique<QSvgRenderer>(d->svgPath);
        bool complete = renderer->isValid();
        // One missing element rules the deck out, so a pack never mixes deck faces with gaps.
        for (int card = 1; complete && card <= 52; ++card)
            complete = renderer->elementExists(FaceElement(card));
        if (!complete) continue;
        m_faceRenderer = std::move(renderer);
        m_faceDeck = d->name;
        break;
    }
    return m_faceRenderer.get();
}

// On a hit make is not called, so the key must carry everything the picture depends on.
template <class Make> QPixmap ArtProvider::Cached(Cache& cache, Key key, Make&& make) {
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    // A window being resized asks for a new size at every step: keep only the size rendered
    // last besides the new one, so memory stays bounded whatever the number of steps.
    auto sameSize = [](const Key& a, const Key& b) {
        // Kind and id are left out on purpose: all pictures of one size stay or go together.
        return a.w == b.w && a.h == b.h && a.dprMilli == b.dprMilli;
    };
    auto last = m_lastRendered.constFind(&cache);
    // Rendering at 71 x 96, then 80 x 108, then 90 x 122 drops the first size at the third step
    // and keeps the other two.
    if (last != m_lastRendered.constEnd() && !sameSize(*last, key)) {
        const Key keep = *last;
        for (auto c = cache.begin(); c != cache.end();) {
            if (!sameSize(c.key(), keep) && !sameSize(c.key(), key))
                c = cache.erase(c);
            else
                ++c;
        }
    }
    // Reached on a miss only, so a hit does not change which size counts as last.
    m_lastRendered.insert(&cache, key);
    QPixmap pm = QPixmap::fromImage(make());
    cache.insert(key, pm);
    return pm;
}

// Density is compared in whole thousandths, which avoids comparing floating-point values. Erasing
// returns the next entry, so the loop advances itself only when it keeps one.
void ArtProvider::KeepOnlySize(Cache& cache, QSize lastSize, int lastDprMilli) {
    // Nothing to walk (a headless deal renders no picture); begin() would detach the hash.
    if (cache.isEmpty()) return;
    for (auto it = cache.begin(); it != cache.end();) {
        const Key& k = it.key();
        if (k.w != lastSize.width() || k.h != lastSize.height() || k.dprMilli != lastDprMilli)
            it = cache.erase(it);
        else
            ++it;
    }
}

// ---- cards ----

QPixmap ArtProvider::CardFace(int card, QSize size, qreal dpr, bool uncovered) {
    size = CleanSize(size);
    dpr = CleanDpr(dpr);
    // Any number outside 1 to 52 shares id 0, the blank face, which needs no deck and so does not
    // start the search for one.
    const int id = card >= 1 && card <= 52 ? card : 0;
    QSvgRenderer* svg = id ? FaceRenderer() : nullptr;
    // Drawn faces have the compact index of their own: one picture serves both.
    const bool whole = uncovered && svg;
    // The offset keeps the untouched face apart from the one with the compact index; it must not
    // land on an id from 0 to 52. A density of 1.25 is stored as 1250.
    const Key key{kFace, whole ? kWholeFace + id : id, size.width(), size.height(), qRound(dpr * 1000)};
    // Noted before the lookup, so CardFacesDone keeps the size last asked for even when it came
    // from the cache.
    m_lastFace = key;
    return Cached(m_faces, key, [&] {
        return ArtDraw::Paint(size, dpr, [&](QPainter& p, QSizeF s) {
            if (id == 0) return ArtDraw::DrawBlankFace(p, s);
            if (svg) {
                svg->render(&p, FaceElement(id), QRectF(QPointF(0, 0), s));
                if (!whole) ArtDraw::DrawCompactIndex(p, s, (id - 1) % 13, (id - 1) / 13);
                return;
            }
            ArtDraw::DrawFace(p, s, (id - 1) % 13, (id - 1) / 13);
        });
    });
}

QString ArtProvider::FaceDeckName() {
    FaceRenderer();
    return m_faceDeck;
}

void ArtProvider::CardFacesDone() {
    // The deal has its faces; keep the current size for the next deal. The deck stays loaded:
    // reading it again would cost every deal and the first resize after it.
    KeepOnlySize(m_faces, QSize(m_lastFace.w, m_lastFace.h), m_lastFace.dprMilli);
}

QPixmap ArtProvider::DeckBack(int deck, QSize size, qreal dpr) {
    size = CleanSize(size);
    dpr = CleanDpr(dpr);
    // Drawn backs come first, installed decks follow, and 0 is the neutral back.
    const int id = deck >= 1 && deck <= DeckCount() ? deck : 0;
    const Key key{kBack, id, size.width(), size.height(), qRound(dpr * 1000)};
    m_lastBack = key;
    return Cached(m_backs, key, [&] {
        return ArtDraw::Paint(size, dpr, [&](QPainter& p, QSizeF s) {
            // With, say, 10 drawn backs, id 12 gives 2 here and so entry 1 of the deck list; drawn
            // ids give zero or less.
            const int installed = id - ArtDraw::DrawnBackCount();
            if (installed >= 1) {
                // One back renderer is held at a time. Other sizes of the same deck reuse it and
                // its measured margin; another deck replaces both.
                if (m_backRendererDeck != id) {
                    m_backRenderer = std::make_unique<QSvgRenderer>(Decks()[installed - 1].svgPath);
                    m_backRendererDeck = id;
                    m_backMargin = BlankMargin(*m_backRenderer, QStringLiteral("back"));
                }
                const QString back = QStringLiteral("back");
                if (m_backRenderer->isValid() && m_backRenderer->elementExists(back)) {
                    // Drawn a little larger than the card and cut to its outline: the deck's
                    // white margin falls outside, so a face-down strip shows the back's colour.
                    const QRectF card(QPointF(0, 0), s);
                    // Inset by half a unit so that the one-unit line stroked along it stays inside
                    // the picture.
                    const QPainterPath outline = ArtDraw::CardOutline(card.adjusted(0.5, 0.5, -0.5, -0.5));
                    p.save();
                    p.setClipPath(outline);
                    const qreal fx = m_backMargin.width(), fy = m_backMargin.height();
                    // Enlarging the picture enlarges its margin too, hence the division. For a
                    // width of 100 and a margin of 0.1, mx is 10 / 0.8 = 12.5: the picture becomes
                    // 125 wide and its margin 12.5, just outside the card. The extra 0.5 covers
                    // the inset of the outline.
                    const qreal mx = s.width() * fx / (1 - 2 * fx) + 0.5,
                                my = s.height() * fy / (1 - 2 * fy) + 0.5;
                    m_backRenderer->render(&p, back, card.adjusted(-mx, -my, mx, my));
                    // The clip must go before the stroke, as it would cut off the outer half of
                    // the line.
                    p.restore();
                    p.strokePath(outline, QPen(QColor(0x70, 0x70, 0x78), 1.0));
                    return;
                }
                // A deck file that is invalid or has no back element shows the neutral back,
                // cached under the deck's own id.
                return ArtDraw::DrawBack(p, s, 0);
            }
            ArtDraw::DrawBack(p, s, id);
        });
    });
}

int ArtProvider::DeckCount() {
    return ArtDraw::DrawnBackCount() + int(Decks().size());
}

// Installed decks form one group numbered after the drawn ones; 0 means there is no such back.
// DeckGroups appends its extra name in the same position.
int ArtProvider::DeckGroup(int deck) {
    if (deck >= 1 && deck <= ArtDraw::DrawnBackCount()) return ArtDraw::DrawnBackGroup(deck);
    if (deck > ArtDraw::DrawnBackCount() && deck <= DeckCount())
        return int(ArtDraw::DrawnBackGroups().size()) + 1;
    return 0;
}

QStringList ArtProvider::DeckGroups() {
    QStringList names = ArtDraw::DrawnBackGroups();
    if (!Decks().empty()) names.append(QStringLiteral("Installed Decks"));
    return Counted(names);
}

QString ArtProvider::DeckName(int deck) {
    if (deck > ArtDraw::DrawnBackCount() && deck <= DeckCount())
        return Decks()[deck - ArtDraw::DrawnBackCount() - 1].name;
    const int group = DeckGroup(deck);
    if (group == 0) return QString();
    int n = 0;
    // Drawn backs are numbered within their group. If backs 1 to 4 were group 1 and 5 and 6 group
    // 2, back 6 would get number 2.
    for (int i = 1; i <= deck; ++i)
        n += DeckGroup(i) == group;
    return ArtDraw::DrawnBackGroups().value(group - 1) + QLatin1Char(' ') + QString::number(n);
}

QPixmap ArtProvider::PlaceMarker(int code, QSize size, qreal dpr) {
    size = CleanSize(size);
    dpr = CleanDpr(dpr);
    // Codes outside 0 to 16 share the picture of code 14.
    const int id = code >= 0 && code <= 16 ? code : 14;
    const Key key{kMarker, id, size.width(), size.height(), qRound(dpr * 1000)};
    m_lastMarker = key;
    return Cached(m_markers, key, [&] {
        return ArtDraw::Paint(size, dpr, [&](QPainter& p, QSizeF s) { ArtDraw::DrawMarker(p, s, id); });
    });
}

void ArtProvider::PlaceMarkersDone() {
    KeepOnlySize(m_markers, QSize(m_lastMarker.w, m_lastMarker.h), m_lastMarker.dprMilli);
}

// ---- backgrounds ----

QPixmap ArtProvider::Texture(int i) {
    return Texture(i, 1.0);
}

QPixmap ArtProvider::Texture(int i, qreal dpr) {
    dpr = CleanDpr(dpr);
    const int id = i >= 1 && i <= TextureCount() ? i : 0;
    // The size in the key is the same for all textures, so just id and density tell them apart.
    // Big pictures share this cache, and switching between the two counts as a change of size when
    // Cached trims.
    return Cached(m_background, {kTexture, id, 256, 256, qRound(dpr * 1000)},
                  [&] { return ArtDraw::MakeTexture(id, dpr); });
}

int ArtProvider::TextureGroup(int i) {
    return ArtDraw::TextureGroup(i);
}
QStringList ArtProvider::TextureGroups() {
    return Counted(ArtDraw::TextureGroups());
}
int ArtProvider::TextureCount() {
    return ArtDraw::TextureCount();
}

// The second argument is ignored.
QPixmap ArtProvider::BigPicture(int i, int) {
    return BigPicture(i, kBigPictureSize, 1.0);
}

QPixmap ArtProvider::BigPicture(int i, QSize size, qreal dpr) {
    if (size.width() <= 0 || size.height() <= 0) size = kBigPictureSize;
    size = size.boundedTo(QSize(4096, 4096));
    dpr = CleanDpr(dpr);
    // An unknown number becomes 0 and is still passed on, so all unknown numbers share one cached
    // picture per size and density.
    const int id = i >= 1 && i <= BigPictureCount() ? i : 0;
    return Cached(m_background, {kPicture, id, size.width(), size.height(), qRound(dpr * 1000)},
                  [&] { return ArtDraw::MakePicture(id, size, dpr); });
}

QString ArtProvider::BigPictureName(int i) {
    return ArtDraw::PictureName(i);
}
int ArtProvider::BigPictureCount() {
    return ArtDraw::PictureCount();
}

QString ArtProvider::ColorName(int i) {
    return ArtDraw::ColourName(i);
}

qint32 ArtProvider::ColorValue(int i) {
    return RgbValue::FromColor(ArtDraw::Colour(i));
}

int ArtProvider::ColorCount() {
    return ArtDraw::ColourCount();
}

void ArtProvider::PaintGradient(QPaintDevice* target, qint32 topColour, qint32 bottomColour) {
    if (!target) return;
    QPainter p;
    if (!p.begin(target)) return;
    const QSizeF s = LogicalSize(target);
    // At least one unit long, so the gradient keeps a direction on a target without height.
    QLinearGradient g(0, 0, 0, qMax(1.0, s.height()));
    g.setColorAt(0, RgbValue::ToColor(topColour));
    g.setColorAt(1, RgbValue::ToColor(bottomColour));
    p.fillRect(QRectF(QPointF(0, 0), s), g);
}

void ArtProvider::PaintTiled(QPaintDevice* target, const QPixmap& picture) {
    if (!target || picture.isNull()) return;
    QPainter p;
    if (!p.begin(target)) return;
    p.drawTiledPixmap(QRectF(QPointF(0, 0), LogicalSize(target)), picture);
}

void ArtProvider::DeckBacksDone() {
    KeepOnlySize(m_backs, QSize(m_lastBack.w, m_lastBack.h), m_lastBack.dprMilli);
}

void ArtProvider::BackgroundDone() {
    // Background dialogs are closed: the textures and pictures were only needed to paint once.
    m_background.clear();
    // The backs stay cached at their current size although their renderer goes. A back at a new
    // size reads its deck again, since 0 matches no installed id.
    DeckBacksDone();
    m_backRenderer.reset();
    m_backRendererDeck = 0;
}

// ---- windows and previews ----

QPixmap ArtProvider::SplashPicture(QSize size, qreal dpr) {
    // Not cached: each call paints the splash anew.
    return QPixmap::fromImage(ArtDraw::MakeSplash(CleanSize(size), CleanDpr(dpr)));
}

QPixmap ArtProvider::SelectSkinMax() {
    // The four window pictures differ by id alone. Their sizes in the key are all zero, so Cached
    // does not trim them against each other.
    return Cached(m_windows, {kWindow, 1, 0, 0, 0}, [] { return ArtDraw::MakeSelectSkin(true); });
}

QPixmap ArtProvider::SelectSkinMin() {
    return Cached(m_windows, {kWindow, 2, 0, 0, 0}, [] { return ArtDraw::MakeSelectSkin(false); });
}

QPixmap ArtProvider::SelectBlank() {
    return Cached(m_windows, {kWindow, 3, 0, 0, 0}, [] { return ArtDraw::MakeSelectBlank(false); });
}

QPixmap ArtProvider::SelectBlankSub() {
    return Cached(m_windows, {kWindow, 4, 0, 0, 0}, [] { return ArtDraw::MakeSelectBlank(true); });
}

QPixmap ArtProvider::ReservePreview(qint16 piles, qint16 cards) {
    // The two counts take the places of width and height in the key. Trimming therefore treats
    // them as a size, and pictures for older pairs of counts are dropped as new ones are rendered.
    return Cached(m_previews, {kPreview, 1, piles, cards, 0},
                  [=] { return ArtDraw::MakeReservePreview(piles, cards); });
}

QPixmap ArtProvider::GoalPreview(qint16 baseRank, qint16 cards) {
    return Cached(m_previews, {kPreview, 2, baseRank, cards, 0},
                  [=] { return ArtDraw::MakeGoalPreview(baseRank, cards); });
}

QPixmap ArtProvider::HomePreview(qint16 piles, qint16 suits) {
    return Cached(m_previews, {kPreview, 3, piles, suits, 0},
                  [=] { return ArtDraw::MakeHomePreview(piles, suits); });
}

void ArtProvider::PreviewsStart() {
    m_previews.clear();
}

// The window pictures go as well, so the next request for one paints it again.
void ArtProvider::PreviewsDone() {
    m_previews.clear();
    m_windows.clear();
}

QImage ArtProvider::DefaultCustomImage() {
    return ArtDraw::MakeDefaultCustomImage();
}
