/*
 * Gives dialogs built on it a fixed frame and centres them on first showing; m_centred lets a
 * later showing keep the place the user moved it to.
 */
#include "library/FixedDialog.h"

#include "platform/AppIcon.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

FixedDialog::FixedDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowIcon(AppIcon());
}

void FixedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_centred) return;
    m_centred = true;
    // A 400 by 300 dialog on a free area of 1920 by 1040 goes to 760, 370: 959 - 199 and 519 -
    // 149.
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QPushButton* FixedDialog::MakeButton(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}
