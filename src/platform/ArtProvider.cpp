#include "platform/ArtProvider.h"

#include <QLinearGradient>
#include <QPainter>

QImage ArtProvider::DefaultCustomImage() {
    QImage img(256, 256, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 256);
    g.setColorAt(0, QColor(0, 96, 48));
    g.setColorAt(1, QColor(0, 40, 20));
    p.fillRect(img.rect(), g);
    return img;
}

QPixmap ArtProvider::ReservePreview(qint16, qint16) { return QPixmap(); }
QPixmap ArtProvider::GoalPreview(qint16, qint16) { return QPixmap(); }
QPixmap ArtProvider::HomePreview(qint16, qint16) { return QPixmap(); }
