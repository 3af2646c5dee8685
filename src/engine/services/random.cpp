#include "engine/services/random.h"

namespace engine {

float Random::unit() {
    return static_cast<float>(bits() >> 40) * 0x1p-24f;
}

int Random::integer(int from, int end) {
    if (end <= from)
        return from;
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - from);
    return static_cast<int>(from + static_cast<std::int64_t>((bits() >> 32) * count >> 32));
}

// SplitMix64. The standard library's distributions differ between implementations, so they are not used.
std::uint64_t Random::bits() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

} // namespace engine
