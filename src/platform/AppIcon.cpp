#include "platform/AppIcon.h"

#include <QPainter>
#include <QSvgRenderer>

// The resources live in the static library, so nothing would pull them into the program
// unless they are initialised by name (which cannot be done inside a namespace).
static void InitIconResource() {
    static const bool done = [] {
        Q_INIT_RESOURCE(loomwell);
        return true;
    }();
    (void)done;
}

namespace {
const QString kIconPath = QStringLiteral(":/loomwell/loomwell.svg");
} // namespace

QPixmap AppPicture(QSize size, qreal dpr) {
    InitIconResource();
    QSvgRenderer renderer(kIconPath);
    if (!renderer.isValid() || size.isEmpty()) return QPixmap();
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return pm;
}

static QIcon BuildAppIcon() {
    // Rendered per size rather than left to an icon-engine plugin, so small sizes stay sharp
    // and the icon does not depend on which plugins are installed.
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pm = AppPicture(QSize(side, side));
        if (!pm.isNull()) icon.addPixmap(pm);
    }
    return icon;
}

QIcon AppIcon() {
    // Built once: every window that shows it shares the one set of pictures.
    static const QIcon* const icon = new QIcon(BuildAppIcon());
    return *icon;
}
