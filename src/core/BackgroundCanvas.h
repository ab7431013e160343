#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <vector>

class QPainter;
class QRectF;

// The picture behind the cards, at the board's size and pixel ratio. It keeps the paintings
// that made it, so a new board size paints the same background again (a random pick and the
// margin around a centred picture included). A ground of one colour or of a fade from top to
// bottom is kept as its colours, not as a picture: the board paints it itself, so the canvas
// holds a picture only while something else is painted over the ground.
class BackgroundCanvas {
public:
    using Painting = std::function<void(QPixmap&)>;
    // Enough to redo a centred picture over the background it was painted on.
    static constexpr std::size_t kMaxPaintings = 4;

    // Called with the picture each time the background changes; with a null picture when the
    // ground alone is shown (FillTop/FillBottom).
    void SetShow(std::function<void(const QPixmap&)> show) { m_show = std::move(show); }
    void SetPlainColour(const QColor& colour) { m_plain = colour; }
    QColor PlainColour() const { return m_plain; }

    // The board's size in logical pixels and its device pixel ratio; repaints what was painted.
    void Resize(QSize size, qreal pixelRatio);
    QSize Size() const { return m_size; }
    qreal PixelRatio() const { return m_ratio; }

    // Back to the plain colour; the paintings are forgotten.
    void Clear();
    // A ground that fades from top to bottom (one colour when both are the same); the
    // paintings are forgotten.
    void Fill(const QColor& top, const QColor& bottom);
    QColor FillTop() const { return m_filled ? m_top : m_plain; }
    QColor FillBottom() const { return m_filled ? m_bottom : m_plain; }
    // Paints over what is there. One that covers the whole board makes the ones before it moot.
    void Paint(Painting painting, bool coversAll);

    // The background as shown: the kept picture, or the ground painted now at the board's size.
    QPixmap Pixmap() const;
    // Whether a picture is kept (a ground alone keeps none).
    bool HasPicture() const { return !m_pixmap.isNull(); }

    // Paints the ground of the given colours over `area`, the fade running from its top to its
    // bottom; the board and the canvas paint it alike.
    static void PaintFill(QPainter& painter, const QRectF& area, const QColor& top, const QColor& bottom);

private:
    void Repaint();
    void Show();
    QPixmap Ground() const;

    QPixmap m_pixmap;
    QSize m_size;
    qreal m_ratio = 1.0;
    QColor m_plain{0, 64, 0};
    // The ground set by Fill; the plain colour until then and after Clear.
    bool m_filled = false;
    QColor m_top, m_bottom;
    std::vector<Painting> m_paintings;
    std::function<void(const QPixmap&)> m_show;
};
