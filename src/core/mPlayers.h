#pragma once

// The Players dialog's own work on the player slots.
namespace mPlayers {

// One pass over slots 1..20 moving each name after a single gap down by one.
void CompactPlayers();

} // namespace mPlayers
