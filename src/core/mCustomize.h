#pragma once

#include <QtGlobal>

// The animation speeds and the card deck. A speed is the number of steps a card takes to
// glide to its place (0 or less: at once). Every getter reads the store afresh; every
// setter writes at once and returns false when the settings could not be written.
namespace mCustomize {

inline constexpr qint16 kDefaultCardSpeed = 5;
inline constexpr qint16 kDefaultUndoSpeed = 5;
inline constexpr qint16 kDefaultUndoallSpeed = 2;
inline constexpr qint16 kDefaultReplaySpeed = 7;
// The slowest speed the Animation dialog offers; a stored speed reads clamped to 0..kMaxSpeed.
inline constexpr qint16 kMaxSpeed = 50;
// Also what an unusable stored deck reads as.
inline constexpr qint16 kDefaultDeckIndex = 7;

// Kept and shown by the Animation dialog; no move of play reads it.
qint16 GetCardSpeed();
bool SetCardSpeed(qint16 speed);
// Undo and Redo.
qint16 GetUndoSpeed();
bool SetUndoSpeed(qint16 speed);
// Undo All and Redo All.
qint16 GetUndoallSpeed();
bool SetUndoallSpeed(qint16 speed);
// Each step of a replay.
qint16 GetReplaySpeed();
bool SetReplaySpeed(qint16 speed);

// The deck of the card backs, 1 to the picture library's deck count; anything else,
// including a value that is no number, reads as deck 7.
qint16 GetDeckIndex();
bool SetDeckIndex(qint16 deck);

} // namespace mCustomize
