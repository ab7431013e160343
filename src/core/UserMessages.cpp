#include "core/UserMessages.h"

#include "core/SharedObjects.h"
#include "core/cData.h"

#include <cstdio>

namespace UserMessages {
namespace {
Handler& CurrentHandler() {
    static Handler h;
    return h;
}
} // namespace

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    QString shownTitle = title.isEmpty() && gData ? gData->ProdName() : title;
    if (CurrentHandler()) return CurrentHandler()(text, buttons, icon, shownTitle);
    std::fprintf(stderr, "%s: %s\n", qPrintable(shownTitle), qPrintable(text));
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
        return Answer::Cancel;
    default:
        return Answer::No;
    }
}

void SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

} // namespace UserMessages
