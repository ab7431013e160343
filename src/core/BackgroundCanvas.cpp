/*
 * Keeps the board's background as colours plus a short list of paint functions, so it can be made
 * again at a new size. Resize, Clear and Fill go through Repaint, which lays the ground and runs
 * the list in order. Paint adds to the list and, when a picture is already kept, draws just the
 * new entry on it. Both ways end in Show, which passes the picture, null for a bare ground, to the
 * callback.
 */
#include "core/BackgroundCanvas.h"

#include <QLinearGradient>
#include <QPainter>

void BackgroundCanvas::Resize(QSize size, qreal pixelRatio) {
    size = size.expandedTo(QSize(1, 1));
    // Written as a negation so that NaN, which fails every comparison, also falls back to 1.0.
    if (!(pixelRatio > 0)) pixelRatio = 1.0;
    if (size == m_size && pixelRatio == m_ratio) return;
    m_size = size;
    m_ratio = pixelRatio;
    Repaint();
}

void BackgroundCanvas::Clear() {
    m_filled = false;
    m_paintings.clear();
    Repaint();
}

void BackgroundCanvas::Fill(const QColor& top, const QColor& bottom) {
    m_filled = true;
    m_top = top;
    m_bottom = bottom;
    m_paintings.clear();
    Repaint();
}

void BackgroundCanvas::Paint(Painting painting, bool coversAll) {
    if (!painting) return;
    if (coversAll) m_paintings.clear();
    // With four paintings kept, a fifth pushes out the oldest.
    if (m_paintings.size() >= kMaxPaintings) m_paintings.erase(m_paintings.begin());
    m_paintings.push_back(std::move(painting));
    // No picture means only the ground was showing, so Repaint lays it first and then runs the
    // painting just added.
    if (m_pixmap.isNull()) {
        Repaint();
        return;
    }
    m_paintings.back()(m_pixmap);
    Show();
}

QPixmap BackgroundCanvas::Pixmap() const {
    return m_pixmap.isNull() ? Ground() : m_pixmap;
}

void BackgroundCanvas::PaintFill(QPainter& painter, const QRectF& area, const QColor& top,
                                 const QColor& bottom) {
    if (top == bottom) {
        painter.fillRect(area, top);
        return;
    }
    // The fade spans at least 1.0, so its two ends stay apart even for an area without height.
    QLinearGradient fade(0, area.top(), 0, area.top() + qMax(1.0, area.height()));
    fade.setColorAt(0, top);
    fade.setColorAt(1, bottom);
    painter.fillRect(area, fade);
}

QPixmap BackgroundCanvas::Ground() const {
    const QSize size = m_size.isEmpty() ? QSize(1, 1) : m_size;
    // Device pixels: 100 by 50 at ratio 1.5 gives 150 by 75.
    QPixmap pm((QSizeF(size) * m_ratio).toSize().expandedTo(QSize(1, 1)));
    pm.setDevicePixelRatio(m_ratio);
    {
        QPainter p(&pm);
        PaintFill(p, QRectF(QPointF(0, 0), pm.deviceIndependentSize()), FillTop(), FillBottom());
    }
    return pm;
}

void BackgroundCanvas::Repaint() {
    if (m_size.isEmpty()) m_size = QSize(1, 1);
    // The ground alone is the board's to paint: no picture of it is kept.
    m_pixmap = m_paintings.empty() ? QPixmap() : Ground();
    for (const Painting& p : m_paintings)
        p(m_pixmap);
    Show();
}

void BackgroundCanvas::Show() {
    if (m_show) m_show(m_pixmap);
}
