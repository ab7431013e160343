/*
 * Turns a record's date and game number into cell text, keeping stored text that is not a proper
 * value.
 */
#include "stats/StatRows.h"

#include "core/DateText.h"
#include "core/Numbers.h"

namespace StatText {

QString Date(const ScoreRec& r) {
    return r.Day.isValid() ? DateText::ShortDate(r.Day) : r.Date;
}

QString GameNo(const QVariant& no) {
    if (no.typeId() == QMetaType::QString || !no.isValid()) return no.toString();
    return NumberText(no.toDouble());
}

} // namespace StatText
