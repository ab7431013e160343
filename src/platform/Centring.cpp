/*
 * Moves a window to the middle of the screen's available area, either at once or through an event
 * filter that waits for its first show.
 */
#include "platform/Centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
// Watches one window for its first show, centres it and goes away.
class FirstShow final : public QObject {
public:
    // The window is the parent, so a filter that never fires is deleted with it.
    explicit FirstShow(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            CentreOnScreen(static_cast<QWidget*>(watched));
            watched->removeEventFilter(this);
            // Deletion is deferred because this object's own method is still running.
            deleteLater();
        }
        return false;
    }
};
} // namespace

void CentreOnScreen(QWidget* window) {
    if (!window) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) window->move(screen->availableGeometry().center() - window->rect().center());
}

void CentreOnFirstShow(QWidget* window) {
    if (window) new FirstShow(window);
}
