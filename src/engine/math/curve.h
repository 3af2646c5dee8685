#pragma once

#include "engine/math/scalar.h"

#include <utility>
#include <vector>

namespace engine {

enum class Easing { Linear, InOut };

/// A value that changes over time, given by keys. Before the first key and after the last it holds still.
template <class Value>
class Keyframes {
public:
    struct Key {
        float time;
        Value value;
    };

    Keyframes() = default;
    /// `InOut` comes to rest at every key.
    Keyframes(std::vector<Key> keys, Easing easing = Easing::Linear) : keys_(std::move(keys)), easing_(easing) {
        std::ranges::stable_sort(keys_, {}, &Key::time);
    }

    static Keyframes linear(Key from, Key to) { return Keyframes({from, to}, Easing::Linear); }
    static Keyframes easeInOut(Key from, Key to) { return Keyframes({from, to}, Easing::InOut); }

    const std::vector<Key>& keys() const { return keys_; }

    /// Zero when there are no keys.
    Value evaluate(float time) const {
        if (keys_.empty())
            return {};
        const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
        if (next == keys_.begin())
            return next->value;
        const Key& last = *(next - 1);
        if (next == keys_.end())
            return last.value;
        const float share = shareOf(last.time, next->time, time);
        return blend(last.value, next->value, easing_ == Easing::InOut ? smoothStep(share) : share);
    }

private:
    std::vector<Key> keys_;
    Easing easing_ = Easing::Linear;
};

using Curve = Keyframes<float>;

} // namespace engine
