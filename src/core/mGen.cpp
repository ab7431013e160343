#include "core/mGen.h"

#include "core/CoreHooks.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/mRegistry.h"
#include "platform/cFileSystem.h"

#include <cmath>

namespace mGen {
namespace {
// A code outside 0 to size - 1 gives a null string, so callers may pass an unchecked stored value.
QString FromTable(const char* const* table, int size, qint16 code) {
    return code >= 0 && code < size ? QLatin1String(table[code]) : QString();
}

const char* const kRanks[] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                              "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
} // namespace

void StopReplay() {
    if (Hooks().StopReplay) Hooks().StopReplay();
}

QString FileTitle(const QString& path) {
    const QString name = cFileSystem::GetFileName(path);
    // Only a real three-letter extension goes: a short or extensionless name stays whole.
    const qsizetype dot = name.size() - 4;
    return dot > 0 && name[dot] == QLatin1Char('.') ? name.left(dot) : name;
}

qint16 GetUnFin() {
    return mRegistry::GetRegInt(RegKeys::General, RegKeys::UnFin, 0);
}

bool SetUnFin(qint16 flag) {
    return mRegistry::SaveRegInt(RegKeys::General, RegKeys::UnFin, flag);
}

QString RankName(qint16 code) {
    if (code == 13) return QStringLiteral("Random");
    return FromTable(kRanks, 13, code);
}

// Shares ranks 0 to 12 with RankName; only the text for 13 differs.
QString SpaceCardName(qint16 code) {
    if (code == 13) return QStringLiteral("Any Card");
    return FromTable(kRanks, 13, code);
}

QString BoolName(qint16 flag) {
    static const char* const kNames[] = {"False", "True"};
    return FromTable(kNames, 2, flag);
}

QString SuitsName(qint16 code) {
    static const char* const kNames[] = {"One", "Two", "Four"};
    return FromTable(kNames, 3, code);
}

} // namespace mGen
