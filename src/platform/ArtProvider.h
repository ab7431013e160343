#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QSvgRenderer;

// Every picture the game shows. Card faces come from one installed SVG deck (a drawn face
// when there is none); everything else is drawn here, so the program ships no pictures.
// Indexes run from 1 to the count; any other index gives a neutral picture, never a failure.
// Pictures are made at the size and pixel ratio they are shown at and kept until a notice
// says their window is done with them.
class ArtProvider {
public:
    static constexpr QSize kCardSize{71, 96}; // 1065 x 1440 twips at 15 twips a pixel
    static constexpr QSize kBigPictureSize{1600, 1000};

    ArtProvider();
    ~ArtProvider();
    ArtProvider(const ArtProvider&) = delete;
    ArtProvider& operator=(const ArtProvider&) = delete;

    // Where card decks are looked for: each folder's "carddecks/svg-*/". The default is the
    // XDG data folders; tests point it elsewhere. Drops every cached picture.
    void SetDataFolders(const QStringList& folders);
    void UseStandardDataFolders();

    // Card faces: card 1..52 = suit * 13 + rank + 1, rank 0 Ace .. 12 King, suits 0 spades,
    // 1 hearts, 2 clubs, 3 diamonds. An installed deck's face carries a compact index (rank and
    // suit side by side in the top strip, which is what a card under another shows) over its
    // own, unless `uncovered`: a card nothing lies on shows its deck's own index whole.
    QPixmap CardFace(int card, QSize size = kCardSize, qreal dpr = 1.0, bool uncovered = false);
    QString FaceDeckName(); // the installed deck the faces come from; empty when drawn
    void CardFacesDone();

    // Card backs: our drawn backs first (their indexes never move), then one per installed deck.
    QPixmap DeckBack(int deck, QSize size = kCardSize, qreal dpr = 1.0);
    // Keeps only the backs of the size asked for last.
    void DeckBacksDone();
    int DeckCount();
    int DeckGroup(int deck);
    QStringList DeckGroups(); // counted list: element 0 the count as text, then the names
    QString DeckName(int deck);

    // 0-12 the rank that may fill the place, 13 a foundation taking complete runs, 14 a plain
    // empty place, 15 a stock with no redeal left, 16 a stock that can be redealt.
    QPixmap PlaceMarker(int code, QSize size = kCardSize, qreal dpr = 1.0);
    void PlaceMarkersDone();

    // Background textures, seamless when tiled.
    QPixmap Texture(int i);
    QPixmap Texture(int i, qreal dpr);
    int TextureGroup(int i);
    QStringList TextureGroups();
    int TextureCount();

    QPixmap BigPicture(int i, int unused = 0);
    QPixmap BigPicture(int i, QSize size, qreal dpr = 1.0);
    QString BigPictureName(int i);
    int BigPictureCount();

    QString ColorName(int i);
    qint32 ColorValue(int i); // R + 256 * G + 65536 * B
    int ColorCount();

    void PaintGradient(QPaintDevice* target, qint32 topColour, qint32 bottomColour);
    void PaintTiled(QPaintDevice* target, const QPixmap& picture);
    void BackgroundDone();

    // The title picture, drawn at the largest size that fits `size` keeping its proportions.
    QPixmap SplashPicture(QSize size = QSize(440, 170), qreal dpr = 1.0);
    QPixmap SelectSkinMax();
    QPixmap SelectSkinMin();
    QPixmap SelectBlank();
    QPixmap SelectBlankSub();

    // Layout previews on a transparent ground, for a 252 x 159 preview box: free cells
    // (120 x 32) at (0, 0), foundations (127 x 32) at (125, 0), tableau (252 x 123) at (0, 36).
    QPixmap ReservePreview(qint16 piles, qint16 cards);
    QPixmap GoalPreview(qint16 baseRank, qint16 cards);
    QPixmap HomePreview(qint16 piles, qint16 suits);
    void PreviewsStart();
    void PreviewsDone();

    QImage DefaultCustomImage();

    // How many pictures the caches hold now (to watch memory).
    qsizetype CachedPictures() const {
        return m_faces.size() + m_backs.size() + m_markers.size() + m_background.size() + m_windows.size() +
               m_previews.size();
    }

private:
    struct InstalledDeck {
        QString folder; // e.g. "svg-standard"
        QString name;
        QString svgPath;
    };
    struct Key {
        int kind, id, w, h, dprMilli;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& k, size_t seed);
    using Cache = QHash<Key, QPixmap>;
    enum Kind { kFace, kBack, kMarker, kTexture, kPicture, kWindow, kPreview };
    // Faces without the compact index are cached beside the others under their card plus this.
    static constexpr int kWholeFace = 100;

    const std::vector<InstalledDeck>& Decks();
    QSvgRenderer* FaceRenderer();
    template <class Make> QPixmap Cached(Cache& cache, Key key, Make&& make);
    static void KeepOnlySize(Cache& cache, QSize lastSize, int lastDprMilli);
    void DropAll();

    std::optional<QStringList> m_dataFolders;
    std::optional<std::vector<InstalledDeck>> m_decks;
    std::unique_ptr<QSvgRenderer> m_faceRenderer;
    bool m_faceRendererTried = false;
    QString m_faceDeck;
    std::unique_ptr<QSvgRenderer> m_backRenderer;
    int m_backRendererDeck = 0;
    // The blank margin round the back's picture, as fractions of its width and height.
    QSizeF m_backMargin;
    Cache m_faces, m_backs, m_markers, m_background, m_windows, m_previews;
    Key m_lastFace{}, m_lastBack{}, m_lastMarker{};
    // The size each cache last rendered at: a cache keeps at most that size and the new one.
    QHash<const Cache*, Key> m_lastRendered;
};
