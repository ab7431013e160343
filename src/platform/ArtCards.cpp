/*
 * Paints card faces, miniature cards, card backs and place markers as vector shapes on a QPainter.
 * The full-size functions save the painter, scale it to the card grid, draw in grid units and
 * restore it; the miniature ones draw straight into the caller's rectangle. Ranks run from 0 (ace)
 * to 12 (king), and odd suit numbers are the red ones. Faces, miniatures and markers share
 * SuitPath, TextPath and CardOutline, while backs are described by a table row that BackPattern
 * turns into a drawing.
 */
#include "platform/ArtDraw.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <array>
#include <cmath>
#include <numbers>

namespace ArtDraw {

// Card pictures are designed on the 71 x 96 grid of a card at 1:1 and scaled to the size asked.
namespace {
constexpr qreal kW = 71.0;
constexpr qreal kH = 96.0;

const QColor kRed(0xc4, 0x1e, 0x3a);
const QColor kBlack(0x1b, 0x1c, 0x22);

// The axes scale separately: 142 x 192 doubles both, while another ratio stretches the card. The
// scale stays on the painter, so callers wrap this in save and restore.
void ScaleToCard(QPainter& p, QSizeF size) {
    p.scale(size.width() / kW, size.height() / kH);
}

QFont IndexFont(qreal px, bool narrow) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Qt needs a pixel size above zero, so tiny cards are held at 1.
    f.setPixelSize(qMax(1, qRound(px)));
    // Meant for "10", the one rank text with two characters, so that it needs less shrinking to
    // fit its box.
    if (narrow) {
        f.setStretch(QFont::Condensed);
        f.setLetterSpacing(QFont::PercentageSpacing, 92);
    }
    return f;
}

QFont SerifFont(qreal px) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setPixelSize(qMax(1, qRound(px)));
    return f;
}

// Text as a path centred in a box, so it scales and outlines like the rest of the drawing.
QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    // Empty text, such as an unknown rank, has no bounds to divide by; the empty path then draws
    // nothing.
    if (b.isEmpty()) return path;
    // Text is shrunk but never enlarged: 26 x 20 in a 13 x 13 box gives min(1, 0.5, 0.65) = 0.5,
    // keeping its proportions.
    qreal scale = qMin(1.0, qMin(box.width() / b.width(), box.height() / b.height()));
    // QTransform applies the last call first: the text's centre moves to the origin, is scaled
    // there, and then moves to the centre of the box.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

void FillPip(QPainter& p, int suit, QPointF centre, QSizeF size, bool upsideDown) {
    p.save();
    // With the origin at the pip's centre and the box laid evenly around it, the half turn leaves
    // the pip in its place.
    p.translate(centre);
    if (upsideDown) p.rotate(180);
    p.fillPath(SuitPath(suit, QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height())),
               SuitColour(suit));
    p.restore();
}

// Rank and suit side by side within the top 16 of 96 units: a fanned pile shows 17 % of each
// covered card, and both must be read there.
void DrawCorner(QPainter& p, int rank, int suit) {
    const QColor c = SuitColour(suit);
    // The rank's box ends at x 14.8 and the suit starts at 15.2, so they do not touch; both end
    // above y 16.
    p.fillPath(TextPath(RankText(rank), IndexFont(14, rank == 9), QRectF(1.8, 2.2, 13.0, 13.0)), c);
    p.fillPath(SuitPath(suit, QRectF(15.2, 3.4, 10.0, 10.6)), c);
}

// Pip places on a 3-column grid, rows as fractions from the top pip row to the bottom one.
struct Pip {
    qint8 col;
    float row;
};
// Entry 0 is for the two, so a rank reads entry rank - 1: the ten, rank 9, is the last one, entry
// 8.
const std::array<std::vector<Pip>, 9>& PipLayouts() {
    static const std::array<std::vector<Pip>, 9> layouts{{
        {{1, 0}, {1, 1}},                                                               // 2
        {{1, 0}, {1, 0.5f}, {1, 1}},                                                    // 3
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}},                                               // 4
        {{0, 0}, {2, 0}, {1, 0.5f}, {0, 1}, {2, 1}},                                    // 5
        {{0, 0}, {2, 0}, {0, 0.5f}, {2, 0.5f}, {0, 1}, {2, 1}},                         // 6
        {{0, 0}, {2, 0}, {1, 0.25f}, {0, 0.5f}, {2, 0.5f}, {0, 1}, {2, 1}},             // 7
        {{0, 0}, {2, 0}, {1, 0.25f}, {0, 0.5f}, {2, 0.5f}, {1, 0.75f}, {0, 1}, {2, 1}}, // 8
        {{0, 0},
         {2, 0},
         {0, 1 / 3.f},
         {2, 1 / 3.f},
         {1, 0.5f},
         {0, 2 / 3.f},
         {2, 2 / 3.f},
         {0, 1},
         {2, 1}}, // 9
        {{0, 0},
         {2, 0},
         {1, 1 / 6.f},
         {0, 1 / 3.f},
         {2, 1 / 3.f},
         {0, 2 / 3.f},
         {2, 2 / 3.f},
         {1, 5 / 6.f},
         {0, 1},
         {2, 1}}, // 10
    }};
    return layouts;
}

QPainterPath Crown(const QRectF& r, bool rounded) {
    QPainterPath path;
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    path.moveTo(x, y + h);
    path.lineTo(x, y + h * 0.25);
    path.lineTo(x + w * 0.25, y + h * 0.6);
    path.lineTo(x + w * 0.5, y);
    path.lineTo(x + w * 0.75, y + h * 0.6);
    path.lineTo(x + w, y + h * 0.25);
    path.lineTo(x + w, y + h);
    path.closeSubpath();
    if (rounded) {
        // The balls sit on the three points and stick out of the rectangle by half their size: for
        // a width of 16 that is 1.28.
        const qreal d = w * 0.16;
        path.addEllipse(QPointF(x, y + h * 0.25), d / 2, d / 2);
        path.addEllipse(QPointF(x + w * 0.5, y), d / 2, d / 2);
        path.addEllipse(QPointF(x + w, y + h * 0.25), d / 2, d / 2);
    }
    // Merges the balls with the crown, so that a stroke follows one outer line and does not cross
    // the inside.
    return path.simplified();
}

void DrawCourt(QPainter& p, int rank, int suit) {
    const QColor c = SuitColour(suit);
    // The frame spans y 17.5 to 78.5, which keeps it clear of the 16-unit index strips at the top
    // and the bottom.
    const QRectF frame(14.5, 17.5, 42, 61);
    QLinearGradient wash(frame.topLeft(), frame.bottomRight());
    const QColor tint = suit % 2 ? QColor(0xfb, 0xe6, 0xe8) : QColor(0xe4, 0xea, 0xf4);
    wash.setColorAt(0, tint.lighter(104));
    wash.setColorAt(1, tint.darker(104));
    p.setPen(QPen(c, 1.1));
    p.setBrush(wash);
    p.drawRoundedRect(frame, 3, 3);
    p.setPen(QPen(QColor(c.red(), c.green(), c.blue(), 110), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame.adjusted(2, 2, -2, -2), 2, 2);

    const QColor gold(0xd4, 0xa0, 0x2c);
    const QRectF top(27.5, 21.5, 16, 9);
    // The king (12) gets a pointed crown, the queen (11) one with balls, and the jack falls
    // through to a band of three balls centred on x 35.5.
    if (rank == 12 || rank == 11) {
        QPainterPath crown = Crown(top, rank == 11);
        p.fillPath(crown, gold);
        p.strokePath(crown, QPen(gold.darker(150), 0.6));
    } else {
        QPainterPath band;
        for (int i = 0; i < 3; ++i)
            band.addEllipse(QPointF(29.5 + i * 6, 26), 2.1, 2.1);
        p.fillPath(band, gold);
        p.strokePath(band, QPen(gold.darker(150), 0.5));
    }
    QPainterPath letter = TextPath(RankText(rank), SerifFont(30), QRectF(18, 32, 35, 27));
    p.fillPath(letter, c);
    FillPip(p, suit, QPointF(35.5, 67.5), QSizeF(11, 12), false);
}
} // namespace

quint32 Hash(quint32 a, quint32 b, quint32 c) {
    // Unsigned arithmetic wraps at 32 bits by design, so equal inputs give equal results
    // everywhere. The added constants let b and c contribute even when they are zero.
    quint32 h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u) * 0x85ebca6bu ^ (c + 0x165667b1u) * 0xc2b2ae35u;
    // Multiplying carries changes only towards the higher bits; the shifts bring them back down,
    // so the low bits depend on the whole value too.
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

QPainterPath SuitPath(int suit, const QRectF& box) {
    QPainterPath u; // drawn in a unit square
    switch (suit) {
    case Heart:
        u.moveTo(0.5, 0.98);
        u.cubicTo(0.38, 0.80, 0.0, 0.62, 0.0, 0.32);
        u.cubicTo(0.0, 0.12, 0.15, 0.02, 0.28, 0.02);
        u.cubicTo(0.40, 0.02, 0.47, 0.10, 0.5, 0.2);
        u.cubicTo(0.53, 0.10, 0.60, 0.02, 0.72, 0.02);
        u.cubicTo(0.85, 0.02, 1.0, 0.12, 1.0, 0.32);
        u.cubicTo(1.0, 0.62, 0.62, 0.80, 0.5, 0.98);
        break;
    case Diamond:
        // The diamond uses x 0.1 to 0.9 only, so in a box 10 wide it is 8 wide.
        u.moveTo(0.5, 0.0);
        u.quadTo(0.64, 0.27, 0.9, 0.5);
        u.quadTo(0.64, 0.73, 0.5, 1.0);
        u.quadTo(0.36, 0.73, 0.1, 0.5);
        u.quadTo(0.36, 0.27, 0.5, 0.0);
        break;
    case Club:
        // The leaves and the stem overlap. Under the default odd-even rule those overlaps would be
        // holes; simplified() then makes one outline that can also be stroked cleanly.
        u.setFillRule(Qt::WindingFill);
        u.addEllipse(QPointF(0.5, 0.245), 0.235, 0.235);
        u.addEllipse(QPointF(0.24, 0.575), 0.235, 0.235);
        u.addEllipse(QPointF(0.76, 0.575), 0.235, 0.235);
        // The three leaves do not reach the middle, so this small circle closes the gap between
        // them.
        u.addEllipse(QPointF(0.5, 0.5), 0.13, 0.13);
        u.moveTo(0.5, 0.5);
        u.cubicTo(0.52, 0.8, 0.6, 0.93, 0.74, 1.0);
        u.lineTo(0.26, 1.0);
        u.cubicTo(0.4, 0.93, 0.48, 0.8, 0.5, 0.5);
        u = u.simplified();
        break;
    // Any suit number not handled above is drawn as a spade too.
    default: // spade
        u.setFillRule(Qt::WindingFill);
        u.moveTo(0.5, 0.0);
        u.cubicTo(0.62, 0.17, 1.0, 0.33, 1.0, 0.58);
        u.cubicTo(1.0, 0.76, 0.86, 0.84, 0.73, 0.84);
        u.cubicTo(0.63, 0.84, 0.56, 0.79, 0.52, 0.73);
        u.lineTo(0.48, 0.73);
        u.cubicTo(0.44, 0.79, 0.37, 0.84, 0.27, 0.84);
        u.cubicTo(0.14, 0.84, 0.0, 0.76, 0.0, 0.58);
        u.cubicTo(0.0, 0.33, 0.38, 0.17, 0.5, 0.0);
        u.moveTo(0.5, 0.62);
        u.cubicTo(0.52, 0.82, 0.6, 0.93, 0.74, 1.0);
        u.lineTo(0.26, 1.0);
        u.cubicTo(0.4, 0.93, 0.48, 0.82, 0.5, 0.62);
        u = u.simplified();
        break;
    }
    // The unit shape is scaled first and then moved to the box, so a box that is not square
    // stretches it.
    QTransform t;
    t.translate(box.x(), box.y());
    t.scale(box.width(), box.height());
    return t.map(u);
}

QColor SuitColour(int suit) {
    return suit % 2 ? kRed : kBlack;
}

QString RankText(int rank) {
    static const char* const names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // An unknown rank gives an empty text, which TextPath turns into an empty path, so no index is
    // drawn.
    return rank >= 0 && rank < 13 ? QString::fromLatin1(names[rank]) : QString();
}

QPainterPath CardOutline(const QRectF& r) {
    QPainterPath path;
    // Follows the shorter side, so corners keep their look at any size: a 70 x 95 outline gets a
    // radius of 5.25.
    const qreal radius = qMin(r.width(), r.height()) * 0.075;
    path.addRoundedRect(r, radius, radius);
    return path;
}

namespace {
void DrawPaper(QPainter& p) {
    // The inset of 0.5 leaves room for the outer half of the 0.9 wide line, 0.45, within the card.
    const QPainterPath outline = CardOutline(QRectF(0.5, 0.5, kW - 1, kH - 1));
    QLinearGradient paper(0, 0, 0, kH);
    paper.setColorAt(0, QColor(0xff, 0xff, 0xff));
    paper.setColorAt(1, QColor(0xf4, 0xf2, 0xec));
    p.fillPath(outline, paper);
    p.strokePath(outline, QPen(QColor(0x80, 0x80, 0x86), 0.9));
}
} // namespace

void DrawFace(QPainter& p, QSizeF size, int rank, int suit) {
    p.save();
    ScaleToCard(p, size);
    DrawPaper(p);
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half) {
            // Moving to the far corner and turning by 180 degrees maps (x, y) to (71 - x, 96 - y),
            // so the same corner drawing lands upside down at the bottom right.
            p.translate(kW, kH);
            p.rotate(180);
        }
        DrawCorner(p, rank, suit);
        p.restore();
    }
    if (rank == 0) {
        const QRectF pip(19.5, 31, 32, 34);
        p.setPen(
            QPen(QColor(SuitColour(suit).red(), SuitColour(suit).green(), SuitColour(suit).blue(), 70), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(35.5, 48), 24, 24);
        p.fillPath(SuitPath(suit, pip), SuitColour(suit));
    } else if (rank >= 10) {
        DrawCourt(p, rank, suit);
    } else {
        // The columns lie 13 apart around the middle, 35.5, and the rows span 51 units. The ten's
        // row 5/6 is at 22.5 + 42.5 = 65.
        const qreal cols[3] = {22.5, 35.5, 48.5};
        const qreal top = 22.5, bottom = 73.5;
        // Aces and courts are handled above, so rank is 1 to 9 here as long as the caller passes
        // no negative one.
        for (const Pip& pip : PipLayouts()[rank - 1]) {
            const QPointF c(cols[pip.col], top + (bottom - top) * pip.row);
            // Pips below the middle are turned over. The limit lies just above 0.5 so that a pip
            // in the middle row stays upright.
            FillPip(p, suit, c, QSizeF(12.5, 13.5), pip.row > 0.51f);
        }
    }
    p.restore();
}

// Goes over a face that is already painted and replaces the index in both corners, leaving the
// rest of the picture as it is.
void DrawCompactIndex(QPainter& p, QSizeF size, int rank, int suit) {
    p.save();
    ScaleToCard(p, size);
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half) {
            p.translate(kW, kH);
            p.rotate(180);
        }
        // Paper over the picture's own index (rank above suit), then the compact one.
        QPainterPath paper;
        // Winding: where the two overlap (under the rank) is paper too, not a hole.
        paper.setFillRule(Qt::WindingFill);
        // This wide piece ends at (27.7, 16.5), just beyond the new index; the tall one below
        // reaches y 31.2 to cover the old suit under its rank.
        paper.addRoundedRect(QRectF(1.2, 1.2, 26.5, 15.3), 2.5, 2.5);
        paper.addRoundedRect(QRectF(1.2, 1.2, 14.5, 30.0), 2.5, 2.5);
        p.fillPath(paper.simplified(), QColor(0xff, 0xff, 0xff));
        DrawCorner(p, rank, suit);
        p.restore();
    }
    p.restore();
}

void DrawBlankFace(QPainter& p, QSizeF size) {
    p.save();
    ScaleToCard(p, size);
    DrawPaper(p);
    p.setPen(QPen(QColor(0xc8, 0xc8, 0xcc), 0.8));
    // No brush is set here, so the inner frame takes the painter's current one, which is none on a
    // fresh painter.
    p.drawRoundedRect(QRectF(6.5, 6.5, kW - 13, kH - 13), 3, 3);
    p.restore();
}

void DrawMiniFace(QPainter& p, const QRectF& r, int rank, int suit) {
    const QPainterPath outline = CardOutline(r);
    p.fillPath(outline, QColor(0xfb, 0xfa, 0xf6));
    p.strokePath(outline, QPen(QColor(0x50, 0x50, 0x58), 0.8));
    // The pip sits slightly right of the centre and below the rank. In a 20 x 28 rectangle it is
    // 8.4 wide and starts 11.76 down, while the rank's box ends at 10.72. Line widths and the 1.2
    // margin do not grow with the rectangle.
    const qreal pipW = r.width() * 0.42;
    p.fillPath(SuitPath(suit, QRectF(r.center().x() - pipW / 2 + r.width() * 0.1, r.y() + r.height() * 0.42,
                                     pipW, pipW * 1.08)),
               SuitColour(suit));
    QFont f = IndexFont(r.height() * 0.32, rank == 9);
    p.fillPath(
        TextPath(RankText(rank), f, QRectF(r.x() + 1.2, r.y() + 1.2, r.width() * 0.5, r.height() * 0.34)),
        SuitColour(suit));
}

void DrawMiniBack(QPainter& p, const QRectF& r) {
    const QPainterPath outline = CardOutline(r);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x2f, 0x55, 0xb0));
    g.setColorAt(1, QColor(0x16, 0x2e, 0x70));
    p.fillPath(outline, g);
    p.strokePath(outline, QPen(QColor(0xf2, 0xf2, 0xf2), 1.0));
    // Nothing is saved here, so this pen and the empty brush remain set on the painter after the
    // call.
    p.setPen(QPen(QColor(0x9d, 0xb8, 0xf0, 150), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 1, 1);
}

// ---- drawn backs ----
namespace {
enum BackStyle { Lattice, Medallion, Ripple, Chevron, Polka, Sunburst };
struct BackDef {
    // Position in the list of DrawnBackGroups, counted from 1; 0 stands for no group.
    int group;
    BackStyle style;
    QRgb base, accent;
};
// A back's number is its position counted from 1, so a row inserted in the middle renumbers the
// backs after it.
const std::array<BackDef, 12> kBacks{{
    {1, Lattice, 0x1f3f8f, 0x8fb0ff},
    {1, Lattice, 0x9b1b2a, 0xffa0aa},
    {1, Lattice, 0x1e5b35, 0xa0e0b2},
    {1, Lattice, 0x2e3136, 0xb7bcc6},
    {2, Medallion, 0x6a1426, 0xe0b860},
    {2, Medallion, 0x0f4d3a, 0xe0c070},
    {2, Medallion, 0x1c3c8c, 0xd6e4ff}, // deck 7, the default
    {2, Medallion, 0x4a2360, 0xe6bf66},
    {3, Ripple, 0x136b74, 0x9ae8e4},
    {3, Chevron, 0xb8561d, 0xffd6a6},
    {3, Polka, 0x2b2f7a, 0xf4c542},
    {3, Sunburst, 0x8c1020, 0xf0b040},
}};

QColor WithAlpha(QColor c, int a) {
    c.setAlpha(a);
    return c;
}

void LatticeLines(QPainter& p, const QRectF& r, qreal step, const QColor& c, qreal width) {
    p.setPen(QPen(c, width));
    // A diagonal moves sideways by the full height, so lines must start well left of the rectangle
    // to reach its lower corner: at 96 high, one starting at -90 arrives at x 6. The parts outside
    // are left to the caller's clip.
    const qreal span = r.width() + r.height();
    for (qreal d = -span; d < span; d += step) {
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
        p.drawLine(QPointF(r.right() - d, r.top()), QPointF(r.right() - d - r.height(), r.bottom()));
    }
}

void Rosette(QPainter& p, QPointF c, qreal radius, const QColor& accent, const QColor& base) {
    p.save();
    p.translate(c);
    p.setPen(QPen(WithAlpha(accent, 230), 0.7));
    p.setBrush(WithAlpha(accent, 70));
    // Twelve turns of 30 degrees make a full circle, so the painter is back in its first direction
    // afterwards.
    for (int i = 0; i < 12; ++i) {
        p.drawEllipse(QRectF(-radius * 0.16, -radius, radius * 0.32, radius));
        p.rotate(30);
    }
    // Drawn after the petals to cover their inner ends, which all meet at the centre.
    p.setBrush(base);
    p.drawEllipse(QPointF(0, 0), radius * 0.42, radius * 0.42);
    p.setBrush(WithAlpha(accent, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0), radius * 0.16, radius * 0.16);
    p.setPen(QPen(WithAlpha(accent, 180), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), radius * 1.08, radius * 1.08);
    p.drawEllipse(QPointF(0, 0), radius * 0.3, radius * 0.3);
    p.restore();
}

// Expects grid units and a clip already set to the card's outline, since several styles draw past
// the rectangle.
void BackPattern(QPainter& p, const QRectF& r, const BackDef& d) {
    const QColor base = QColor::fromRgb(d.base), accent = QColor::fromRgb(d.accent);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, base.lighter(122));
    g.setColorAt(1, base.darker(118));
    p.fillRect(r, g);
    const QPointF c = r.center();
    switch (d.style) {
    case Lattice:
        LatticeLines(p, r, 4.6, WithAlpha(accent, 150), 0.75);
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(accent, 90));
        // Rows are shifted by half a step in turn. In the first, at 2.3, the quotient 0.5 rounds
        // to 1, so its dots begin 2.3 in.
        for (qreal y = r.top() + 2.3; y < r.bottom(); y += 4.6)
            for (qreal x = r.left() + (qRound((y - r.top()) / 4.6) % 2 ? 2.3 : 0); x < r.right(); x += 4.6)
                p.drawEllipse(QPointF(x, y), 0.55, 0.55);
        break;
    case Medallion: {
        LatticeLines(p, r, 3.2, WithAlpha(accent, 45), 0.5);
        p.setPen(QPen(WithAlpha(accent, 200), 0.8));
        p.setBrush(Qt::NoBrush);
        const QRectF inner = r.adjusted(5, 5, -5, -5);
        p.drawRoundedRect(inner, 2, 2);
        p.drawRoundedRect(inner.adjusted(1.6, 1.6, -1.6, -1.6), 1.5, 1.5);
        Rosette(p, c, 15, accent, base);
        for (QPointF corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
            p.save();
            // Leaves the quarter of each corner rosette that lies inside the frame. This clip
            // replaces the card's outline, which restore() brings back.
            p.setClipRect(inner);
            Rosette(p, corner, 7, accent, base);
            p.restore();
        }
        for (int s : {-1, 1}) {
            p.setPen(Qt::NoPen);
            p.setBrush(WithAlpha(accent, 170));
            QPainterPath drop;
            // The drops begin 22 units from the centre, outside the large rosette's outer ring at
            // 15 x 1.08 = 16.2.
            const qreal y = c.y() + s * 27;
            drop.moveTo(c.x(), y - 5);
            drop.quadTo(c.x() + 3.5, y, c.x(), y + 5);
            drop.quadTo(c.x() - 3.5, y, c.x(), y - 5);
            p.drawPath(drop);
        }
        break;
    }
    case Ripple: {
        p.setPen(Qt::NoPen);
        // The largest diamond comes first and each smaller one covers its middle, leaving rings.
        // At k = 16 it is 73.6 by 95.7 from the centre, just enough to take in the corners of the
        // card.
        for (int k = 16; k >= 1; --k) {
            const qreal s = k * 4.6;
            QPolygonF diamond({QPointF(c.x(), c.y() - s * 1.3), QPointF(c.x() + s, c.y()),
                               QPointF(c.x(), c.y() + s * 1.3), QPointF(c.x() - s, c.y())});
            p.setBrush(k % 2 ? WithAlpha(accent, 120) : base.darker(112));
            p.drawPolygon(diamond);
        }
        break;
    }
    case Chevron: {
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(accent, 150));
        const qreal step = 9, amp = 4.5;
        // Starts one step above the card, so that the top edge has no gap.
        for (qreal y = r.top() - step; y < r.bottom() + step; y += step) {
            QPainterPath band;
            band.moveTo(r.left(), y);
            bool up = true;
            for (qreal x = r.left(); x <= r.right() + 6; x += 6, up = !up)
                band.lineTo(x, y + (up ? 0 : amp));
            // The lower edge runs back from the right, and the nearest column decides between peak
            // and valley: x 71 gives 11.83, rounded to 12, which is even and so not lowered. That
            // keeps it roughly parallel to the upper edge.
            for (qreal x = r.right() + 6; x >= r.left() - 6; x -= 6)
                band.lineTo(x, y + 3.2 + (qRound((x - r.left()) / 6) % 2 ? amp : 0));
            band.closeSubpath();
            p.drawPath(band);
        }
        break;
    }
    case Polka: {
        QRadialGradient glow(c, r.height() * 0.6);
        glow.setColorAt(0, WithAlpha(accent, 60));
        glow.setColorAt(1, WithAlpha(accent, 0));
        p.fillRect(r, glow);
        p.setPen(Qt::NoPen);
        int row = 0;
        for (qreal y = r.top() + 3; y < r.bottom(); y += 5.2, ++row) {
            for (qreal x = r.left() + (row % 2 ? 5.6 : 2.8); x < r.right(); x += 5.6) {
                // Distance from the centre as a share of 52.8 units, capped at 1. Dots shrink from
                // 1.9 to 0.855 and their alpha falls from 230 to 110; without the cap both would
                // go on falling in the corners.
                const qreal dist = QLineF(c, QPointF(x, y)).length() / (r.height() * 0.55);
                const qreal rad = 1.9 * (1.0 - 0.55 * qMin(1.0, dist));
                p.setBrush(WithAlpha(accent, 110 + int(120 * (1 - qMin(1.0, dist)))));
                p.drawEllipse(QPointF(x, y), rad, rad);
            }
        }
        break;
    }
    case Sunburst: {
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(accent, 90));
        const qreal far = r.width() + r.height();
        // Each step is 15 degrees and every second one is skipped, giving twelve rays with equal
        // gaps. Their length of 167 goes well past the corners, and the clip trims them.
        for (int i = 0; i < 24; i += 2) {
            const qreal a0 = i * std::numbers::pi / 12, a1 = (i + 1) * std::numbers::pi / 12;
            QPolygonF ray({c, c + QPointF(std::cos(a0), std::sin(a0)) * far,
                           c + QPointF(std::cos(a1), std::sin(a1)) * far});
            p.drawPolygon(ray);
        }
        QRadialGradient sun(c, 13);
        sun.setColorAt(0, accent.lighter(130));
        sun.setColorAt(0.7, accent);
        sun.setColorAt(1, accent.darker(140));
        p.setBrush(sun);
        p.setPen(QPen(base.darker(130), 0.8));
        p.drawEllipse(c, 11, 11);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(WithAlpha(accent, 200), 0.8));
        p.drawEllipse(c, 14, 14);
        break;
    }
    }
    // Shared by all the styles and drawn last, so the pattern does not cover it.
    p.setPen(QPen(WithAlpha(accent, 220), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1.8, 1.8, -1.8, -1.8), 2, 2);
}
} // namespace

int DrawnBackCount() {
    return int(kBacks.size());
}

int DrawnBackGroup(int i) {
    // Numbers outside the table get 0, which matches no group.
    return i >= 1 && i <= DrawnBackCount() ? kBacks[i - 1].group : 0;
}

QStringList DrawnBackGroups() {
    return {QStringLiteral("Classic Lattice"), QStringLiteral("Ornate"), QStringLiteral("Modern")};
}

void DrawBack(QPainter& p, QSizeF size, int i) {
    static const BackDef neutral{0, Lattice, 0x62666e, 0xc4c8d0};
    // An unknown number still gives a complete card back, in a grey lattice.
    const BackDef& d = i >= 1 && i <= DrawnBackCount() ? kBacks[i - 1] : neutral;
    p.save();
    ScaleToCard(p, size);
    const QPainterPath outline = CardOutline(QRectF(0.5, 0.5, kW - 1, kH - 1));
    // The pattern runs to the edge, so the strip a face-down card shows in a pile is the back's
    // colour, not a white border.
    p.save();
    p.setClipPath(outline);
    BackPattern(p, QRectF(0, 0, kW, kH), d);
    p.restore();
    // Stroked once the clip is gone, as the clip would cut off the outer half of the line.
    p.strokePath(outline, QPen(QColor(0x70, 0x70, 0x78), 0.9));
    p.restore();
}

// ---- place markers ----
void DrawMarker(QPainter& p, QSizeF size, int code) {
    p.save();
    ScaleToCard(p, size);
    const QRectF r(1.5, 1.5, kW - 3, kH - 3);
    const QPainterPath outline = CardOutline(r);
    // A dark wash with a dark and a light rim reads on any ground, light or dark.
    p.fillPath(outline, QColor(0, 0, 0, 48));
    p.strokePath(outline, QPen(QColor(0, 0, 0, 130), 2.6));
    p.strokePath(outline, QPen(QColor(255, 255, 255, 165), 1.1));
    const QColor ink(255, 255, 255, 205);
    const QPen rim(QColor(0, 0, 0, 120), 1.4);
    auto emblem = [&](const QPainterPath& path) {
        // The rim goes first and the ink over its inner half, so the dark edge shows mainly
        // outside the shape and does not thin it.
        p.strokePath(path, rim);
        p.fillPath(path, ink);
    };
    const QPointF c(kW / 2, kH / 2);
    // Codes 0 to 12 show that rank, 13 the four suits in a ring, 15 a barred ring and 16 a
    // circular arrow. Any other code leaves the plain outlined place.
    if (code >= 0 && code <= 12) {
        emblem(TextPath(RankText(code), IndexFont(36, code == 9), QRectF(8, 26, kW - 16, 44)));
    } else if (code == 13) {
        const qreal s = 15;
        emblem(SuitPath(Spade, QRectF(c.x() - s / 2, c.y() - 22 - s / 2, s, s * 1.05)));
        emblem(SuitPath(Heart, QRectF(c.x() + 12 - s / 2, c.y() - s / 2, s, s)));
        emblem(SuitPath(Club, QRectF(c.x() - s / 2, c.y() + 22 - s / 2, s, s * 1.05)));
        emblem(SuitPath(Diamond, QRectF(c.x() - 12 - s / 2, c.y() - s / 2, s, s)));
        QPainterPath ring;
        ring.addEllipse(c, 30, 30);
        QPainterPath inner;
        inner.addEllipse(c, 27.5, 27.5);
        emblem(ring - inner);
    } else if (code == 15) {
        QPainterPath ring;
        ring.addEllipse(c, 19, 19);
        QPainterPath hole;
        hole.addEllipse(c, 14, 14);
        QPainterPath bar;
        bar.addRect(QRectF(-17, -2.6, 34, 5.2));
        // The bar is built around the origin, turned there so that it rises to the right, and then
        // moved to the centre.
        bar = QTransform().translate(c.x(), c.y()).rotate(-45).map(bar);
        // The bar ends 17 from the centre, within the ring's 14 to 19. Uniting the two gives one
        // outline, so no rim crosses the join and the translucent ink is not laid twice.
        emblem((ring - hole).united(bar));
    } else if (code == 16) {
        QPainterPath arc;
        const qreal ro = 19, ri = 13.5;
        // Qt counts these angles counter-clockwise from the right. The outer arc runs from 100
        // through 290 degrees to 390, which is 30; the inner one returns from there to 100,
        // leaving a gap of 70 degrees at the upper right.
        arc.arcMoveTo(QRectF(c.x() - ro, c.y() - ro, 2 * ro, 2 * ro), 100);
        arc.arcTo(QRectF(c.x() - ro, c.y() - ro, 2 * ro, 2 * ro), 100, 290);
        arc.arcTo(QRectF(c.x() - ri, c.y() - ri, 2 * ri, 2 * ri), 30, -290);
        arc.closeSubpath();
        // The middle of the band is at radius 16.25. The sine is negated below because y grows
        // downwards on the painter while the angles turn counter-clockwise.
        const qreal a = 100 * std::numbers::pi / 180, rm = (ro + ri) / 2;
        const QPointF tip = c + QPointF(std::cos(a) * rm, -std::sin(a) * rm);
        const QPointF along(std::sin(a), std::cos(a)); // direction of travel, counter-clockwise
        const QPointF out(std::cos(a), -std::sin(a));
        QPainterPath head;
        head.moveTo(tip + out * 8.5 + along * 1.5);
        head.lineTo(tip - along * 9.5);
        head.lineTo(tip - out * 8.5 + along * 1.5);
        head.closeSubpath();
        emblem(arc.united(head));
    }
    p.restore();
}

} // namespace ArtDraw
