#pragma once

#include "engine/services/service.h"

#include <cstdint>

namespace engine {

/// A source of random numbers. The same seed gives the same numbers on every machine.
class Random : public Service {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// Uniform in [0, 1).
    float unit();
    /// Uniform between `from` and `to`.
    float between(float from, float to) { return from + (to - from) * unit(); }
    /// Uniform from `from` up to, but not including, `end`; `from` when that range is empty.
    int integer(int from, int end);
    /// A uniformly chosen element; throws when there is none.
    template <class Items>
    decltype(auto) pick(Items& items) {
        return items.at(integer(0, static_cast<int>(items.size())));
    }

    /// 64 random bits, from which all the above are made. A test may override it.
    virtual std::uint64_t bits();

private:
    std::uint64_t state_;
};

/// The run's source, for whatever decides the course of a game.
inline Random& random() {
    return service<Random>();
}

} // namespace engine
