/*
 * Gives the editor windows their common look: centring, bold frames and the preview box.
 */
#include "editor/StudioWindow.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace StudioWindow {

void CentreOnScreen(QWidget* window) {
    window->adjustSize();
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // On an available area of 1920 x 1040 at the origin, a 400 x 300 window moves to (959, 519) -
    // (199, 149) = (760, 370).
    if (screen) window->move(screen->availableGeometry().center() - window->rect().center());
}

void CentredDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Later shows leave the window where the player has moved it.
    if (m_centred) return;
    m_centred = true;
    CentreOnScreen(this);
}

QGroupBox* BoldFrame(const QString& caption, QWidget* parent) {
    auto* frame = new QGroupBox(FrameCaption(caption), parent);
    frame->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    return frame;
}

QString FrameCaption(const QString& name) {
    QString text = name;
    // A group box reads a single "&" as a shortcut mark, so "Cat & Mouse" becomes "Cat && Mouse"
    // and is displayed as typed.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QLabel* PreviewBox(const char* objectName, const QColor& ground, QWidget* parent) {
    auto* box = new QLabel(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setFixedSize(252, 159);
    box->setAlignment(Qt::AlignCenter);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, ground);
    box->setPalette(palette);
    return box;
}

} // namespace StudioWindow
