#include "platform/ItemViews.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

namespace {
// Remembers which item was current when the mouse went down on the view.
class PressWatch final : public QObject {
public:
    explicit PressWatch(QAbstractItemView* view) : QObject(view), m_view(view) {
        view->viewport()->installEventFilter(this);
    }
    QPersistentModelIndex currentAtPress;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) currentAtPress = m_view->currentIndex();
        return false;
    }

private:
    QAbstractItemView* m_view;
};

int Depth(QModelIndex index) {
    int depth = 0;
    while ((index = index.parent()).isValid())
        ++depth;
    return depth;
}
} // namespace

void OnClickOnCurrent(QAbstractItemView* view, std::function<void(const QModelIndex&)> again) {
    auto* watch = new PressWatch(view);
    QObject::connect(view, &QAbstractItemView::clicked, watch, [watch, again](const QModelIndex& index) {
        if (index.isValid() && index == watch->currentAtPress) again(index);
    });
}

void ScrollSideways(QTreeView* tree) {
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int TreeWidthForItems(const QTreeView* tree) {
    const QAbstractItemModel* model = tree->model();
    int widest = 0;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            const int indent = (Depth(index) + (tree->rootIsDecorated() ? 1 : 0)) * tree->indentation();
            widest = std::max(widest, indent + tree->sizeHintForIndex(index).width());
            walk(index);
        }
    };
    walk(QModelIndex());
    const int scrollBar = tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    return widest + 2 * tree->frameWidth() + scrollBar + 4;
}

ElidedLabel::ElidedLabel(int width, QWidget* parent) : QLabel(parent), m_width(width) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::SetText(const QString& text) {
    m_full = text;
    Elide();
}

QSize ElidedLabel::sizeHint() const {
    return {m_width, fontMetrics().height() + contentsMargins().top() + contentsMargins().bottom()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return sizeHint();
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void ElidedLabel::Elide() {
    const int room = std::max(m_width, contentsRect().width());
    const QString shown = fontMetrics().elidedText(m_full, Qt::ElideRight, room);
    setText(shown);
    setToolTip(shown == m_full ? QString() : m_full);
}
