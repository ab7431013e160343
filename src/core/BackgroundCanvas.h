#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <vector>

// The picture behind the cards, at the board's size and pixel ratio. It keeps the paintings
// that made it, so a new board size paints the same background again (a random pick and the
// margin around a centred picture included).
class BackgroundCanvas {
public:
    using Painting = std::function<void(QPixmap&)>;
    // Enough to redo a centred picture over the background it was painted on.
    static constexpr std::size_t kMaxPaintings = 4;

    // Called with the picture each time it changes.
    void SetShow(std::function<void(const QPixmap&)> show) { m_show = std::move(show); }
    void SetPlainColour(const QColor& colour) { m_plain = colour; }
    QColor PlainColour() const { return m_plain; }

    // The board's size in logical pixels and its device pixel ratio; repaints what was painted.
    void Resize(QSize size, qreal pixelRatio);
    QSize Size() const { return m_size; }
    qreal PixelRatio() const { return m_ratio; }

    // Back to the plain colour; the paintings are forgotten.
    void Clear();
    // Paints over what is there. One that covers the whole board makes the ones before it moot.
    void Paint(Painting painting, bool coversAll);

    const QPixmap& Pixmap() const { return m_pixmap; }

private:
    void Repaint();
    void Show();

    QPixmap m_pixmap;
    QSize m_size;
    qreal m_ratio = 1.0;
    QColor m_plain{0, 64, 0};
    std::vector<Painting> m_paintings;
    std::function<void(const QPixmap&)> m_show;
};
