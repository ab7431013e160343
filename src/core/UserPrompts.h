#pragma once

#include <QString>

#include <functional>
#include <optional>

// Input boxes, reached from code that has no widgets, through the Prompt core hook: the
// program puts the real box there, tests their own answers. Without one every prompt is cancelled.
namespace UserPrompts {

// Nothing for Cancel; title "" shows the product name.
using Handler = std::function<std::optional<QString>(const QString& prompt, const QString& title,
                                                     const QString& proposal)>;

std::optional<QString> InputBox(const QString& prompt, const QString& title = QString(),
                                const QString& proposal = QString());

} // namespace UserPrompts
