#pragma once

#include <cstdint>

// The classic 24-bit BASIC generator. A game number seeds it, and the deal must come out
// the same on every machine, so it is reproduced bit for bit (no <random> distributions).
namespace BasicRnd {

// Rnd(x): x > 0 the next number, x == 0 the last one again, x < 0 reseeds from x first.
float Rnd(float x = 1.0f);
// Mixes the high word of the double into the state, as the BASIC statement does.
void Randomize(double seed);

std::uint32_t State();
void SetState(std::uint32_t s);

} // namespace BasicRnd
