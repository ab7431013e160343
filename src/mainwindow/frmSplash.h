#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

// The title window shown while the program starts. The first of its timer, a click or a key
// press hands over to the main window, once.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // Shows the main window and runs its loading; it may run modal windows of its own.
    using HandOver = std::function<void()>;
    static constexpr int kShowMs = 2000;

    // The timer runs from construction; tests pass a short showMs.
    explicit frmSplash(HandOver handOver, int showMs = kShowMs, QWidget* parent = nullptr);

    // Creates, centres and shows a splash that deletes itself once the hand-over has returned.
    static frmSplash* ShowSplash(HandOver handOver, int showMs = kShowMs);

    // Stops the timer, hides the splash, runs the hand-over and then closes the splash.
    // Later calls (a tick, click or key arriving while the hand-over runs) do nothing.
    void UnloadSplash();
    bool HandedOver() const { return m_handedOver; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    HandOver m_handOver;
    QTimer* Timer1 = nullptr;
    QLabel* imgWords = nullptr;
    QLabel* lblVersion = nullptr;
    bool m_handedOver = false;
    bool m_releaseAfterHandOver = false;
};
