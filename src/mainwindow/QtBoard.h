#pragma once

#include "core/BoardSurface.h"

#include <QBrush>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>

#include <array>
#include <vector>

class QGraphicsScene;
class QTimer;
class QtBoardBox;

// The card table of the main window: every card and marker box is an item of a graphics scene
// whose units are twips, and the view scales the whole table to the window.
//
// Scaling: the table is kTableWidth twips wide and as high as its tallest pile needs now (never
// less than a freshly dealt game needs, kMinTableHeight). The view's scale (pixels per twip) is
// the largest that fits that rectangle into the viewport, so the table keeps its proportions and
// cards are as large as the window allows. The scene then covers the whole viewport from (0, 0),
// and ScreenWidth := the viewport's width in twips (viewport pixels / scale), so the engine
// centres the table in it. When a pile grows past the bottom (or shrinks well back) the board
// re-scales once the move has ended, with room for a few more cards, not at every step.
// Every change of the scale or the viewport's size sets ScreenWidth anew and emits Resized(),
// after which the owner has the engine put the cards at their new places.
//
// Pictures are rendered at the pixel size they are shown (box twips x scale x device pixel
// ratio), cached per picture and size, and drawn on whole device pixels, so they stay crisp.
//
// Mouse: a press on a visible card box grabs it: moves and the release go to that card until
// every button is up, wherever the pointer goes. Positions within the box are in twips.
class QtBoard : public QGraphicsView, public BoardSurface {
    Q_OBJECT
public:
    static constexpr double kTableWidth = 12000; // the 11550 of ten piles and a margin
    // The stock row and a fresh deal's tallest pile (4 face-down cards and an open one), with a margin.
    static constexpr double kMinTableHeight = 2200 + 4 * 60 + 1440 + 250;
    // What a pile may grow by after a re-scale before the next one.
    static constexpr double kTableHeadroom = 3 * 250;
    static inline const QColor kBackColour{0, 64, 0};

    explicit QtBoard(QWidget* parent = nullptr);
    ~QtBoard() override;

    void Load(BoxKind kind, int index) override;
    void Unload(BoxKind kind, int index) override;
    int Count(BoxKind kind) const override;
    void SetPicture(BoxKind kind, int index, const BoxPicture& picture) override;
    void Move(BoxKind kind, int index, double left, double top) override;
    QPointF Position(BoxKind kind, int index) const override;
    void SetSize(BoxKind kind, int index, double width, double height) override;
    QSizeF Size(BoxKind kind, int index) const override;
    void BringToFront(BoxKind kind, int index) override;
    void SetVisible(BoxKind kind, int index, bool visible) override;
    void SetContainer(int card, int parentCard) override;
    // The toolbar is a widget of the main window outside the view: no card can cover it.
    void ToolbarToFront() override {}
    void ProcessEvents() override;
    void HoldPainting(bool hold) override;

    // Whether animation steps wait out their time: not offscreen, where nobody watches.
    void SetPaced(bool paced) { m_paced = paced; }

    // The back colour is painted first (or a fade from top to bottom over the viewport's height),
    // then the background picture (if any) at the viewport's top left, in viewport pixels; the
    // owner makes it at the viewport's size after Resized().
    void SetBackColour(const QColor& colour);
    void SetBackFade(const QColor& top, const QColor& bottom);
    void SetBackground(const QPixmap& picture);
    QColor BackColour() const { return m_backColour; }
    QColor BackBottom() const { return m_backBottom; }
    const QPixmap& Background() const { return m_background; }

    // Pixels per twip.
    double Scale() const { return m_scale; }
    // The table height (twips) the scale is chosen for.
    double TableHeight() const { return m_tableHeight; }
    // Re-scales when the cards on the table no longer fit, or fit with much room to spare;
    // deferred while a move or a drag is under way.
    void FitTable();
    // Shows the table at a height chosen elsewhere (a second board drawing the same table).
    void SetTableHeight(double twips);

    // Whether something changed that the next frame shows; ShowFrameNow shows it without
    // waiting for the frame's time (for tests and benchmarks that look at every frame).
    bool FrameDue() const;
    void ShowFrameNow();

    // For the owner's checks and tests: the item of a box, what it shows and the picture it is
    // drawn with at the current scale (rendered now when not cached yet).
    const QGraphicsItem* Item(BoxKind kind, int index) const;
    BoxPicture Picture(BoxKind kind, int index) const;
    QPixmap ShownPicture(BoxKind kind, int index);
    // How much of a box, from its top, the last frame painted (twips): less than its height
    // where cards above it hide the rest, 0 where they hide all of it.
    double PaintedHeight(BoxKind kind, int index) const;
    // Whether a drag is painted over a picture of the table taken when it began.
    bool DragsOverPicture() const { return !m_dragPicture.isNull(); }

Q_SIGNALS:
    void CardMouseDown(int id, Qt::MouseButton button, QPointF inBoxTwips);
    void CardMouseMove(int id, Qt::MouseButtons buttons, QPointF inBoxTwips);
    void CardMouseUp(int id, Qt::MouseButton button, QPointF inBoxTwips);
    void CardDoubleClick(int id);
    // The scale and ScreenWidth have changed with the viewport.
    void Resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class QtBoardBox;

    struct PictureKey {
        int kind, id, w, h;
        bool uncovered;
        bool operator==(const PictureKey&) const = default;
    };
    friend size_t qHash(const PictureKey& k, size_t seed) {
        return qHashMulti(seed, k.kind, k.id, k.w, k.h, k.uncovered);
    }

    QtBoardBox* Box(BoxKind kind, int index) const;
    QtBoardBox* BoxAt(const QPointF& viewportPos) const;
    QtBoardBox* NewBox(BoxKind kind, int index, QSizeF size);
    QPointF ToScene(const QPointF& viewportPos) const;
    QPointF InBox(const QtBoardBox* box, const QPointF& viewportPos) const;
    void LayOut();
    qreal PixelRatio() const;
    // A face nothing lies on shows its deck's own index (see ArtProvider::CardFace).
    QPixmap Render(const BoxPicture& picture, QSizeF twips, bool uncovered = false);
    void MarkDirty(const QtBoardBox* box);
    void AddDirty(const QRectF& sceneRect);
    void ShowFrame();
    bool PaintsFrames() const;
    void EndStep();
    void NewTurn();
    // The carried box and what it carries.
    bool Carried(const QGraphicsItem* item) const;
    // The pointer's first move with a card lifts it: the rest of the table is taken once as a
    // picture, which frames paint the carried cards over until anything else changes.
    void Lift(QtBoardBox* box);
    void EndDragPicture();
    // The release: the card is on the table again.
    void EndCarry();
    void PaintCarried(QPainter& painter, const QRect& exposed, QtBoardBox* box);
    // Which part of each card the next frame must paint, from the cards that lie over it, and
    // which cards nothing lies on.
    void FindCoveredCards();
    struct Cover {
        double painted;
        bool uncovered;
    };
    // Each card's part and face before the pass, by card index (kept to spare the allocation).
    std::vector<Cover> m_lastCover;

    QGraphicsScene* m_scene;
    std::array<QList<QtBoardBox*>, kBoxKinds> m_boxes;
    qint64 m_nextZ = 1;
    double m_scale = 1.0 / 15;
    double m_tableHeight = kMinTableHeight;
    QTimer* m_fitTimer;
    qreal m_cachedRatio = 0;
    QHash<PictureKey, QPixmap> m_pictures;
    // The pixel size and ratio each kind of picture was last rendered at, by BoxPicture kind.
    std::array<std::pair<QSize, qreal>, 4> m_renderedAt{};
    QColor m_backColour = kBackColour;
    QColor m_backBottom = kBackColour;
    QPixmap m_background;
    // One column of the fade from the back colour to the bottom one, at the viewport's height.
    QImage m_fade;

    // What changed since the last painted frame, in scene coordinates; the timer shows it.
    QRectF m_dirty;
    QTimer* m_frameTimer;
    // When the animation step under way ends, on the board's own clock (ns).
    QElapsedTimer m_stepClock;
    qint64 m_stepEnd = -1'000'000'000; // long before the first step
    bool m_paced;
    bool m_held = false;
    // Boxes moved since control last went back to the event loop: a second move of one of them
    // is the next step of an animation, and the step before it gets a frame of its own.
    quint64 m_turn = 1;
    bool m_turnEndPosted = false;
    bool m_animated = false;
    // The end of the last painted frame.
    QElapsedTimer m_lastFrame;

    int m_grabCard = -1;
    // A drag: the box the pointer carries (from its first move to the release), and the table
    // without it as it was when the drag began.
    QtBoardBox* m_carried = nullptr;
    QPixmap m_dragPicture;
    bool m_takingDragPicture = false;
    bool m_inMouseMove = false;
    // Set when a box changed since the covered parts were last found; whether a paint is the
    // viewport's own (prints and renders draw every card whole).
    bool m_coverStale = true;
    bool m_paintingFrame = false;
};
