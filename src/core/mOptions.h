#pragma once

#include <QtGlobal>

// The values of the "Options" section. Every get reads the store on demand (nothing is
// cached), so a change takes effect at the next read; a missing or unusable stored value
// reads as its default. Every set stores at once and returns false when the write failed.
namespace mOptions {

inline constexpr qint16 kMinRangeIndex = 1;
inline constexpr qint16 kMaxRangeIndex = 15;
inline constexpr qint16 kDefaultRangeIndex = 6;

// On/off values: 1 on, 0 off; anything else stored reads as the default (on).
qint16 GetGameSave();
bool SetGameSave(qint16 value);
qint16 GetEnableInc();
bool SetEnableInc(qint16 value);
qint16 GetEnableFin();
bool SetEnableFin(qint16 value);
qint16 GetShowTime();
bool SetShowTime(qint16 value);
qint16 GetShowScore();
bool SetShowScore(qint16 value);
qint16 GetShowMoves();
bool SetShowMoves(qint16 value);
qint16 GetShowCardsLeft();
bool SetShowCardsLeft(qint16 value);
qint16 GetShowToolbar();
bool SetShowToolbar(qint16 value);
qint16 GetAutoPlay();
bool SetAutoPlay(qint16 value);

// Digits of a random game number, 1 to 15. A stored value outside that range reads as 6,
// since 10^RangeIndex must stay a usable 64-bit bound; a set outside it stores nothing.
qint16 GetRangeIndex();
bool SetRangeIndex(qint16 value);

} // namespace mOptions
