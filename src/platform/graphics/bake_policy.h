#pragma once

#include "platform/graphics/recent_cache.h"

#include <cstdint>

namespace platform {

/// Decides, for one picture or font, which sizes deserve an image of their own. A few new sizes get one at once. When
/// new ones keep coming, something is being scaled: those share a ladder of coarse sizes until they hold still.
class BakePolicy {
public:
    /// `allowance` is how many new sizes in quick succession are still taken to be at rest.
    explicit BakePolicy(int allowance) : allowance_(allowance) {}

    /// `size` is any number that tells the sizes apart; `frame` is the engine's, whether or not each one is drawn.
    bool deservesOwnImage(int size, std::uint64_t frame);

    /// The ladder's first step that is not smaller.
    static float coarse(float pixels);

private:
    struct Use {
        bool own;
        std::uint64_t heldSince, lastFrame;
    };
    static constexpr std::size_t rememberedSizes = 256;

    int allowance_;
    int newSizes_ = 0;
    std::uint64_t lastNewSize_ = 0;
    RecentCache<int, Use> uses_{rememberedSizes};
};

} // namespace platform
