/*
 * Gets a line of text from the installed handler, or from Qt's input dialog when there is none.
 */
#include "customise/InputBox.h"

#include <QApplication>
#include <QInputDialog>

namespace InputBox {
namespace {
Handler& Current() {
    static Handler handler;
    return handler;
}
} // namespace

QString Ask(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent) {
    if (Current()) return Current()(prompt, title, defaultText);
    bool ok = false;
    QString text = QInputDialog::getText(parent ? parent : QApplication::activeWindow(), title, prompt,
                                         QLineEdit::Normal, defaultText, &ok);
    // Cancelling and confirming an empty line both give an empty string, so a caller cannot tell
    // them apart.
    return ok ? text : QString();
}

void SetHandler(Handler handler) {
    Current() = std::move(handler);
}

} // namespace InputBox
