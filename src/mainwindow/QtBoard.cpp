#include "mainwindow/QtBoard.h"

#include "core/BackgroundCanvas.h"
#include "core/Numbers.h"

#include "core/SharedObjects.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "platform/ArtProvider.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace {
// One animation step, the same for every move, so a move lasts as long however fast painting is.
constexpr qint64 kStepNs = 8'000'000;
// The board paints what changed at most this often (a display frame).
constexpr qint64 kFrameNs = 16'000'000;
// How far behind its time line an animation may fall and still make the time up.
constexpr qint64 kCatchUpNs = 100'000'000;
// What a card's rounded corners may leave uncovered of a card under it, in card widths.
constexpr double kCornerShare = 1.0 / 8;
} // namespace

// One box of the board. Its coordinates are twips; it draws its picture at the card's
// proportions from its top left, so a box enlarged to carry cards does not stretch it.
class QtBoardBox : public QGraphicsItem {
public:
    enum { Type = UserType + 1 };

    QtBoardBox(QtBoard* board, BoxKind kind, int index, QSizeF size)
        : board(board), kind(kind), index(index), size(size) {}

    int type() const override { return Type; }

    // One device pixel round the box, for pictures drawn on whole pixels.
    QRectF boundingRect() const override { return Rect().adjusted(-margin, -margin, margin, margin); }

    QPainterPath shape() const override {
        QPainterPath path;
        path.addRect(Rect());
        return path;
    }

    QRectF Rect() const { return QRectF(QPointF(), size); }

    QRectF PictureRect() const {
        return QRectF(0, 0, size.width(), std::min(size.height(), size.width() * kCardHeight / kCardWidth));
    }

    void SetSize(QSizeF s) {
        prepareGeometryChange();
        size = s;
    }

    void SetMargin(qreal m) {
        if (m == margin) return;
        prepareGeometryChange();
        margin = m;
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (picture.kind == BoxPicture::None) return;
        if (board->m_takingDragPicture && board->Carried(this)) return;
        const double part = board->m_paintingFrame ? painted : size.height();
        if (part <= 0) return;
        const QRectF target = PictureRect();
        const QPixmap pm = board->Render(picture, target.size(), uncovered);
        if (pm.isNull()) return;
        const QTransform t = painter->worldTransform();
        const QRectF shown = t.mapRect(target);
        const QSizeF pmSize = pm.deviceIndependentSize();
        if (t.type() > QTransform::TxScale || std::abs(pmSize.width() - shown.width()) > 1 ||
            std::abs(pmSize.height() - shown.height()) > 1) {
            // Drawn at another scale than the board's (a print, a render): let it be scaled.
            painter->drawPixmap(target, pm, QRectF(pm.rect()));
            return;
        }
        // On whole device pixels, one pixel of the picture to one of the screen; of a card
        // mostly under others only the rows that can show.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPointF topLeft(std::round(shown.left() * dpr) / dpr, std::round(shown.top() * dpr) / dpr);
        QRectF source(pm.rect());
        if (part < target.height())
            source.setHeight(std::min(source.height(), std::ceil(source.height() * part / target.height())));
        painter->save();
        painter->resetTransform();
        painter->drawPixmap(QRectF(topLeft, QSizeF(pmSize.width(), source.height() / pm.devicePixelRatio())),
                            pm, source);
        painter->restore();
    }

    QtBoard* board;
    BoxKind kind;
    int index;
    QSizeF size;
    BoxPicture picture;
    qreal margin = 15;
    quint64 movedTurn = 0;
    // The part of it from the top the next frame paints (twips); the rest lies under other cards.
    double painted = std::numeric_limits<double>::infinity();
    // Nothing lies straight on it: its face shows whole.
    bool uncovered = false;
};

QtBoard::QtBoard(QWidget* parent)
    : QGraphicsView(parent), m_scene(new QGraphicsScene(this)), m_frameTimer(new QTimer(this)),
      // Offscreen nobody watches, so nothing waits.
      m_paced(QGuiApplication::platformName() != QLatin1String("offscreen")) {
    m_stepClock.start();
    m_fitTimer = new QTimer(this);
    m_fitTimer->setSingleShot(true);
    m_fitTimer->setInterval(30);
    connect(m_fitTimer, &QTimer::timeout, this, &QtBoard::FitTable);
    m_frameTimer->setSingleShot(true);
    connect(m_frameTimer, &QTimer::timeout, this, &QtBoard::ShowFrame);
    // The board says itself what changed and paints it once a frame (ShowFrame), not at
    // every turn of the event loop.
    setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    // Boxes move all the time: a linear search over a hundred and some items beats keeping an index.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(m_scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setDragMode(QGraphicsView::NoDrag);
    setFocusPolicy(Qt::NoFocus);
    // The background is already one picture at the viewport's size: a cache of it would be a
    // second copy of as many megabytes, and drawing either is one copy of the part that changed.
    setCacheMode(QGraphicsView::CacheNone);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
    for (int k = 0; k < kBoxKinds; ++k)
        m_boxes[k].append(NewBox(BoxKind(k), 0, QSizeF(kCardWidth, kCardHeight)));
    LayOut();
}

QtBoard::~QtBoard() {
    // The scene deletes the items.
    for (auto& list : m_boxes)
        list.clear();
}

QtBoardBox* QtBoard::NewBox(BoxKind kind, int index, QSizeF size) {
    auto* box = new QtBoardBox(this, kind, index, size);
    box->setVisible(false);
    box->SetMargin(1.0 / m_scale);
    m_scene->addItem(box);
    return box;
}

QtBoardBox* QtBoard::Box(BoxKind kind, int index) const {
    const auto& list = m_boxes[size_t(kind)];
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

const QGraphicsItem* QtBoard::Item(BoxKind kind, int index) const {
    return Box(kind, index);
}

BoxPicture QtBoard::Picture(BoxKind kind, int index) const {
    const QtBoardBox* box = Box(kind, index);
    return box ? box->picture : BoxPicture{};
}

QPixmap QtBoard::ShownPicture(BoxKind kind, int index) {
    const QtBoardBox* box = Box(kind, index);
    return box ? Render(box->picture, box->PictureRect().size(), box->uncovered) : QPixmap();
}

// ---- the board surface ----

void QtBoard::Load(BoxKind kind, int index) {
    auto& list = m_boxes[size_t(kind)];
    while (list.size() <= index)
        list.append(NewBox(kind, int(list.size()), list.front()->size));
}

void QtBoard::Unload(BoxKind kind, int index) {
    auto& list = m_boxes[size_t(kind)];
    if (index <= 0 || index != list.size() - 1) return;
    QtBoardBox* box = list.takeLast();
    if (Carried(box)) EndCarry();
    MarkDirty(box);
    // Deleting an item deletes its children: carried cards go back on the board where they are.
    for (QGraphicsItem* child : box->childItems()) {
        const QPointF at = child->scenePos();
        child->setParentItem(nullptr);
        child->setPos(at);
    }
    if (kind == BoxKind::Card && index == m_grabCard) m_grabCard = -1;
    delete box;
}

int QtBoard::Count(BoxKind kind) const {
    return int(m_boxes[size_t(kind)].size());
}

void QtBoard::SetPicture(BoxKind kind, int index, const BoxPicture& picture) {
    QtBoardBox* box = Box(kind, index);
    if (!box || box->picture == picture) return;
    box->picture = picture;
    box->update();
    MarkDirty(box);
}

void QtBoard::Move(BoxKind kind, int index, double left, double top) {
    QtBoardBox* box = Box(kind, index);
    if (!box) return;
    const QPointF to(left, top);
    if (box->pos() != to) {
        // The pointer carries the card it grabbed: the rest of the table stays as it is.
        if (m_inMouseMove && !m_carried && kind == BoxKind::Card && index == m_grabCard && box->isVisible())
            Lift(box);
        if (box->movedTurn == m_turn && box->isVisible()) {
            // Moved twice in one go: the engine is animating, and the step before has its time.
            m_animated = true;
            EndStep();
        }
        MarkDirty(box);
        box->setPos(to);
        MarkDirty(box);
    }
    box->movedTurn = m_turn;
    if (kind == BoxKind::Card && !m_fitTimer->isActive()) m_fitTimer->start();
    if (!m_turnEndPosted) {
        m_turnEndPosted = true;
        QTimer::singleShot(0, this, [this] {
            m_turnEndPosted = false;
            NewTurn();
        });
    }
}

QPointF QtBoard::Position(BoxKind kind, int index) const {
    const QtBoardBox* box = Box(kind, index);
    return box ? box->pos() : QPointF();
}

void QtBoard::SetSize(BoxKind kind, int index, double width, double height) {
    QtBoardBox* box = Box(kind, index);
    if (!box) return;
    MarkDirty(box);
    box->SetSize(QSizeF(width, height));
    MarkDirty(box);
}

QSizeF QtBoard::Size(BoxKind kind, int index) const {
    const QtBoardBox* box = Box(kind, index);
    return box ? box->size : QSizeF();
}

void QtBoard::BringToFront(BoxKind kind, int index) {
    QtBoardBox* box = Box(kind, index);
    if (!box) return;
    box->setZValue(double(m_nextZ++));
    MarkDirty(box);
}

void QtBoard::SetVisible(BoxKind kind, int index, bool visible) {
    QtBoardBox* box = Box(kind, index);
    if (!box || box->isVisibleTo(box->parentItem()) == visible) return;
    MarkDirty(box);
    box->setVisible(visible);
    MarkDirty(box);
}

void QtBoard::SetContainer(int card, int parentCard) {
    QtBoardBox* box = Box(BoxKind::Card, card);
    QtBoardBox* parent = parentCard >= 0 ? Box(BoxKind::Card, parentCard) : nullptr;
    if (!box || (parentCard >= 0 && !parent) || parent == box || (parent && box->isAncestorOf(parent)))
        return;
    if (box->parentItem() == parent) return;
    // The box stays where it is on the screen; only what its position is relative to changes.
    MarkDirty(box);
    const QPointF at = box->scenePos();
    box->setParentItem(parent);
    box->setPos(parent ? parent->mapFromScene(at) : at);
}

void QtBoard::ProcessEvents() {
    // A placement at speed 0 waits for nothing and paints nothing itself: the frame timer
    // shows the cards where they are when it is due.
    if (m_animated) EndStep();
    m_animated = false;
    NewTurn();
    QCoreApplication::processEvents();
}

void QtBoard::HoldPainting(bool hold) {
    if (hold == m_held) return;
    EndDragPicture();
    m_held = hold;
    viewport()->setUpdatesEnabled(!hold);
    if (!hold) {
        m_dirty = QRectF();
        viewport()->update();
    }
}

// ---- painting ----

void QtBoard::SetBackColour(const QColor& colour) {
    SetBackFade(colour, colour);
}

void QtBoard::SetBackFade(const QColor& top, const QColor& bottom) {
    if (top == m_backColour && bottom == m_backBottom) return;
    EndDragPicture();
    m_backColour = top;
    m_backBottom = bottom;
    m_fade = QImage();
    viewport()->update();
}

void QtBoard::SetBackground(const QPixmap& picture) {
    EndDragPicture();
    m_background = picture;
    viewport()->update();
}

void QtBoard::drawBackground(QPainter* painter, const QRectF& exposed) {
    // Before any card is painted, by a frame or a render alike.
    if (m_coverStale) FindCoveredCards();
    // In viewport pixels: the background belongs to the window, not to the table.
    painter->save();
    painter->resetTransform();
    const QRect all = viewport()->rect();
    if (m_backColour == m_backBottom) {
        painter->fillRect(all, m_backColour);
    } else {
        // A fade painted in parts is not always the fade painted whole, pixel for pixel: each
        // row is filled with its colour from one column of it, painted once, and only the rows
        // the paint reaches.
        const qreal dpr = PixelRatio();
        const int rows = std::max(1, int(std::lround(all.height() * dpr)));
        if (m_fade.height() != rows || m_fade.devicePixelRatio() != dpr) {
            m_fade = QImage(1, rows, QImage::Format_RGB32);
            m_fade.setDevicePixelRatio(dpr);
            QPainter column(&m_fade);
            BackgroundCanvas::PaintFill(column, QRectF(0, 0, 1.0 / dpr, all.height()), m_backColour,
                                        m_backBottom);
        }
        const QRectF reached = mapFromScene(exposed).boundingRect();
        const int first = std::max(0, int(std::floor(reached.top() * dpr)) - 1);
        const int last = std::min(rows - 1, int(std::ceil(reached.bottom() * dpr)) + 1);
        for (int y = first; y <= last; ++y)
            painter->fillRect(QRectF(all.left(), y / dpr, all.width(), 1 / dpr), QColor(m_fade.pixel(0, y)));
    }
    if (!m_background.isNull()) painter->drawPixmap(0, 0, m_background);
    painter->restore();
}

qreal QtBoard::PixelRatio() const {
    return viewport()->devicePixelRatioF();
}

QPixmap QtBoard::Render(const BoxPicture& picture, QSizeF twips, bool uncovered) {
    if (picture.kind == BoxPicture::None || !gArtProvider) return QPixmap();
    const qreal dpr = PixelRatio();
    if (dpr != m_cachedRatio) {
        m_pictures.clear();
        m_cachedRatio = dpr;
    }
    const QSize size(std::max(1, int(std::lround(twips.width() * m_scale))),
                     std::max(1, int(std::lround(twips.height() * m_scale))));
    uncovered = uncovered && picture.kind == BoxPicture::Face;
    const PictureKey key{int(picture.kind), picture.id, size.width(), size.height(), uncovered};
    auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd()) return *it;
    QPixmap pm;
    switch (picture.kind) {
    case BoxPicture::Face:
        pm = gArtProvider->CardFace(picture.id, size, dpr, uncovered);
        break;
    case BoxPicture::Back:
        pm = gArtProvider->DeckBack(picture.id, size, dpr);
        break;
    case BoxPicture::Marker:
        pm = gArtProvider->PlaceMarker(picture.id, size, dpr);
        break;
    case BoxPicture::None:
        break;
    }
    m_pictures.insert(key, pm);
    // The board keeps what it shows, sharing the provider's copy; once it shows a kind at a new
    // size, the provider need not keep the old one.
    auto& renderedAt = m_renderedAt[size_t(picture.kind)];
    const std::pair<QSize, qreal> now{size, dpr};
    if (renderedAt != now) {
        const bool resized = renderedAt.first.isValid();
        renderedAt = now;
        if (resized) {
            if (picture.kind == BoxPicture::Face) gArtProvider->CardFacesDone();
            if (picture.kind == BoxPicture::Back) gArtProvider->DeckBacksDone();
            if (picture.kind == BoxPicture::Marker) gArtProvider->PlaceMarkersDone();
        }
    }
    return pm;
}

void QtBoard::MarkDirty(const QtBoardBox* box) {
    m_coverStale = true;
    // Anything but the carried cards changing makes the drag's picture of the table wrong.
    if (m_carried && !Carried(box)) EndDragPicture();
    if (!box->isVisible()) return;
    AddDirty(box->mapRectToScene(box->boundingRect() | box->childrenBoundingRect()));
}

void QtBoard::AddDirty(const QRectF& sceneRect) {
    m_dirty |= sceneRect;
    if (!m_frameTimer->isActive()) {
        const qint64 since = m_lastFrame.isValid() ? m_lastFrame.nsecsElapsed() : kFrameNs;
        m_frameTimer->start(int(std::max<qint64>(0, kFrameNs - since) / 1'000'000));
    }
}

void QtBoard::ShowFrame() {
    // The cards whose covered part or face changed are painted whole in this same frame.
    if (m_coverStale && PaintsFrames()) FindCoveredCards();
    const QRectF dirty = m_dirty;
    m_dirty = QRectF();
    m_frameTimer->stop();
    if (dirty.isEmpty() || !PaintsFrames()) return;
    const QRect r = mapFromScene(dirty).boundingRect().adjusted(-2, -2, 2, 2) & viewport()->rect();
    if (!r.isEmpty()) viewport()->update(r);
}

bool QtBoard::FrameDue() const {
    return !m_dirty.isEmpty() || m_frameTimer->isActive();
}

void QtBoard::ShowFrameNow() {
    m_frameTimer->stop();
    ShowFrame();
}

bool QtBoard::PaintsFrames() const {
    return isVisible() && viewport()->updatesEnabled();
}

void QtBoard::EndStep() {
    if (!PaintsFrames()) return;
    // Lets the frame that is due paint, and input and timers run, then waits out the step.
    QCoreApplication::processEvents();
    const QWindow* window = this->window()->windowHandle();
    if (!m_paced || !window || !window->isExposed()) return;
    // Steps keep one time line: a step that ran late (a slow frame) is made up by the next ones;
    // one far behind (a new move after a pause) starts the line afresh.
    const qint64 now = m_stepClock.nsecsElapsed();
    m_stepEnd = (now > m_stepEnd + kCatchUpNs ? now : m_stepEnd) + kStepNs;
    if (m_stepEnd > now) std::this_thread::sleep_for(std::chrono::nanoseconds(m_stepEnd - now));
}

void QtBoard::NewTurn() {
    ++m_turn;
}

// ---- what a frame paints ----

bool QtBoard::Carried(const QGraphicsItem* item) const {
    if (!m_carried) return false;
    for (; item; item = item->parentItem())
        if (item == m_carried) return true;
    return false;
}

void QtBoard::Lift(QtBoardBox* box) {
    m_carried = box;
    // From this frame on the cards beneath count it gone.
    m_coverStale = true;
    if (!PaintsFrames()) return;
    m_takingDragPicture = true;
    m_dragPicture = viewport()->grab();
    m_takingDragPicture = false;
}

void QtBoard::EndDragPicture() {
    m_dragPicture = QPixmap();
}

void QtBoard::EndCarry() {
    if (!m_carried) return;
    m_carried = nullptr;
    m_coverStale = true;
    EndDragPicture();
}

void QtBoard::PaintCarried(QPainter& painter, const QRect& exposed, QtBoardBox* box) {
    if (!box->isVisible()) return;
    const QTransform t = box->sceneTransform() * viewportTransform();
    if (t.mapRect(box->boundingRect()).intersects(QRectF(exposed))) {
        painter.setTransform(t);
        box->paint(&painter, nullptr, nullptr);
    }
    // In their stacking order, over the card that carries them.
    for (QGraphicsItem* child : box->childItems())
        if (child->type() == QtBoardBox::Type)
            PaintCarried(painter, exposed, static_cast<QtBoardBox*>(child));
}

double QtBoard::PaintedHeight(BoxKind kind, int index) const {
    const QtBoardBox* box = Box(kind, index);
    if (!box) return 0;
    return std::min(box->painted, box->size.height());
}

// A card lying straight over another of its pile (the same left, lower or level, above it in
// the stacking order) hides all of it below its own top, but for its rounded top corners; a
// card exactly on another of the same shape hides it whole. Cards that carry or are carried,
// the card the pointer carries, and boxes of other sizes, are painted whole and hide nothing.
// A card whose part or face changes is marked dirty whole.
void QtBoard::FindCoveredCards() {
    m_coverStale = false;
    auto& all = m_boxes[size_t(BoxKind::Card)];
    m_lastCover.resize(size_t(all.size()));
    std::vector<QtBoardBox*> cards;
    cards.reserve(size_t(all.size()));
    for (qsizetype i = 0; i < all.size(); ++i) {
        QtBoardBox* box = all[i];
        m_lastCover[size_t(i)] = {box->painted, box->uncovered};
        box->painted = std::numeric_limits<double>::infinity();
        box->uncovered = false;
        if (box == m_carried)
            box->uncovered = box->childItems().isEmpty();
        else if (box->isVisible() && !box->parentItem() && box->childItems().isEmpty() &&
                 box->size == QSizeF(kCardWidth, kCardHeight) &&
                 (box->picture.kind == BoxPicture::Face || box->picture.kind == BoxPicture::Back))
            cards.push_back(box);
    }
    std::sort(cards.begin(), cards.end(), [](const QtBoardBox* a, const QtBoardBox* b) {
        return a->pos().x() != b->pos().x() ? a->pos().x() < b->pos().x() : a->zValue() < b->zValue();
    });
    // Plus two pixels for the rounding of the cards' places to whole pixels.
    const double corner = kCardWidth * kCornerShare + 2 / m_scale;
    auto sameShape = [](const BoxPicture& a, const BoxPicture& b) {
        return a.kind == b.kind && (a.kind == BoxPicture::Back ? a.id == b.id : (a.id >= 1) == (b.id >= 1));
    };
    for (size_t i = 0; i < cards.size(); ++i) {
        QtBoardBox* under = cards[i];
        under->uncovered = true;
        for (size_t j = i + 1; j < cards.size() && cards[j]->pos().x() == under->pos().x(); ++j) {
            const QtBoardBox* over = cards[j];
            const double dy = over->pos().y() - under->pos().y();
            if (over->zValue() == under->zValue() || dy < 0) continue;
            under->uncovered = false;
            if (dy == 0 && sameShape(over->picture, under->picture)) {
                under->painted = 0;
                break;
            }
            // Only a card lying well below the top also covers the bottom corners.
            if (dy >= corner) under->painted = std::min(under->painted, dy + corner);
        }
    }
    // A carried run: its last card lies on the others and nothing on it.
    for (QtBoardBox* box : std::as_const(all)) {
        if (!box->isVisible() || box->parentItem()) continue;
        const QList<QGraphicsItem*> carried = box->childItems();
        if (!carried.isEmpty() && carried.last()->type() == QtBoardBox::Type)
            static_cast<QtBoardBox*>(carried.last())->uncovered = true;
    }
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QtBoardBox* box = all[i];
        const Cover was = m_lastCover[size_t(i)];
        if ((was.painted != box->painted || was.uncovered != box->uncovered) && box->isVisible())
            AddDirty(box->mapRectToScene(box->boundingRect()));
    }
}

// ---- the table's scale ----

void QtBoard::FitTable() {
    if (m_grabCard >= 0 || (gPlay && gPlay->Busy())) {
        m_fitTimer->start();
        return;
    }
    double bottom = 0;
    for (const QtBoardBox* box : std::as_const(m_boxes[size_t(BoxKind::Card)]))
        if (box->isVisible() && !box->parentItem())
            bottom = std::max(bottom, box->pos().y() + box->size.height());
    const double needed = std::max(kMinTableHeight, bottom + 250);
    const double shown = std::max(1, viewport()->height()) / m_scale;
    // Hysteresis: a re-scale leaves room for a few more cards, so a growing pile is not re-scaled
    // at every card, and the table grows back only once it has clearly room to.
    double height = m_tableHeight;
    if (needed > shown + 0.5)
        height = needed + kTableHeadroom;
    else if (needed + 2 * kTableHeadroom < m_tableHeight)
        height = std::max(kMinTableHeight, needed + kTableHeadroom);
    SetTableHeight(height);
}

void QtBoard::SetTableHeight(double twips) {
    twips = std::max(kMinTableHeight, twips);
    if (twips == m_tableHeight) return;
    m_tableHeight = twips;
    const double before = m_scale;
    LayOut();
    if (m_scale != before) Q_EMIT Resized();
}

void QtBoard::LayOut() {
    const double vw = std::max(1, viewport()->width());
    const double vh = std::max(1, viewport()->height());
    const double scale = std::min(vw / kTableWidth, vh / m_tableHeight);
    if (scale != m_scale) {
        m_scale = scale;
        // What a card's corners leave to show is counted in whole pixels too.
        m_coverStale = true;
        m_pictures.clear();
        for (const auto& list : std::as_const(m_boxes))
            for (QtBoardBox* box : list)
                box->SetMargin(1.0 / m_scale);
        // The board paints only what it is told changed: a new scale changes all of it.
        viewport()->update();
    }
    setTransform(QTransform::fromScale(m_scale, m_scale));
    const double sceneWidth = vw / m_scale;
    m_scene->setSceneRect(0, 0, sceneWidth, vh / m_scale);
    ScreenWidth = qint32(RoundHalfEven(sceneWidth));
}

void QtBoard::paintEvent(QPaintEvent* event) {
    if (m_carried && !m_dragPicture.isNull()) {
        // One copy of the table as the drag found it, and the carried cards over it.
        QPainter painter(viewport());
        const QRect exposed = event->rect();
        painter.setClipRegion(event->region());
        const qreal dpr = m_dragPicture.devicePixelRatio();
        painter.drawPixmap(exposed.topLeft(), m_dragPicture,
                           QRectF(QPointF(exposed.topLeft()) * dpr, QSizeF(exposed.size()) * dpr));
        PaintCarried(painter, exposed, m_carried);
    } else {
        m_paintingFrame = true;
        QGraphicsView::paintEvent(event);
        m_paintingFrame = false;
    }
    // The next frame is counted from the end of this one, so slow painting leaves the animation
    // time to keep its pace.
    m_lastFrame.start();
}

void QtBoard::resizeEvent(QResizeEvent* event) {
    EndDragPicture();
    QGraphicsView::resizeEvent(event);
    m_fitTimer->start();
    NewTurn();
    LayOut();
    Q_EMIT Resized();
}

// ---- the mouse ----

QPointF QtBoard::ToScene(const QPointF& viewportPos) const {
    return viewportTransform().inverted().map(viewportPos);
}

QPointF QtBoard::InBox(const QtBoardBox* box, const QPointF& viewportPos) const {
    return box->mapFromScene(ToScene(viewportPos));
}

QtBoardBox* QtBoard::BoxAt(const QPointF& viewportPos) const {
    const auto items = m_scene->items(ToScene(viewportPos), Qt::IntersectsItemShape, Qt::DescendingOrder,
                                      viewportTransform());
    for (QGraphicsItem* item : items) {
        if (item->type() == QtBoardBox::Type && item->isVisible()) return static_cast<QtBoardBox*>(item);
    }
    return nullptr;
}

// The handlers set their state before they emit: the slots let events run, and a nested
// release may end the grab before the emit returns.

void QtBoard::mousePressEvent(QMouseEvent* event) {
    NewTurn();
    event->accept();
    const QPointF at = event->position();
    if (m_grabCard >= 0) {
        const int id = m_grabCard;
        if (QtBoardBox* box = Box(BoxKind::Card, id))
            Q_EMIT CardMouseDown(id, event->button(), InBox(box, at));
        return;
    }
    QtBoardBox* box = BoxAt(at);
    if (!box) return;
    // The stock marker takes no click; a row is dealt by a press on a stock card.
    if (box->kind == BoxKind::Card) {
        m_grabCard = box->index;
        Q_EMIT CardMouseDown(box->index, event->button(), InBox(box, at));
    }
}

void QtBoard::mouseDoubleClickEvent(QMouseEvent* event) {
    NewTurn();
    event->accept();
    if (m_grabCard >= 0) {
        mousePressEvent(event);
        return;
    }
    QtBoardBox* box = BoxAt(event->position());
    if (!box) return;
    if (box->kind == BoxKind::Card) {
        // The release that follows goes to this card, as after a press.
        m_grabCard = box->index;
        Q_EMIT CardDoubleClick(box->index);
    }
}

void QtBoard::mouseMoveEvent(QMouseEvent* event) {
    NewTurn();
    event->accept();
    if (m_grabCard < 0) return;
    const int id = m_grabCard;
    QtBoardBox* box = Box(BoxKind::Card, id);
    if (!box) {
        m_grabCard = -1;
        return;
    }
    m_inMouseMove = true;
    Q_EMIT CardMouseMove(id, event->buttons(), InBox(box, event->position()));
    m_inMouseMove = false;
}

void QtBoard::mouseReleaseEvent(QMouseEvent* event) {
    NewTurn();
    event->accept();
    const bool last = event->buttons() == Qt::NoButton;
    // The drop moves cards of the table: it is painted as it is again.
    if (last) EndCarry();
    if (m_grabCard >= 0) {
        const int id = m_grabCard;
        if (last) m_grabCard = -1;
        if (QtBoardBox* box = Box(BoxKind::Card, id))
            Q_EMIT CardMouseUp(id, event->button(), InBox(box, event->position()));
    }
}

void QtBoard::wheelEvent(QWheelEvent* event) {
    // The table never scrolls.
    event->ignore();
}
