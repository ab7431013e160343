// STAND-IN, DELETE AT MERGE: card-back functions of the picture library, only so the card
// deck dialog can be built and tested before the library itself lands. Twelve drawn backs
// in two groups.
#include "platform/ArtProvider.h"

#include <QColor>
#include <QPainter>

namespace {
constexpr int kStubDecks = 12;
}

QPixmap ArtProvider::DeckBack(int deck, QSize size, qreal dpr) {
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QColor c = QColor::fromHsv((deck * 47) % 360, 160, 170);
    QRectF r(QPointF(3, 3), QSizeF(size) - QSizeF(6, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(r, 4, 4);
    p.setClipRect(r);
    p.setPen(QPen(c.lighter(150), 1));
    for (int x = -size.height(); x < size.width(); x += 6)
        p.drawLine(QPointF(x, 0), QPointF(x + size.height(), size.height()));
    return pm;
}

int ArtProvider::DeckCount() {
    return kStubDecks;
}

int ArtProvider::DeckGroup(int deck) {
    return deck <= 6 ? 1 : 2;
}

QStringList ArtProvider::DeckGroups() {
    return {QStringLiteral("2"), QStringLiteral("Classic"), QStringLiteral("Drawn")};
}

void ArtProvider::BackgroundDone() {}
