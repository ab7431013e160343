#include "core/UserPrompts.h"

#include "core/SharedObjects.h"
#include "core/cData.h"

namespace UserPrompts {
namespace {
Handler& CurrentHandler() {
    static Handler h;
    return h;
}
} // namespace

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& proposal) {
    if (!CurrentHandler()) return std::nullopt;
    return CurrentHandler()(prompt, title.isEmpty() && gData ? gData->ProdName() : title, proposal);
}

void SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

} // namespace UserPrompts
