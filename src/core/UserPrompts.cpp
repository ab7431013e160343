/*
 * Asks for a text through the Prompt hook, replacing an empty title with the product name when
 * gData exists.
 */
#include "core/UserPrompts.h"

#include "core/CoreHooks.h"
#include "core/SharedObjects.h"
#include "core/cData.h"

namespace UserPrompts {
std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& proposal) {
    const Handler& ask = Hooks().Prompt;
    if (!ask) return std::nullopt;
    return ask(prompt, title.isEmpty() && gData ? gData->ProdName() : title, proposal);
}

} // namespace UserPrompts
