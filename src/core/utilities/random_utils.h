#pragma once

#include "engine/services/random.h"

#include <utility>

namespace core {

struct RandomUtils {
    /// The generator for shuffling. Its seed comes from the run's source, which the app seeds from the time.
    static engine::Random& random() {
        static engine::Random generator(engine::random().bits());
        return generator;
    }

    /// Throws when there is nothing to choose from.
    template <class Items>
    static auto ChooseRandom(const Items& items) {
        return engine::random().pick(items);
    }

    template <class List>
    static void ShuffleList(List& list) {
        if (list.size() < 2)
            return;
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
            std::swap(list[i], list[random().integer(0, i + 1)]);
    }
};

} // namespace core
