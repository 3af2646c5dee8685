#pragma once

#include <algorithm>
#include <iterator>

namespace core {

struct MathUtils {
    /// From [-1, 1] to [0, 1].
    static constexpr float NormalizeLerp(float position) { return (position + 1) * 0.5f; }
};

struct ExtensionMethods {
    /// Maps [from1, to1] linearly onto [from2, to2], and goes on beyond the ends.
    static constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
        return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
    }
};

struct MyMathf {
    /// The same map, raised to `from2` and then lowered to `to2`: clamped, provided that `from2` is the smaller.
    static constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
        return std::min(std::max(ExtensionMethods::Remap(value, from1, to1, from2, to2), from2), to2);
    }

    /// Drops the first element and moves the others up; the last one then appears twice.
    template <class Array>
    static Array& moveArrayBackwards(Array& array) {
        if (!std::empty(array))
            std::copy(std::next(std::begin(array)), std::end(array), std::begin(array));
        return array;
    }
};

} // namespace core
