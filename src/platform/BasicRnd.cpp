/*
 * Rnd steps a shared 24-bit state that Randomize and SetState alter, so results depend on the
 * order of calls.
 */
#include "platform/BasicRnd.h"

#include <bit>

namespace BasicRnd {
namespace {
std::uint32_t g_state = 0x50000;
}

float Rnd(float x) {
    if (x != 0.0f) {
        if (x < 0.0f) {
            std::uint32_t u = std::bit_cast<std::uint32_t>(x);
            // Folds the top byte into the low bits before the mask drops it.
            g_state = (u + (u >> 24)) & 0xFFFFFFu;
        }
        g_state = (g_state * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    }
    // Dividing by 2^24 keeps the result at least 0 and below 1.
    return static_cast<float>(g_state) / 16777216.0f;
}

void Randomize(double seed) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(seed);
    auto h = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
    auto l = static_cast<std::uint32_t>((h & 0xFFFF) ^ (h >> 16)) << 8;
    // Only the middle 16 bits take the seed; the state stays 24 bits wide.
    g_state = (g_state & 0xFF0000FFu) | (l & 0x00FFFF00u);
}

std::uint32_t State() {
    return g_state;
}
void SetState(std::uint32_t s) {
    g_state = s & 0xFFFFFFu;
}

} // namespace BasicRnd
