/*
 * Shows a message through the Message hook, or prints it to stderr and returns an answer that fits
 * the buttons.
 */
#include "core/UserMessages.h"

#include "core/CoreHooks.h"
#include "core/SharedObjects.h"
#include "core/cData.h"

#include <cstdio>

namespace UserMessages {
Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    // While gData is null, an empty title stays empty.
    QString shownTitle = title.isEmpty() && gData ? gData->ProdName() : title;
    if (const Handler& shown = Hooks().Message) return shown(text, buttons, icon, shownTitle);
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

} // namespace UserMessages
