/*
 * Holds a colour as four floats, with conversion from bytes, tinting and blending that can run at
 * compile time.
 */
#pragma once

#include "engine/math/scalar.h"

#include <cstdint>

namespace engine {

/// sRGB with straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color bytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) { return bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha multiplies too: two halves give a quarter.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Channels blend independently of alpha, so halfway from white to `clear` is mid grey at half
// alpha, not white.
constexpr Color blend(Color from, Color to, float share) {
    return {blend(from.r, to.r, share), blend(from.g, to.g, share), blend(from.b, to.b, share),
            blend(from.a, to.a, share)};
}

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
// Black underneath; to fade a colour without darkening it, blend to its own `withAlpha(0)`.
inline constexpr Color clear{0, 0, 0, 0};
} // namespace colors

} // namespace engine
