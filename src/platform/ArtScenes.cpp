/*
 * Computes the tiled background textures, the large scenes, the named colours and the default
 * custom picture from small constant tables, noise and painter calls. Public indexes start at 1
 * and are checked before the tables are read at i - 1; any other index gives a grey result, group
 * 0 or an empty name. MakeTexture sends a table entry either to NoiseTile, which computes each
 * pixel, or to PatternTile, which draws shapes. MakePicture runs one scene function with a
 * generator seeded from the index, so adding, removing or reordering draws from that generator
 * changes everything painted after them. Scenes paint from back to front and share one painter,
 * whose pen, brush and composition mode carry over between helpers.
 */
#include "platform/ArtDraw.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace ArtDraw {

namespace {
constexpr double kTau = 2 * std::numbers::pi;

// The slope is zero at 0 and 1, so neighbouring noise cells meet without a visible crease.
double Smooth(double t) {
    return t * t * (3 - 2 * t);
}
double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}
double Clamp01(double v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}
// C++ remainders keep the sign of the dividend, hence the second step: for -1 and period 6, -1 + 6
// = 5, the last cell.
int Wrap(int v, int period) {
    return ((v % period) + period) % period;
}

// Value noise on a lattice that wraps after `px` by `py` cells, so a tile built from it is seamless.
double Noise(double x, double y, int px, int py, quint32 seed) {
    // Using floor instead of a plain cast keeps the fractions in [0, 1) for negative coordinates
    // too.
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = Smooth(x - xi), fy = Smooth(y - yi);
    auto at = [&](int a, int b) {
        // Dividing by 2^32 - 1 maps the 32-bit hash to 0..1, both ends included. Wrapping the
        // corner before hashing makes the last cell blend into the first.
        return Hash(quint32(Wrap(a, px)), quint32(Wrap(b, py)), seed) / 4294967295.0;
    };
    // Blends the four corner values along x on both rows, then between the rows along y.
    return Mix(Mix(at(xi, yi), at(xi + 1, yi), fx), Mix(at(xi, yi + 1), at(xi + 1, yi + 1), fx), fy);
}

// Octaves of noise over the unit tile (u, v in [0, 1)); the result stays in [0, 1].
double Fbm(double u, double v, int period, int octaves, quint32 seed) {
    // Each octave doubles the frequency and halves the weight: period 6 with five octaves uses 6,
    // 12, 24, 48 and 96 cells. The coordinate and the wrap period use the same count, so every
    // octave closes at the tile edge. Dividing by the summed weights restores the 0..1 range.
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        const int per = period << o;
        sum += amp * Noise(u * per, v * per, per, per, seed + 101u * o);
        norm += amp;
        amp *= 0.5;
    }
    return sum / norm;
}

// The clamp matters because callers add up weights that can pass the ends: wood can reach 0.25 +
// 0.45 + 0.3 + 0.04 = 1.04, which would overshoot the second colour.
QRgb Blend(QColor a, QColor b, double t) {
    t = Clamp01(t);
    return qRgb(int(Mix(a.red(), b.red(), t)), int(Mix(a.green(), b.green(), t)),
                int(Mix(a.blue(), b.blue(), t)));
}

// Factors above 1 brighten, and a channel that would pass 255 stops there instead of spilling into
// its neighbour.
QRgb Scale(QColor c, double f) {
    auto ch = [f](int v) { return qBound(0, int(v * f), 255); };
    return qRgb(ch(c.red()), ch(c.green()), ch(c.blue()));
}

// The order matters: MakeTexture treats Diamonds and everything after it as painted patterns and
// everything before it as per-pixel noise. A new kind must go on the right side of that line.
enum TexKind { Felt, Wood, Linen, Denim, Marble, Slate, Diamonds, Quilt, Scales };
// The group counts from 1 and matches the order of names in TextureGroups. The colours carry no
// alpha, and felt uses only the first one.
struct TexDef {
    int group;
    TexKind kind;
    QRgb a, b;
};
// A texture's index is its position plus one, and the index also seeds its noise, so inserting or
// moving an entry changes what existing indexes show.
const std::array<TexDef, 16> kTextures{{
    {1, Felt, 0x1d6b3a, 0},
    {1, Felt, 0x1f4f7a, 0},
    {1, Felt, 0x6e1f2e, 0},
    {1, Felt, 0x3a3d42, 0},
    {2, Wood, 0xc08f58, 0x7c522b},
    {2, Wood, 0x6a4428, 0x35200f},
    {2, Wood, 0x9a4a2c, 0x5a2414},
    {3, Linen, 0xe2d9c6, 0xa89c84},
    {3, Denim, 0x35568a, 0x162845},
    {3, Linen, 0x5a6b4a, 0x2e3a24},
    {4, Marble, 0xecebe6, 0x7f8288},
    {4, Marble, 0x1f4a3a, 0xd8efe2},
    {4, Slate, 0x4a5058, 0x2a2e34},
    {5, Diamonds, 0x1e2d5c, 0xc9a85a},
    {5, Quilt, 0x7a2a36, 0xe9d6b0},
    {5, Scales, 0x115a5e, 0x8fd8cf},
}};

// Fills a square tile pixel by pixel. The pattern follows the fractions u and v, so it keeps its
// proportions at any resolution, while the grain follows pixel positions and stays one device
// pixel fine. Every wave or noise term must complete a whole number of cycles across the tile, or
// a seam appears.
QImage NoiseTile(const TexDef& d, int px, quint32 seed) {
    QImage img(px, px, QImage::Format_RGB32);
    const QColor a = QColor::fromRgb(d.a), b = QColor::fromRgb(d.b);
    for (int y = 0; y < px; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double v = double(y) / px;
        for (int x = 0; x < px; ++x) {
            const double u = double(x) / px;
            // Shifted to -0.5..0.5 so that grain darkens as often as it lightens.
            const double grain = Hash(quint32(x), quint32(y), seed) / 4294967295.0 - 0.5;
            switch (d.kind) {
            case Felt: {
                const double n = Fbm(u, v, 6, 5, seed);
                // Cells are 64 across and 16 down, so each is four times as tall as it is wide and
                // reads as a short upright fibre.
                const double fibre = Noise(u * 64, v * 16, 64, 16, seed + 7) - 0.5;
                // The factor runs from about 0.74 to 1.20 of the base colour.
                line[x] = Scale(a, 0.80 + 0.34 * n + 0.07 * grain + 0.05 * fibre);
                break;
            }
            case Wood: {
                const double warp = Fbm(u, v, 2, 4, seed);
                // Six rings down the tile must stay a whole number: t then grows by exactly 6 from
                // top to bottom and its fraction matches at the seam. The noise only bends the
                // rings.
                const double t = v * 6 + 1.6 * warp + 0.15 * std::sin(kTau * u);
                const double ring = t - std::floor(t);
                // The fraction jumps from 1 back to 0 between rings, but the sine is zero at both
                // ends, so the jump is invisible. The sixth power narrows the dark band around the
                // middle.
                const double band = std::pow(std::sin(std::numbers::pi * ring), 6);
                const double streak = Noise(u * 4, v * 96, 4, 96, seed + 3);
                line[x] = Blend(a, b, 0.25 + 0.45 * band + 0.3 * streak + 0.08 * grain);
                break;
            }
            case Linen: {
                // The thread count must be whole and even: whole so the waves close at the edge,
                // even so the over-and-under checkerboard continues into the next tile.
                const int n = 48;
                // Truncating u * n gives the thread number, so one random brightness holds along
                // the whole thread.
                const double tx = Hash(quint32(u * n), 1, seed) / 4294967295.0;
                const double ty = Hash(quint32(v * n), 2, seed) / 4294967295.0;
                const double warp = 0.5 + 0.5 * std::cos(kTau * u * n);
                const double weft = 0.5 + 0.5 * std::cos(kTau * v * n);
                const double over =
                    (int(u * n) + int(v * n)) % 2 ? warp * (0.8 + 0.3 * tx) : weft * (0.8 + 0.3 * ty);
                // The second colour comes first here, so raised threads move towards the first,
                // lighter colour.
                line[x] =
                    Blend(b, a, 0.45 + 0.45 * over + 0.12 * grain + 0.1 * (Fbm(u, v, 4, 3, seed) - 0.5));
                break;
            }
            case Denim: {
                // The value depends on u + v alone, which makes diagonal stripes; 64 waves put
                // them 4 pixels apart horizontally in a 256-pixel tile.
                const double twill = 0.5 + 0.5 * std::cos(kTau * (u + v) * 64);
                const double slub = Noise(u * 32, v * 128, 32, 128, seed);
                line[x] = Blend(b, a, 0.35 + 0.4 * twill + 0.25 * slub + 0.15 * grain);
                // Grain ends at 0.5, so roughly 3 pixels in 100 pass this limit and become pale
                // flecks.
                if (grain > 0.47) line[x] = Blend(QColor::fromRgb(line[x]), QColor(220, 228, 240), 0.35);
                break;
            }
            case Marble: {
                const double turb = Fbm(u, v, 3, 6, seed);
                // The factors 1 and 2 on u and v are whole so the stripes wrap; the turbulence
                // then bends them.
                const double m = std::sin(kTau * (u + 2 * v) + 7.0 * turb);
                // Veins lie where the sine crosses zero. The ninth power keeps them thin: at |m| =
                // 0.1 the strength is already down to about 0.39.
                const double vein = std::pow(1.0 - std::abs(m), 9);
                const double cloud = Fbm(u, v, 4, 4, seed + 11);
                line[x] = Blend(Scale(a, 0.93 + 0.1 * cloud), b, 0.75 * vein + 0.05 * grain);
                break;
            }
            case Slate: {
                const double n = Fbm(u, v, 5, 5, seed);
                // Four layers down the tile, pushed up and down by the same noise that shades the
                // stone.
                const double strata = 0.5 + 0.5 * std::sin(kTau * (v * 4 + 1.4 * n));
                line[x] = Blend(b, a, 0.35 + 0.5 * n + 0.15 * strata + 0.1 * grain);
                break;
            }
            default:
                line[x] = Scale(a, 1.0 + 0.06 * grain);
                break;
            }
        }
    }
    return img;
}

// Geometric tiles: each motif repeats a whole number of times across the tile.
void PatternTile(QPainter& p, const TexDef& d, qreal s) {
    const QColor a = QColor::fromRgb(d.a), b = QColor::fromRgb(d.b);
    QColor line = b;
    line.setAlpha(150);
    switch (d.kind) {
    case Diamonds: {
        const int n = 8;
        const qreal c = s / n;
        p.setPen(QPen(line, 0.9));
        // Running to n inclusive draws the diamonds centred on the right and bottom edges too;
        // their visible halves complete the halves at the left and top of the next tile.
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) {
                const QPointF m(i * c, j * c);
                QPolygonF dia({m + QPointF(0, -c * 0.42), m + QPointF(c * 0.42, 0), m + QPointF(0, c * 0.42),
                               m + QPointF(-c * 0.42, 0)});
                p.setBrush(QColor(a.lighter(118)));
                p.drawPolygon(dia);
                QColor dot = b;
                dot.setAlpha(200);
                p.setBrush(dot);
                p.drawEllipse(m + QPointF(c / 2, c / 2), c * 0.06, c * 0.06);
            }
        break;
    }
    case Quilt: {
        const int n = 4;
        const qreal c = s / n;
        // Four cells a side is an even count, so the light and dark squares still alternate across
        // the seam.
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const QRectF cell(i * c, j * c, c, c);
                p.fillRect(cell, (i + j) % 2 ? a : a.darker(125));
                QColor fill = b;
                fill.setAlpha(60);
                p.setPen(Qt::NoPen);
                p.setBrush(fill);
                p.drawEllipse(cell.center(), c * 0.28, c * 0.28);
                QPen stitch(line, 1.0, Qt::DashLine);
                p.setPen(stitch);
                p.setBrush(Qt::NoBrush);
                p.drawRect(cell.adjusted(c * 0.08, c * 0.08, -c * 0.08, -c * 0.08));
            }
        break;
    }
    default: { // Scales
        const int n = 8;
        const qreal c = s / n;
        // Rows are half a scale apart and each covers part of the one above, so they must be drawn
        // from top to bottom. The extra rows and columns outside the tile supply the scales cut by
        // its edges. Row -1 has remainder -1, which still counts as odd and gets the sideways
        // shift.
        for (int row = -1; row <= 2 * n; ++row)
            for (int i = -1; i <= n; ++i) {
                const QPointF m(i * c + (row % 2 ? c / 2 : 0), row * c / 2);
                QRadialGradient g(m + QPointF(0, c * 0.2), c * 0.6);
                g.setColorAt(0, a.lighter(135));
                g.setColorAt(1, a.darker(115));
                p.setBrush(g);
                p.setPen(QPen(line, 0.8));
                p.drawEllipse(m, c / 2, c / 2);
            }
        break;
    }
    }
}

// A fixed entry and seed make every invalid index show the same grey felt.
QImage NeutralTile(int px) {
    static const TexDef neutral{0, Felt, 0x55595f, 0};
    return NoiseTile(neutral, px, 1);
}
} // namespace

int TextureCount() {
    return int(kTextures.size());
}

int TextureGroup(int i) {
    return i >= 1 && i <= TextureCount() ? kTextures[i - 1].group : 0;
}

// Group g is element g - 1; this list has no leading count.
QStringList TextureGroups() {
    return {QStringLiteral("Felt"), QStringLiteral("Wood"), QStringLiteral("Cloth"), QStringLiteral("Stone"),
            QStringLiteral("Patterns")};
}

QImage MakeTexture(int i, qreal dpr) {
    // The negated test also catches NaN, which fails every comparison. A ratio above 4 falls back
    // to 1, not to 4.
    if (!(dpr > 0.0) || dpr > 4.0) dpr = 1.0;
    const int px = qRound(256 * dpr);
    QImage img;
    if (i < 1 || i > TextureCount()) {
        img = NeutralTile(px);
    } else {
        const TexDef& d = kTextures[i - 1];
        if (d.kind >= Diamonds) {
            img = QImage(px, px, QImage::Format_RGB32);
            // The patterns leave gaps and a new image is uninitialised, so the base colour has to
            // go down first.
            img.fill(QColor::fromRgb(d.a));
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            // While painting, the image still has ratio 1, so this scale alone maps the 256-unit
            // tile to device pixels. Setting the ratio before the painter starts would apply it
            // twice.
            p.scale(dpr, dpr);
            PatternTile(p, d, 256);
        } else {
            // Seeding from the index gives textures of the same kind different noise, not just
            // different colours.
            img = NoiseTile(d, px, Hash(quint32(i), 77));
        }
    }
    img.setDevicePixelRatio(dpr);
    return img;
}

// ---- big pictures ----
namespace {
struct Scene {
    const char* name;
    void (*draw)(QPainter&, QSizeF, Lcg&);
};

// The last argument is the fraction of the height at which the gradient ends. Below that, the
// final colour simply continues to the bottom edge.
void Sky(QPainter& p, QSizeF s, std::initializer_list<std::pair<qreal, QColor>> stops, qreal bottom = 1.0) {
    QLinearGradient g(0, 0, 0, s.height() * bottom);
    for (const auto& [at, c] : stops)
        g.setColorAt(at, c);
    p.fillRect(QRectF(QPointF(0, 0), s), g);
}

void Stars(QPainter& p, QSizeF s, Lcg& rnd, int count, qreal maxY) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // The power pulls stars towards the top: a draw of 0.5 lands at 0.38 of the allowed
        // height.
        const QPointF at(rnd.Unit() * s.width(), std::pow(rnd.Unit(), 1.4) * s.height() * maxY);
        // The sixth power keeps nearly all stars tiny: a draw of 0.5 gives a radius of 0.43, and
        // the largest is 2.2. Only draws above about 0.92 earn the halo below.
        const qreal r = 0.4 + std::pow(rnd.Unit(), 6) * 1.8;
        p.setBrush(QColor(255, 255, 245, 90 + int(rnd.Unit() * 165)));
        p.drawEllipse(at, r, r);
        if (r > 1.5) {
            QRadialGradient glow(at, r * 6);
            glow.setColorAt(0, QColor(200, 220, 255, 70));
            glow.setColorAt(1, QColor(200, 220, 255, 0));
            p.setBrush(glow);
            p.drawEllipse(at, r * 6, r * 6);
        }
    }
}

// A ridge line across the width from a few octaves of smooth noise.
QPainterPath Ridge(QSizeF s, qreal base, qreal amp, int bumps, quint32 seed) {
    // The outline starts and ends at the bottom corners, so the filled path is solid ground below
    // the ridge.
    QPainterPath path;
    path.moveTo(0, s.height());
    const int steps = 160;
    for (int k = 0; k <= steps; ++k) {
        const double u = double(k) / steps;
        double h = 0, a = 1, norm = 0;
        for (int o = 0; o < 4; ++o) {
            // A vertical period of 1 makes both noise rows identical, leaving one-dimensional
            // noise. The huge horizontal period means no wrapping, since a ridge need not tile.
            h += a * Noise(u * (bumps << o), 0.5, 1 << 20, 1, seed + o);
            norm += a;
            a *= 0.45;
        }
        // The normalised height stays within half of amp on either side of base: with 0.64 and
        // 0.16 the ridge lies between 0.56 and 0.72 of the height.
        path.lineTo(u * s.width(), s.height() * (base - amp * (h / norm - 0.5)));
    }
    path.lineTo(s.width(), s.height());
    path.closeSubpath();
    return path;
}

void Glow(QPainter& p, QPointF c, qreal r, QColor core) {
    QRadialGradient g(c, r);
    g.setColorAt(0, core);
    // The rim keeps the core's hue and loses only its alpha, so the glow fades without a dark or
    // tinted edge. The pen is left off and the brush left as this gradient, so callers set their
    // own brush next.
    QColor edge = core;
    edge.setAlpha(0);
    g.setColorAt(1, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void EveningHills(QPainter& p, QSizeF s, Lcg& rnd) {
    Sky(p, s,
        {{0, QColor(0x1b, 0x24, 0x52)},
         {0.45, QColor(0x8a, 0x4f, 0x8a)},
         {0.7, QColor(0xf2, 0x8c, 0x5a)},
         {0.82, QColor(0xfb, 0xd0, 0x8a)}});
    Glow(p, QPointF(s.width() * 0.68, s.height() * 0.62), s.height() * 0.45, QColor(255, 220, 150, 160));
    p.setBrush(QColor(0xff, 0xf0, 0xc8));
    p.drawEllipse(QPointF(s.width() * 0.68, s.height() * 0.62), s.height() * 0.05, s.height() * 0.05);
    const QColor layers[] = {QColor(0x9a, 0x5c, 0x86), QColor(0x6e, 0x3e, 0x72), QColor(0x47, 0x27, 0x58),
                             QColor(0x2a, 0x17, 0x3a), QColor(0x16, 0x0c, 0x22)};
    // Later ridges sit lower, are rougher and cover the earlier ones, so the colours must run from
    // far to near.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(layers[i]);
        p.drawPath(Ridge(s, 0.64 + i * 0.08, 0.16 + i * 0.03, 3 + i, rnd.Next()));
    }
}

void NorthernLights(QPainter& p, QSizeF s, Lcg& rnd) {
    Sky(p, s,
        {{0, QColor(0x02, 0x05, 0x14)}, {0.6, QColor(0x06, 0x1e, 0x34)}, {1, QColor(0x0c, 0x34, 0x40)}});
    Stars(p, s, rnd, 420, 0.8);
    // Additive blending makes overlapping curtains brighten each other like light.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    const QColor tints[] = {QColor(60, 255, 150), QColor(80, 200, 255), QColor(170, 90, 255)};
    for (int band = 0; band < 3; ++band) {
        const double phase = rnd.Range(0, kTau), freq = rnd.Range(1.2, 2.4);
        const quint32 seed = rnd.Next();
        // Strips scale with the width, 3.2 units at 1600, but never drop below 1, which bounds the
        // number of gradients drawn.
        const qreal strip = qMax(1.0, s.width() / 500);
        for (qreal x = 0; x < s.width(); x += strip) {
            const double u = x / s.width();
            const qreal base = s.height() * (0.30 + 0.1 * band + 0.12 * std::sin(kTau * u * freq + phase) +
                                             0.06 * (Noise(u * 8, 0.3, 1 << 20, 1, seed) - 0.5));
            const qreal height = s.height() * (0.18 + 0.22 * Noise(u * 12, 0.7, 1 << 20, 1, seed + 1));
            const int alpha = int(40 + 70 * Noise(u * 40, 0.1, 1 << 20, 1, seed + 2));
            QLinearGradient g(0, base - height, 0, base);
            QColor c = tints[band];
            c.setAlpha(0);
            g.setColorAt(0, c);
            c.setAlpha(alpha);
            // The peak sits near the lower end, giving each curtain a crisp foot and a long fade
            // upwards.
            g.setColorAt(0.85, c);
            c.setAlpha(0);
            g.setColorAt(1, c);
            p.fillRect(QRectF(x, base - height, strip + 0.5, height), g);
        }
    }
    // Normal blending must return before the mountains; adding their near-black colour would leave
    // the lights shining through.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x05, 0x0b, 0x12));
    p.drawPath(Ridge(s, 0.86, 0.22, 4, rnd.Next()));
    p.setBrush(QColor(0x02, 0x05, 0x08));
    p.drawPath(Ridge(s, 0.95, 0.1, 7, rnd.Next()));
}

void OceanCalm(QPainter& p, QSizeF s, Lcg& rnd) {
    const qreal horizon = s.height() * 0.56;
    // The sky gradient ends at 0.56 of the height, the same fraction as the horizon, so its warm
    // last stop meets the sea. Change both together.
    Sky(p, s, {{0, QColor(0x3d, 0x74, 0xb4)}, {0.8, QColor(0xb8, 0xd8, 0xee)}, {1, QColor(0xf5, 0xe6, 0xc8)}},
        0.56);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF c(rnd.Unit() * s.width(), horizon * rnd.Range(0.15, 0.8));
        for (int k = 0; k < 6; ++k)
            Glow(p, c + QPointF(rnd.Range(-80, 80), rnd.Range(-12, 12)) * s.width() / 1600,
                 s.width() * rnd.Range(0.03, 0.07), QColor(255, 255, 255, 60));
    }
    QLinearGradient sea(0, horizon, 0, s.height());
    sea.setColorAt(0, QColor(0x6f, 0xa6, 0xc8));
    sea.setColorAt(0.3, QColor(0x2a, 0x6a, 0x96));
    sea.setColorAt(1, QColor(0x0c, 0x2c, 0x4a));
    p.fillRect(QRectF(0, horizon, s.width(), s.height() - horizon), sea);
    const QPointF sun(s.width() * 0.35, horizon);
    Glow(p, sun, s.height() * 0.3, QColor(255, 245, 220, 150));
    for (int i = 0; i < 900; ++i) {
        // The power crowds glints towards the horizon: a draw of 0.5 gives a depth of 0.33. Depth
        // then widens, lengthens and thickens the glints while lowering their greatest opacity.
        const qreal depth = std::pow(rnd.Unit(), 1.6);
        const qreal y = horizon + 2 + depth * (s.height() - horizon);
        const qreal spread = (0.04 + depth * 0.25) * s.width();
        // Multiplying two draws from -1..1 clusters the glints around the sun's column instead of
        // spreading them evenly.
        const qreal x = sun.x() + rnd.Range(-1, 1) * rnd.Range(-1, 1) * spread;
        const qreal len = (2 + depth * 30) * rnd.Range(0.5, 1.5) * s.width() / 1600;
        p.setPen(QPen(QColor(255, 250, 230, int(40 + 140 * (1 - depth) * rnd.Unit())), 1 + depth * 1.5));
        p.drawLine(QPointF(x - len, y), QPointF(x + len, y));
    }
}

void DeepSpace(QPainter& p, QSizeF s, Lcg& rnd) {
    p.fillRect(QRectF(QPointF(0, 0), s), QColor(0x04, 0x03, 0x0c));
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    const QColor tints[] = {QColor(150, 40, 140, 26), QColor(40, 80, 200, 26), QColor(30, 150, 160, 22),
                            QColor(220, 120, 60, 16)};
    for (int i = 0; i < 160; ++i) {
        // The same t sets both x and the sine height, so the clouds follow one wavy band across
        // the picture.
        const double t = rnd.Unit();
        const QPointF c(t * s.width(), s.height() * (0.5 + 0.28 * std::sin(kTau * t * 0.8 + 1.0)) +
                                           rnd.Range(-0.18, 0.18) * s.height());
        // Each tint is almost transparent; the colour builds up where many of the 160 clouds
        // overlap. The modulus must equal the number of tints.
        Glow(p, c, s.height() * rnd.Range(0.05, 0.22), tints[rnd.Next() % 4]);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Stars(p, s, rnd, 700, 1.0);
}

void MistyForest(QPainter& p, QSizeF s, Lcg& rnd) {
    Sky(p, s, {{0, QColor(0xc9, 0xd6, 0xcf)}, {1, QColor(0xe9, 0xe4, 0xd2)}});
    Glow(p, QPointF(s.width() * 0.25, s.height() * 0.25), s.height() * 0.5, QColor(255, 250, 225, 150));
    const QColor far(0xa9, 0xbb, 0xb0), near(0x12, 0x2a, 0x22);
    for (int layer = 0; layer < 5; ++layer) {
        const double t = layer / 4.0;
        p.setBrush(QColor::fromRgb(Blend(far, near, t)));
        p.setPen(Qt::NoPen);
        const qreal ground = s.height() * (0.58 + 0.1 * layer);
        p.drawRect(QRectF(0, ground, s.width(), s.height() - ground));
        const qreal treeH = s.height() * (0.14 + 0.07 * layer);
        // The random step is a positive share of the tree height, so the loop always advances, and
        // nearer layers get larger, wider-spaced trees.
        for (qreal x = -20; x < s.width() + 20; x += treeH * rnd.Range(0.18, 0.34)) {
            const qreal h = treeH * rnd.Range(0.7, 1.3), w = h * 0.34;
            const qreal baseY = ground + rnd.Range(0, 0.02) * s.height();
            QPainterPath tree;
            for (int tier = 0; tier < 4; ++tier) {
                // Each tier starts 0.2 h below the last and is 0.42 h tall, so tiers overlap and
                // the fourth ends at 1.02 h, just below the base line.
                const qreal top = baseY - h + tier * h * 0.2, bot = top + h * 0.42;
                const qreal half = w * (0.35 + 0.2 * tier);
                tree.moveTo(x, top);
                tree.lineTo(x + half, bot);
                tree.lineTo(x - half, bot);
                tree.closeSubpath();
            }
            tree.addRect(QRectF(x - w * 0.05, baseY - h * 0.2, w * 0.1, h * 0.22));
            // The tiers and trunk overlap within one path; the default odd-even rule would cut
            // holes where they cross.
            tree.setFillRule(Qt::WindingFill);
            p.drawPath(tree);
        }
        // The mist goes over this layer's feet before the next layer is drawn, so nearer trees
        // stand clear in front of it.
        QLinearGradient mist(0, ground - treeH, 0, ground + s.height() * 0.06);
        mist.setColorAt(0, QColor(235, 238, 228, 0));
        mist.setColorAt(1, QColor(235, 238, 228, 120));
        p.fillRect(QRectF(0, ground - treeH, s.width(), treeH + s.height() * 0.06), mist);
    }
}

void DesertDunes(QPainter& p, QSizeF s, Lcg& rnd) {
    Sky(p, s,
        {{0, QColor(0x2c, 0x6e, 0xb8)}, {0.55, QColor(0x9c, 0xc8, 0xe6)}, {0.7, QColor(0xf6, 0xe2, 0xc0)}});
    Glow(p, QPointF(s.width() * 0.8, s.height() * 0.18), s.height() * 0.25, QColor(255, 255, 240, 180));
    for (int i = 0; i < 5; ++i) {
        const qreal base = s.height() * (0.55 + 0.1 * i);
        QPainterPath dune;
        dune.moveTo(0, s.height());
        const qreal crest = s.width() * rnd.Range(0.1, 0.9);
        const qreal peak = base - s.height() * rnd.Range(0.06, 0.14);
        dune.lineTo(0, base);
        // The curve's last control point is level with the crest, so the slope arrives flat at the
        // top.
        dune.cubicTo(crest * 0.5, base - s.height() * 0.02, crest * 0.8, peak, crest, peak);
        dune.cubicTo(crest + s.width() * 0.15, peak + s.height() * 0.02, s.width() * 0.9,
                     base + s.height() * 0.02, s.width(), base - s.height() * 0.03);
        dune.lineTo(s.width(), s.height());
        dune.closeSubpath();
        const double t = i / 4.0;
        // The gradient is tied to the crest: light on the left slope, darkest just past the crest
        // on the right.
        QLinearGradient lit(crest - s.width() * 0.3, peak, crest + s.width() * 0.1, peak + s.height() * 0.2);
        lit.setColorAt(0, QColor::fromRgb(Blend(QColor(0xf0, 0xc0, 0x80), QColor(0xd0, 0x80, 0x40), t)));
        lit.setColorAt(0.55, QColor::fromRgb(Blend(QColor(0xe2, 0xa0, 0x62), QColor(0xb0, 0x5c, 0x2a), t)));
        lit.setColorAt(1, QColor::fromRgb(Blend(QColor(0xa8, 0x6a, 0x40), QColor(0x6a, 0x30, 0x18), t)));
        p.setPen(Qt::NoPen);
        p.setBrush(lit);
        p.drawPath(dune);
    }
}

void BokehLights(QPainter& p, QSizeF s, Lcg& rnd) {
    QRadialGradient bg(QPointF(s.width() * 0.5, s.height() * 0.6), s.width() * 0.7);
    bg.setColorAt(0, QColor(0x3a, 0x1c, 0x2a));
    bg.setColorAt(1, QColor(0x0a, 0x06, 0x10));
    p.fillRect(QRectF(QPointF(0, 0), s), bg);
    const QColor tints[] = {QColor(255, 190, 90), QColor(255, 120, 120), QColor(120, 200, 255),
                            QColor(255, 230, 160), QColor(200, 140, 255)};
    // Screen blending brightens where discs overlap but cannot pass full white.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    for (int i = 0; i < 90; ++i) {
        const QPointF c(rnd.Unit() * s.width(), rnd.Unit() * s.height());
        const qreal r = s.height() * (0.02 + std::pow(rnd.Unit(), 2) * 0.09);
        QColor tint = tints[rnd.Next() % 5];
        QRadialGradient g(c, r);
        tint.setAlpha(int(40 + rnd.Unit() * 70));
        g.setColorAt(0, tint);
        // Equal stops at 0 and 0.85 keep the disc flat; the fall to a third of the alpha and then
        // to zero makes a narrow soft rim.
        g.setColorAt(0.85, tint);
        tint.setAlpha(tint.alpha() / 3);
        g.setColorAt(0.97, tint);
        tint.setAlpha(0);
        g.setColorAt(1, tint);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The position plus one is both the public index and the source of the seed, so reordering changes
// names and pictures together.
const std::array<Scene, 7> kScenes{{
    {"Evening Hills", EveningHills},
    {"Northern Lights", NorthernLights},
    {"Ocean Calm", OceanCalm},
    {"Deep Space", DeepSpace},
    {"Misty Forest", MistyForest},
    {"Desert Dunes", DesertDunes},
    {"Evening Lights", BokehLights},
}};
} // namespace

int PictureCount() {
    return int(kScenes.size());
}

QString PictureName(int i) {
    return i >= 1 && i <= PictureCount() ? QString::fromLatin1(kScenes[i - 1].name) : QString();
}

QImage MakePicture(int i, QSize size, qreal dpr) {
    QImage img = Paint(size, dpr, [i](QPainter& p, QSizeF s) {
        // An unknown index paints a plain grey gradient and leaves before the table is read.
        if (i < 1 || i > PictureCount()) {
            Sky(p, s, {{0, QColor(0x5a, 0x5e, 0x66)}, {1, QColor(0x2c, 0x2f, 0x34)}});
            return;
        }
        Lcg rnd(quint32(i) * 7919u);
        kScenes[i - 1].draw(p, s, rnd);
    });
    // Each scene first fills the whole area with opaque colour, so dropping the alpha channel
    // loses nothing.
    return img.convertToFormat(QImage::Format_RGB32);
}

// ---- colours ----
namespace {
struct NamedColour {
    const char* name;
    QRgb rgb;
};
const std::array<NamedColour, 20> kColours{{
    {"Midnight Blue", 0x19234f}, {"Royal Blue", 0x1e3c96}, {"Teal", 0x006e73},        {"Ocean", 0x145a8c},
    {"Forest Green", 0x1b5a30},  {"Olive", 0x5a6428},      {"Table Green", 0x006e37}, {"Jade", 0x008c64},
    {"Burgundy", 0x6e1428},      {"Crimson", 0xa01a2d},    {"Plum", 0x5a1e5a},        {"Violet", 0x50328c},
    {"Chocolate", 0x5a371e},     {"Copper", 0xaa5a28},     {"Gold", 0xb48c32},        {"Slate", 0x3c4655},
    {"Charcoal", 0x2d2d32},      {"Silver", 0x969ba0},     {"Sand", 0xc8b48c},        {"Black", 0x000000},
}};
} // namespace

int ColourCount() {
    return int(kColours.size());
}

QString ColourName(int i) {
    return i >= 1 && i <= ColourCount() ? QString::fromLatin1(kColours[i - 1].name) : QString();
}

QColor Colour(int i) {
    // The table holds no alpha, but fromRgb ignores it and returns opaque colours, so 0x000000 is
    // solid black.
    return i >= 1 && i <= ColourCount() ? QColor::fromRgb(kColours[i - 1].rgb) : QColor(0x50, 0x54, 0x5a);
}

// ---- the default custom picture ----
QImage MakeDefaultCustomImage() {
    QImage img = Paint(QSize(800, 500), 1.0, [](QPainter& p, QSizeF s) {
        QRadialGradient bg(QPointF(s.width() * 0.45, s.height() * 0.4), s.width() * 0.75);
        bg.setColorAt(0, QColor(0x1f, 0x6a, 0x6e));
        bg.setColorAt(1, QColor(0x0b, 0x22, 0x30));
        p.fillRect(QRectF(QPointF(0, 0), s), bg);
        // A loose weave of ribbons, over and under.
        const QColor warm[] = {QColor(0xe8, 0xb0, 0x5a, 150), QColor(0xd0, 0x6a, 0x4a, 140),
                               QColor(0xf2, 0xd8, 0x9c, 130)};
        const qreal step = 50, band = 30;
        // Both passes visit every crossing, one drawing the vertical piece and the other the
        // horizontal. Which comes second, and so lies on top, alternates with i + j, and that
        // makes the weave.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i * step < s.width() + step; ++i) {
                for (int j = 0; j * step < s.height() + step; ++j) {
                    const bool vertical = (i + j) % 2 == pass;
                    // The colour depends on the column for vertical pieces and on the row for
                    // horizontal ones, so a ribbon keeps one colour along its length.
                    QColor c = warm[(vertical ? i : j) % 3];
                    // Each piece is centred on its crossing and one step long, so neighbours meet
                    // end to end; 30-wide ribbons every 50 units leave gaps of 20.
                    QRectF cell = vertical ? QRectF(i * step - band / 2, j * step - step / 2, band, step)
                                           : QRectF(i * step - step / 2, j * step - band / 2, step, band);
                    QLinearGradient g(vertical ? cell.topLeft() : cell.topLeft(),
                                      vertical ? cell.topRight() : cell.bottomLeft());
                    g.setColorAt(0, c.darker(130));
                    g.setColorAt(0.5, c.lighter(115));
                    g.setColorAt(1, c.darker(130));
                    p.fillRect(cell, g);
                }
            }
        }
        QRadialGradient vignette(QPointF(s.width() / 2, s.height() / 2), s.width() * 0.7);
        // Nothing darkens within half the radius, 280 units of 560; the corners, about 472 from
        // the centre, reach an alpha near 103.
        vignette.setColorAt(0.5, QColor(0, 0, 0, 0));
        vignette.setColorAt(1, QColor(0, 0, 0, 150));
        p.fillRect(QRectF(QPointF(0, 0), s), vignette);
    });
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace ArtDraw
