#pragma once

#include <QString>

#include <functional>
#include <optional>

// Input boxes, reached from code that has no widgets. The main window installs the real
// box; tests install their own answers. Without a handler every prompt is cancelled.
namespace UserPrompts {

// Nothing for Cancel; title "" shows the product name.
using Handler = std::function<std::optional<QString>(const QString& prompt, const QString& title,
                                                     const QString& proposal)>;

std::optional<QString> InputBox(const QString& prompt, const QString& title = QString(),
                                const QString& proposal = QString());
void SetHandler(Handler handler);

} // namespace UserPrompts
