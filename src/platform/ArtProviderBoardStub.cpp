// STAND-IN, DELETE AT MERGE: card faces and place markers of the picture library, only so the
// board can be built and tested before the library itself lands. Plain drawn pictures.
#include "platform/ArtProvider.h"

#include <QColor>
#include <QPainter>

namespace {
// The pixmap is sized in device pixels but painted in logical ones: 71 x 96 at ratio 2 allocates
// 142 x 192, while callers still draw in 71 x 96. The fill is needed because a new pixmap's
// contents are undefined.
QPixmap Blank(QSize size, qreal dpr) {
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    return pm;
}
} // namespace

QPixmap ArtProvider::CardFace(int card, QSize size, qreal dpr) {
    QPixmap pm = Blank(size, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel of inset keeps the one-pixel outline wholly inside the pixmap, so no side is
    // clipped.
    const QRectF r(QPointF(0.5, 0.5), QSizeF(size) - QSizeF(1, 1));
    const qreal radius = size.width() / 12.0;
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, radius, radius);
    // An index outside 1..52 ends here as a blank white card, before it can reach the tables
    // below.
    if (card < 1 || card > 52) return pm;
    static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char16_t suits[] = {u'\u2660', u'\u2665', u'\u2663', u'\u2666'};
    // Card 28 gives 27 % 13 = 1, a "2", and 27 / 13 = 2, clubs. Odd suits are the red ones.
    const int rank = (card - 1) % 13, suit = (card - 1) / 13;
    p.setPen(suit % 2 ? QColor(200, 0, 0) : Qt::black);
    QFont f = p.font();
    f.setPixelSize(qMax(6, size.height() / 6));
    f.setBold(true);
    p.setFont(f);
    const QString corner = QString::fromLatin1(ranks[rank]) + QChar(suits[suit]);
    p.drawText(r.adjusted(radius, radius / 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, corner);
    f.setPixelSize(qMax(8, size.height() / 2));
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QString(QChar(suits[suit])));
    return pm;
}

QPixmap ArtProvider::PlaceMarker(int code, QSize size, qreal dpr) {
    QPixmap pm = Blank(size, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset must exceed half the pen: at width 71 the pen is about 1.8 wide and needs 0.9.
    const QRectF r(QPointF(1.5, 1.5), QSizeF(size) - QSizeF(3, 3));
    const qreal radius = size.width() / 12.0;
    p.setPen(QPen(QColor(200, 220, 200, 160), qMax(1.0, size.width() / 40.0)));
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(r, radius, radius);
    static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    QString text;
    if (code >= 0 && code <= 12)
        text = QString::fromLatin1(ranks[code]);
    else if (code == 13)
        text = QStringLiteral("A-K");
    else if (code == 15)
        text = QStringLiteral("X");
    else if (code == 16)
        text = QStringLiteral("O");
    // Code 14 and unknown codes leave the text empty and show just the frame.
    if (!text.isEmpty()) {
        QFont f = p.font();
        f.setPixelSize(qMax(6, size.height() / 5));
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, text);
    }
    return pm;
}
