#pragma once

#include <QLabel>
#include <QModelIndex>
#include <QString>

#include <functional>

class QAbstractItemView;
class QTreeView;

// Calls `again` when the mouse clicks the item that was already current. A click that makes
// another item current is told by the view's own current-changed signal, so handling both
// never runs one choice twice.
void OnClickOnCurrent(QAbstractItemView* view, std::function<void(const QModelIndex&)> again);

// A tree whose one column is as wide as its longest item and scrolls sideways when that is
// wider than the view, so deep or long names are never cut to "…".
void ScrollSideways(QTreeView* tree);

// The width the tree needs to show every item whole, collapsed ones included, without
// scrolling sideways: indentation, icon, text and the frame.
int TreeWidthForItems(const QTreeView* tree);

// A one-line label whose size does not follow its text: a text too long for it is shortened
// with "…" (the whole text in its tool tip), so a window never grows with a name.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(int width, QWidget* parent = nullptr);
    void SetText(const QString& text);
    const QString& FullText() const { return m_full; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();
    int m_width;
    QString m_full;
};
