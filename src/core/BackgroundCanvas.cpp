#include "core/BackgroundCanvas.h"

void BackgroundCanvas::Resize(QSize size, qreal pixelRatio) {
    size = size.expandedTo(QSize(1, 1));
    if (!(pixelRatio > 0)) pixelRatio = 1.0;
    if (size == m_size && pixelRatio == m_ratio && !m_pixmap.isNull()) return;
    m_size = size;
    m_ratio = pixelRatio;
    Repaint();
}

void BackgroundCanvas::Clear() {
    m_paintings.clear();
    Repaint();
}

void BackgroundCanvas::Paint(Painting painting, bool coversAll) {
    if (!painting) return;
    if (coversAll) m_paintings.clear();
    if (m_paintings.size() >= kMaxPaintings) m_paintings.erase(m_paintings.begin());
    m_paintings.push_back(std::move(painting));
    if (m_pixmap.isNull()) {
        Repaint();
        return;
    }
    m_paintings.back()(m_pixmap);
    Show();
}

void BackgroundCanvas::Repaint() {
    if (m_size.isEmpty()) m_size = QSize(1, 1);
    m_pixmap = QPixmap((QSizeF(m_size) * m_ratio).toSize().expandedTo(QSize(1, 1)));
    m_pixmap.setDevicePixelRatio(m_ratio);
    m_pixmap.fill(m_plain);
    for (const Painting& p : m_paintings)
        p(m_pixmap);
    Show();
}

void BackgroundCanvas::Show() {
    if (m_show) m_show(m_pixmap);
}
