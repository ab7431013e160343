#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QString>

// The drawing behind ArtProvider: every picture the program makes itself. Everything is
// deterministic (seeded from the picture's index), so a picture never changes between runs.
namespace ArtDraw {

// A small generator of our own; the standard distributions differ between libraries.
class Lcg {
public:
    explicit Lcg(quint32 seed) : m_state(seed * 2654435761u + 0x6d2b79f5u) { Next(); }
    quint32 Next() {
        m_state = m_state * 1664525u + 1013904223u;
        quint32 x = m_state;
        x ^= x >> 15;
        x *= 0x2c1b3c6du;
        x ^= x >> 12;
        return x;
    }
    double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); } // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

private:
    quint32 m_state;
};

quint32 Hash(quint32 a, quint32 b = 0, quint32 c = 0);

// An image of `size` logical pixels at `dpr`, transparent, with a painter in logical units.
template <class Draw> QImage Paint(QSize size, qreal dpr, Draw&& draw) {
    if (!(dpr > 0.0) || dpr > 8.0) dpr = 1.0;
    const QSize px(qBound(1, qRound(size.width() * dpr), 8192), qBound(1, qRound(size.height() * dpr), 8192));
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    img.setDevicePixelRatio(dpr);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    draw(p, QSizeF(px.width() / dpr, px.height() / dpr));
    return img;
}

// ---- cards (ArtCards.cpp) ----
enum Suit { Spade = 0, Heart = 1, Club = 2, Diamond = 3 };
QPainterPath SuitPath(int suit, const QRectF& box);
QColor SuitColour(int suit);
QString RankText(int rank); // 0 "A" .. 12 "K"
QPainterPath CardOutline(const QRectF& r);
void DrawFace(QPainter& p, QSizeF size, int rank, int suit);
void DrawBlankFace(QPainter& p, QSizeF size);
// Covers a picture's own corner index with one that shows rank and suit within the top 17 %.
void DrawCompactIndex(QPainter& p, QSizeF size, int rank, int suit);
void DrawMiniFace(QPainter& p, const QRectF& r, int rank, int suit);
void DrawMiniBack(QPainter& p, const QRectF& r);

int DrawnBackCount();
int DrawnBackGroup(int i); // 1-based group of drawn back i
QStringList DrawnBackGroups();
void DrawBack(QPainter& p, QSizeF size, int i); // i 1..DrawnBackCount(), anything else neutral
void DrawMarker(QPainter& p, QSizeF size, int code);

// ---- backgrounds (ArtScenes.cpp) ----
int TextureCount();
int TextureGroup(int i);
QStringList TextureGroups();
QImage MakeTexture(int i, qreal dpr); // i outside 1..count: a neutral tile

int PictureCount();
QString PictureName(int i);
QImage MakePicture(int i, QSize size, qreal dpr);

int ColourCount();
QString ColourName(int i);
QColor Colour(int i);

QImage MakeDefaultCustomImage();

// ---- windows and previews (ArtWindows.cpp) ----
QImage MakeSplash(QSize size, qreal dpr);
QImage MakeSelectSkin(bool chosen);
QImage MakeSelectBlank(bool sub);
QImage MakeReservePreview(int piles, int cards);
QImage MakeGoalPreview(int baseRank, int cards);
QImage MakeHomePreview(int piles, int suits);

} // namespace ArtDraw
