/*
 * Paints the splash, the game selection window and its small previews as images. Every Make
 * function hands Paint a size, a pixel ratio and a lambda, and the lambda draws on the painter it
 * is given in fixed layout coordinates. The helpers above them share that painter and leave their
 * pen, brush and font set on it, so later drawing must choose its own. Only the splash takes its
 * size and pixel ratio from the caller; the others use fixed sizes at ratio 1.0.
 */
#include "platform/ArtDraw.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>

#include <vector>

namespace ArtDraw {

namespace {
// Sizes are in pixels, not points, so text keeps its place in the pixel layouts at any screen
// resolution. The floor of 1 is needed because QFont rejects a pixel size of zero or less.
QFont UiFont(qreal px, bool bold, bool serif = false) {
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, qRound(px)));
    f.setBold(bold);
    return f;
}

// Builds a soft shadow from four faint rounded rectangles, largest first, which overlap and so
// darken towards the shape. The shape itself goes on last to cover their middle.
void Shadowed(QPainter& p, const QRectF& r, qreal radius, const QBrush& fill, const QColor& rim) {
    for (int k = 4; k >= 1; --k) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 22));
        // The growth is uneven so the shadow falls downwards: k = 4 reaches 3 pixels out at each
        // side, 1.5 above and 5 below.
        p.drawRoundedRect(r.adjusted(-k + 1, -k + 2.5, k - 1, k + 1), radius + k, radius + k);
    }
    p.setBrush(fill);
    p.setPen(QPen(rim, 1));
    p.drawRoundedRect(r, radius, radius);
}

// The gradient runs between the corners of r in painter coordinates, so it must be built from the
// same rectangle it will fill.
QLinearGradient PanelFill(const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xfb, 0xfa, 0xf5));
    g.setColorAt(1, QColor(0xec, 0xe8, 0xdc));
    return g;
}

const QColor kPanelRim(0x8d, 0x80, 0x5e);

void Button(QPainter& p, const QRectF& r, const QString& text, const QColor& tone, bool play) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, tone.lighter(140));
    g.setColorAt(0.5, tone);
    g.setColorAt(1, tone.darker(135));
    // Pulled in by a pixel on each side to leave some room for the shadow, which still reaches
    // past r by 2 pixels at the sides and 4 below.
    Shadowed(p, r.adjusted(1, 1, -1, -1), play ? 12 : 9, g, tone.darker(170));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), play ? 10 : 7, play ? 10 : 7);
    p.setPen(QColor(0xff, 0xff, 0xf4));
    if (play) {
        // The triangle sits above the middle to leave room for the label. At a height of 61 its
        // centre is 24.4 down and its lowest point 34.4, while the label starts at 39.
        const QPointF c(r.center().x(), r.top() + r.height() * 0.4);
        QPolygonF tri({c + QPointF(-7, -10), c + QPointF(11, 0), c + QPointF(-7, 10)});
        p.setBrush(QColor(0xff, 0xff, 0xf4));
        p.drawPolygon(tri);
        p.setFont(UiFont(12, true));
        p.drawText(QRectF(r.left(), r.bottom() - 22, r.width(), 16), Qt::AlignCenter, text);
    } else {
        p.setFont(UiFont(11, true));
        p.drawText(r, Qt::AlignCenter, text);
    }
}

void WindowGround(QPainter& p, QSizeF s) {
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(0x14, 0x4a, 0x44));
    g.setColorAt(1, QColor(0x07, 0x22, 0x20));
    p.fillRect(QRectF(QPointF(0, 0), s), g);
    p.setPen(QPen(QColor(255, 255, 255, 10), 1));
    // Each step draws both diagonals of a square as high as the window. Starting one full height
    // to the left is what carries the lines into the left-hand corners.
    for (qreal d = -s.height(); d < s.width(); d += 9) {
        p.drawLine(QPointF(d, 0), QPointF(d + s.height(), s.height()));
        p.drawLine(QPointF(d + s.height(), 0), QPointF(d, s.height()));
    }
    // The glow ends at alpha 0 and the gradient holds that colour beyond its radius, so filling
    // the whole window leaves the rest unchanged.
    QRadialGradient light(QPointF(s.width() * 0.3, 0), s.width() * 0.8);
    light.setColorAt(0, QColor(255, 255, 220, 40));
    light.setColorAt(1, QColor(255, 255, 220, 0));
    p.fillRect(QRectF(QPointF(0, 0), s), light);
}

void BlankPanel(QPainter& p, QSizeF s, const QString& title, const QString& hint, bool cards) {
    // The half-pixel inset puts the one-pixel border on whole pixels and keeps it inside the
    // image.
    const QRectF r(0.5, 0.5, s.width() - 1, s.height() - 1);
    p.setPen(QPen(QColor(0xc8, 0xbe, 0xa4), 1));
    p.setBrush(PanelFill(r));
    p.drawRoundedRect(r, 6, 6);
    const QPointF c(s.width() / 2, s.height() * (cards ? 0.4 : 0.42));
    if (cards) {
        // Five cards at -24, -12, 0, 12 and 24 degrees turn about a point 40 below c. Each lies
        // wholly above that point, so the tops spread more than the bottoms; save and restore keep
        // the turns from adding up.
        for (int k = -2; k <= 2; ++k) {
            p.save();
            p.translate(c + QPointF(0, 40));
            p.rotate(k * 12);
            const QRectF card(-21, -96, 42, 58);
            QPainterPath outline = CardOutline(card);
            p.fillPath(outline, QColor(255, 255, 255, 200));
            p.strokePath(outline, QPen(QColor(0xb4, 0xa8, 0x88), 1.2, Qt::DashLine));
            p.restore();
        }
        // Drawn after the fan, since the cards to the right of the middle one would otherwise
        // cover part of it.
        p.fillPath(SuitPath(Spade, QRectF(c.x() - 9, c.y() - 40, 18, 19)), QColor(0xb4, 0xa8, 0x88));
    }
    p.setPen(QColor(0x6e, 0x62, 0x46));
    p.setFont(UiFont(cards ? 15 : 13, true, true));
    // With cards the title starts at the fan's turning point: a height of 350 puts c at 140 and
    // the title at 180. Without them title and hint sit around c.
    const qreal ty = cards ? c.y() + 40 : c.y() - 22;
    p.drawText(QRectF(10, ty, s.width() - 20, 22), Qt::AlignCenter, title);
    p.setPen(QColor(0x8d, 0x80, 0x5e));
    p.setFont(UiFont(11, false));
    p.drawText(QRectF(18, ty + 24, s.width() - 36, 44), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               hint);
}

void PreviewSlot(QPainter& p, const QRectF& r, const QString& label) {
    const QPainterPath outline = CardOutline(r);
    p.fillPath(outline, QColor(0, 0, 0, 40));
    p.strokePath(outline, QPen(QColor(255, 255, 255, 170), 0.9, Qt::DashLine));
    if (!label.isEmpty()) {
        p.setPen(QColor(255, 255, 255, 210));
        // The label scales with the slot: a slot 20 high gives 8.4, which UiFont rounds to 8.
        p.setFont(UiFont(r.height() * 0.42, true));
        p.drawText(r, Qt::AlignCenter, label);
    }
}

// Only exactly 1 takes the singular, so 0 reads as plural.
QString CaptionText(int n, const char* one, const char* many) {
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}
} // namespace

QImage MakeSplash(QSize size, qreal dpr) {
    // Drawn at the size it is shown, on a 440 x 170 layout.
    const QSizeF layout(440, 170);
    // The smaller ratio fits the whole layout inside size, so the image may be narrower or lower
    // than asked: 880 x 200 gives about 1.18 and an image of 518 x 200.
    const qreal fit = std::min(size.width() / layout.width(), size.height() / layout.height());
    const QSize shown(std::max(1, qRound(layout.width() * fit)), std::max(1, qRound(layout.height() * fit)));
    return Paint(shown, dpr, [&](QPainter& p, QSizeF shownSize) {
        // Each axis has its own scale, so the layout still reaches both edges after the rounding
        // above.
        p.scale(shownSize.width() / layout.width(), shownSize.height() / layout.height());
        const QSizeF s = layout;
        const int ranks[] = {0, 12, 11, 10};
        const int suits[] = {Spade, Heart, Club, Diamond};
        for (int k = 0; k < 4; ++k) {
            p.save();
            p.translate(78, 150);
            p.rotate(-24 + k * 16);
            // The last transform applies to the card first: it is lifted above the origin, then
            // turned by -24, -8, 8 or 24 degrees, then moved to the shared pivot.
            p.translate(-34, -136);
            for (int sh = 3; sh >= 1; --sh) {
                p.fillPath(CardOutline(QRectF(sh * 0.6, sh, 71, 96)), QColor(0, 0, 0, 18));
            }
            DrawFace(p, QSizeF(71, 96), ranks[k], suits[k]);
            p.restore();
        }
        QPainterPath word;
        // The word becomes a path so that it can be measured, shrunk and filled with a gradient.
        word.addText(0, 0, UiFont(58, true, true), QStringLiteral("Loomwell"));
        const QRectF b = word.boundingRect();
        // This fit is for the word alone and hides the outer one. 256 units are free, so a word
        // 320 wide shrinks to 0.8, while a narrower one keeps its size.
        const qreal fit = qMin(1.0, (s.width() - 184) / b.width());
        // Read from right to left: the lower left of the bounds goes to the origin, is scaled
        // there, and lands on (170, 96) whatever the font's measurements.
        word = QTransform().translate(170, 96).scale(fit, fit).translate(-b.left(), -b.bottom()).map(word);
        QLinearGradient g(0, word.boundingRect().top(), 0, word.boundingRect().bottom());
        g.setColorAt(0, QColor(0x1f, 0x7a, 0x55));
        g.setColorAt(1, QColor(0x0b, 0x3d, 0x2c));
        p.fillPath(word.translated(1.5, 2), QColor(0, 0, 0, 40));
        p.fillPath(word, g);
        p.setPen(QPen(QColor(0xc9, 0xa2, 0x4a), 2));
        p.drawLine(QPointF(170, 108), QPointF(s.width() - 12, 108));
        p.setPen(QColor(0x5a, 0x4a, 0x2a));
        p.setFont(UiFont(15, false, true));
        p.drawText(QRectF(170, 114, s.width() - 182, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Two-Pack Patience"));
    });
}

QImage MakeSelectSkin(bool chosen) {
    return Paint(QSize(788, 515), 1.0, [chosen](QPainter& p, QSizeF s) {
        WindowGround(p, s);
        auto panel = [&](const QRectF& r) { Shadowed(p, r, 7, PanelFill(r), kPanelRim); };
        panel(QRectF(16, 25, 193, 465));   // categories
        panel(QRectF(220, 16, 248, 321));  // games
        panel(QRectF(232, 347, 249, 151)); // details
        panel(QRectF(496, 69, 266, 376));  // preview and rules
        const QRectF player(486, 16, 282, 37);
        Shadowed(p, player, 8, QColor(0, 0, 0, 70), QColor(255, 255, 255, 60));
        p.setPen(QColor(0xf2, 0xe6, 0xc4));
        p.setFont(UiFont(12, true));
        p.drawText(QRectF(492, 16, 60, 37), Qt::AlignCenter, QStringLiteral("Player"));
        p.setPen(QPen(QColor(0xc9, 0xa2, 0x4a, 160), 1));
        p.drawLine(QPointF(503, 92.5), QPointF(755, 92.5));
        const QColor cancel(0x8c, 0x2a, 0x2a), play(0x1f, 0x7a, 0x3c), rules(0x2a, 0x4a, 0x8c);
        // The buttons are part of the picture, so each state needs its own image. The lone Cancel
        // is centred under the preview panel to within half a pixel.
        if (chosen) {
            Button(p, QRectF(536, 456, 57, 40), QStringLiteral("Cancel"), cancel, false);
            Button(p, QRectF(597, 448, 73, 61), QStringLiteral("Play"), play, true);
            Button(p, QRectF(675, 456, 49, 40), QStringLiteral("Rules"), rules, false);
        } else {
            Button(p, QRectF(600, 456, 57, 40), QStringLiteral("Cancel"), cancel, false);
        }
    });
}

QImage MakeSelectBlank(bool sub) {
    if (sub)
        return Paint(QSize(229, 130), 1.0, [](QPainter& p, QSizeF s) {
            BlankPanel(p, s, QStringLiteral("Game Details"),
                       QStringLiteral("The chosen game's number, date and result are shown here."), false);
        });
    return Paint(QSize(250, 350), 1.0, [](QPainter& p, QSizeF s) {
        BlankPanel(p, s, QStringLiteral("Choose a Game"),
                   QStringLiteral("Pick a game from the list to see its layout and rules."), true);
    });
}

QImage MakeReservePreview(int piles, int cards) {
    const QSize size(120, 32);
    return Paint(size, 1.0, [=](QPainter& p, QSizeF s) {
        if (piles <= 0) {
            QRectF r(1, 4, s.width() - 2, s.height() - 8);
            p.setPen(QPen(QColor(255, 255, 255, 110), 1, Qt::DashLine));
            p.setBrush(QColor(0, 0, 0, 30));
            p.drawRoundedRect(r, 5, 5);
            p.setPen(QColor(255, 255, 255, 190));
            p.setFont(UiFont(10, false));
            p.drawText(r, Qt::AlignCenter, QStringLiteral("No free cells"));
            return;
        }
        // Six slots take 6 * 16 + 5 * 4 = 116 of the 120 pixels; a seventh would not fit, and a
        // plus sign stands for the rest.
        const int shown = qMin(piles, 6);
        const qreal w = 16, h = 22, gap = 4;
        const qreal x0 = (s.width() - (shown * w + (shown - 1) * gap)) / 2;
        for (int i = 0; i < shown; ++i) {
            const QRectF r(x0 + i * (w + gap), 5, w, h);
            // Cards fill the slots from the left. A count above the slots shown fills them all,
            // and zero or less leaves them empty.
            if (i < cards)
                DrawMiniFace(p, r, int(Hash(quint32(i), 3) % 13), int(Hash(quint32(i), 4) % 4));
            else
                PreviewSlot(p, r, QString());
        }
        if (piles > shown) {
            p.setPen(QColor(255, 255, 255, 220));
            p.setFont(UiFont(9, true));
            p.drawText(QRectF(s.width() - 16, 0, 16, 10), Qt::AlignRight, QStringLiteral("+"));
        }
    });
}

QImage MakeGoalPreview(int baseRank, int cards) {
    return Paint(QSize(127, 32), 1.0, [=](QPainter& p, QSizeF) {
        // The row takes 8 * 13.5 + 7 * 2 = 122 pixels, so from 1.5 it ends at 123.5.
        const qreal w = 13.5, h = 20, gap = 2; // eight foundations in the 127 pixels beside the free cells
        const QString base = baseRank == 13 ? QStringLiteral("?") : RankText(baseRank);
        for (int i = 0; i < 8; ++i) {
            const QRectF r(1.5 + i * (w + gap), 6, w, h);
            // Faces need a rank from 0 to 12. With 13 the slots stay empty and show a question
            // mark, even when cards is above zero.
            if (i < cards && baseRank >= 0 && baseRank <= 12)
                DrawMiniFace(p, r, baseRank, i % 4);
            else
                PreviewSlot(p, r, base);
        }
    });
}

QImage MakeHomePreview(int piles, int suits) {
    return Paint(QSize(252, 123), 1.0, [=](QPainter& p, QSizeF s) {
        // At least one pile keeps the divisions by n valid, and ten piles take 246 of the 252
        // pixels.
        const int n = qBound(1, piles, 10);
        // Here suits is a code, not a count: 0 or less means one suit, 1 means two, and anything
        // higher means all four.
        std::vector<int> suitSet = suits <= 0   ? std::vector<int>{Spade}
                                   : suits == 1 ? std::vector<int>{Spade, Heart}
                                                : std::vector<int>{Spade, Heart, Club, Diamond};
        const qreal w = 21, h = 29, gap = 4, step = 5.5;
        const qreal x0 = (s.width() - (n * w + (n - 1) * gap)) / 2;
        const int dealt = 44;
        for (int pile = 0; pile < n; ++pile) {
            // The remainder goes to the first piles: with ten piles, 44 cards make four piles of 5
            // and six of 4.
            const int count = dealt / n + (pile < dealt % n ? 1 : 0);
            const qreal x = x0 + pile * (w + gap);
            for (int k = 0; k < count - 1; ++k)
                DrawMiniBack(p, QRectF(x, 3 + k * step, w, h));
            // Rank uses the whole hash and suit the bits above the lowest eight, so one hash
            // serves both choices.
            const quint32 h1 = Hash(quint32(pile), quint32(n), quint32(suits));
            DrawMiniFace(p, QRectF(x, 3 + (count - 1) * step, w, h), int(h1 % 13),
                         suitSet[(h1 >> 8) % suitSet.size()]);
        }
        // The stock at the lower left, and the suits in play at the lower right.
        for (int k = 0; k < 5; ++k)
            DrawMiniBack(p, QRectF(6 + k * 2.5, s.height() - 28 - k * 0.5, 18, 24));
        p.setPen(QColor(255, 255, 255, 200));
        p.setFont(UiFont(9, false));
        p.drawText(QRectF(36, s.height() - 22, 90, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   CaptionText(n, "pile", "piles"));
        const qreal pip = 11;
        // Each suit takes 14 pixels, so four start at 252 - 6 - 56 = 190 and the badge behind them
        // runs from 186 to 247.
        qreal x = s.width() - 6 - suitSet.size() * (pip + 3);
        QPainterPath badge;
        badge.addRoundedRect(QRectF(x - 4, s.height() - 21, suitSet.size() * (pip + 3) + 5, 16), 8, 8);
        p.fillPath(badge, QColor(255, 255, 255, 225));
        for (int suit : suitSet) {
            p.fillPath(SuitPath(suit, QRectF(x, s.height() - 19, pip, pip + 1)), SuitColour(suit));
            x += pip + 3;
        }
    });
}

} // namespace ArtDraw
