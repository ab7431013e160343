/*
 * Maps each option to one value in the Options section. The on/off options all pass through
 * GetFlag and SetFlag, which hold the rule that only 0 and 1 count, so a new flag needs just a key
 * and a pair of one-line functions. The range index has its own pair because its limits differ.
 */
#include "core/mOptions.h"

#include "core/RegKeys.h"
#include "core/mRegistry.h"

namespace mOptions {
namespace {
// The default of 1 covers both a missing value and one that GetRegInt cannot convert, since the ok
// result is not asked for.
qint16 GetFlag(const char* name) {
    qint16 v = mRegistry::GetRegInt(RegKeys::Options, name, 1);
    // A number other than 0 or 1 also reads as on: a stored 2 or -1 gives 1.
    return v == 0 || v == 1 ? v : qint16(1);
}

// Any nonzero value is stored as 1, so -1 is saved in a form that GetFlag accepts.
bool SetFlag(const char* name, qint16 value) {
    return mRegistry::SaveRegInt(RegKeys::Options, name, value != 0 ? 1 : 0);
}
} // namespace

qint16 GetGameSave() {
    return GetFlag(RegKeys::GameSave);
}
bool SetGameSave(qint16 value) {
    return SetFlag(RegKeys::GameSave, value);
}
qint16 GetEnableInc() {
    return GetFlag(RegKeys::EnableInc);
}
bool SetEnableInc(qint16 value) {
    return SetFlag(RegKeys::EnableInc, value);
}
qint16 GetEnableFin() {
    return GetFlag(RegKeys::EnableFin);
}
bool SetEnableFin(qint16 value) {
    return SetFlag(RegKeys::EnableFin, value);
}
qint16 GetShowTime() {
    return GetFlag(RegKeys::ShowTime);
}
bool SetShowTime(qint16 value) {
    return SetFlag(RegKeys::ShowTime, value);
}
qint16 GetShowScore() {
    return GetFlag(RegKeys::ShowScore);
}
bool SetShowScore(qint16 value) {
    return SetFlag(RegKeys::ShowScore, value);
}
qint16 GetShowMoves() {
    return GetFlag(RegKeys::ShowMoves);
}
bool SetShowMoves(qint16 value) {
    return SetFlag(RegKeys::ShowMoves, value);
}
qint16 GetShowCardsLeft() {
    return GetFlag(RegKeys::ShowCardsLeft);
}
bool SetShowCardsLeft(qint16 value) {
    return SetFlag(RegKeys::ShowCardsLeft, value);
}
qint16 GetShowToolbar() {
    return GetFlag(RegKeys::ShowToolbar);
}
bool SetShowToolbar(qint16 value) {
    return SetFlag(RegKeys::ShowToolbar, value);
}
qint16 GetAutoPlay() {
    return GetFlag(RegKeys::AutoPlay);
}
bool SetAutoPlay(qint16 value) {
    return SetFlag(RegKeys::AutoPlay, value);
}

qint16 GetRangeIndex() {
    qint16 v = mRegistry::GetRegInt(RegKeys::Options, RegKeys::RangeIndex, kDefaultRangeIndex);
    // The bounds are tested on reading too, because the stored number may not have come through
    // SetRangeIndex.
    return v >= kMinRangeIndex && v <= kMaxRangeIndex ? v : kDefaultRangeIndex;
}

bool SetRangeIndex(qint16 value) {
    // A refused value returns before the store is touched, so false here does not imply a new
    // registry error.
    if (value < kMinRangeIndex || value > kMaxRangeIndex) return false;
    return mRegistry::SaveRegInt(RegKeys::Options, RegKeys::RangeIndex, value);
}

} // namespace mOptions
