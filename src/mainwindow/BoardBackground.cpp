/*
 * Ties the background canvas to the board. Whenever the canvas has a picture, its show callback
 * passes the fade colours and the pixmap to the board. The window owns the connecting object as a
 * QObject child, and each tick of the wallpaper timer asks mCustomize for a random background.
 */
#include "mainwindow/BoardBackground.h"

#include "core/BackgroundCanvas.h"
#include "core/mCustomize.h"
#include "mainwindow/QtBoard.h"
#include "mainwindow/frmMain.h"

#include <QTimer>

namespace {
// Owned by the window, so the background module never paints on a window that is gone.
class BoardBackground : public QObject {
public:
    BoardBackground(frmMain* window, QtBoard* board) : QObject(window), m_board(board) {
        m_canvas.SetPlainColour(board->BackColour());
        m_canvas.SetShow([this](const QPixmap& pm) {
            m_board->SetBackFade(m_canvas.FillTop(), m_canvas.FillBottom());
            m_board->SetBackground(pm);
        });
        // The canvas gets its callback and size before mCustomize receives it.
        FitBoard();
        mCustomize::SetBackgroundWindow(&m_canvas, window->tmrWallPaper);
        connect(board, &QtBoard::Resized, this, &BoardBackground::FitBoard);
        connect(window->tmrWallPaper, &QTimer::timeout, this, [] { mCustomize::RandomBackground(); });
    }
    ~BoardBackground() override {
        // A different canvas registered since then stays in place.
        if (mCustomize::BackgroundWindow() == &m_canvas) mCustomize::SetBackgroundWindow(nullptr, nullptr);
    }

private:
    void FitBoard() {
        QWidget* view = m_board->viewport();
        m_canvas.Resize(view->size(), view->devicePixelRatioF());
    }

    QtBoard* m_board;
    BackgroundCanvas m_canvas;
};
} // namespace

void InstallBoardBackground(frmMain* window) {
    if (window && window->Board()) new BoardBackground(window, window->Board());
}
