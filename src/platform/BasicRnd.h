#pragma once

#include <bit>
#include <cstdint>

// The classic 24-bit BASIC generator. A game number seeds it, and the deal must come out
// the same on every machine, so it is reproduced bit for bit (no <random> distributions).
// Defined here so a shuffle's hundred-odd draws compile to a few instructions each.
namespace BasicRnd {

namespace detail {
inline std::uint32_t state = 0x50000;
}

// Rnd(x): x > 0 the next number, x == 0 the last one again, x < 0 reseeds from x first.
inline float Rnd(float x = 1.0f) {
    std::uint32_t& s = detail::state;
    if (x != 0.0f) {
        if (x < 0.0f) {
            const std::uint32_t u = std::bit_cast<std::uint32_t>(x);
            s = (u + (u >> 24)) & 0xFFFFFFu;
        }
        s = (s * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    }
    return static_cast<float>(s) / 16777216.0f;
}

// Mixes the high word of the double into the state, as the BASIC statement does.
inline void Randomize(double seed) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(seed);
    const auto h = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
    const auto l = static_cast<std::uint32_t>((h & 0xFFFF) ^ (h >> 16)) << 8;
    // Only the middle 16 bits take the seed; the state stays 24 bits wide.
    detail::state = (detail::state & 0xFF0000FFu) | (l & 0x00FFFF00u);
}

inline std::uint32_t State() {
    return detail::state;
}
inline void SetState(std::uint32_t s) {
    detail::state = s & 0xFFFFFFu;
}

} // namespace BasicRnd
