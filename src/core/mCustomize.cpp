#include "core/mCustomize.h"

#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/mRegistry.h"
#include "platform/ArtProvider.h"

#include <algorithm>

namespace mCustomize {
namespace {
// A hand-edited speed beyond the dialog's range would make a move last minutes.
qint16 Speed(const char* name, qint16 def) {
    return std::clamp<qint16>(mRegistry::GetRegInt(RegKeys::Animation, name, def), 0, kMaxSpeed);
}
bool SetSpeed(const char* name, qint16 speed) {
    return mRegistry::SaveRegInt(RegKeys::Animation, name, speed);
}
} // namespace

qint16 GetCardSpeed() {
    return Speed(RegKeys::CardSpeed, kDefaultCardSpeed);
}
bool SetCardSpeed(qint16 speed) {
    return SetSpeed(RegKeys::CardSpeed, speed);
}
qint16 GetUndoSpeed() {
    return Speed(RegKeys::UndoSpeed, kDefaultUndoSpeed);
}
bool SetUndoSpeed(qint16 speed) {
    return SetSpeed(RegKeys::UndoSpeed, speed);
}
qint16 GetUndoallSpeed() {
    return Speed(RegKeys::UndoallSpeed, kDefaultUndoallSpeed);
}
bool SetUndoallSpeed(qint16 speed) {
    return SetSpeed(RegKeys::UndoallSpeed, speed);
}
qint16 GetReplaySpeed() {
    return Speed(RegKeys::ReplaySpeed, kDefaultReplaySpeed);
}
bool SetReplaySpeed(qint16 speed) {
    return SetSpeed(RegKeys::ReplaySpeed, speed);
}

qint16 GetDeckIndex() {
    qint16 deck = mRegistry::GetRegInt(RegKeys::BackGround, RegKeys::DeckIndex, kDefaultDeckIndex);
    if (deck < 1 || deck > gArtProvider->DeckCount()) return kDefaultDeckIndex;
    return deck;
}

bool SetDeckIndex(qint16 deck) {
    return mRegistry::SaveRegInt(RegKeys::BackGround, RegKeys::DeckIndex, deck);
}

} // namespace mCustomize
