#pragma once

#include <QString>
#include <functional>

class QWidget;

// A one-line question: the typed text, or "" on Cancel. Tests answer it in place of the box.
namespace InputBox {

using Handler =
    std::function<QString(const QString& prompt, const QString& title, const QString& defaultText)>;

QString Ask(const QString& prompt, const QString& title, const QString& defaultText,
            QWidget* parent = nullptr);
// An empty handler brings the real box back.
void SetHandler(Handler handler);

} // namespace InputBox
