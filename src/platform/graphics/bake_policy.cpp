/*
 * Counts the new sizes that come in quick succession, and makes those beyond the allowance wait
 * until they have stayed in use.
 */
#include "platform/graphics/bake_policy.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::uint64_t framesToSettle = 20;
constexpr float stepsPerDoubling = 2;
constexpr float lowestStep = 4;

} // namespace

bool BakePolicy::deservesOwnImage(int size, std::uint64_t frame) {
    const auto admit = [&] {
        newSizes_ = frame - lastNewSize_ > framesToSettle ? 1 : newSizes_ + 1;
        lastNewSize_ = frame;
        return Use{newSizes_ <= allowance_, frame, frame};
    };
    Use& use = uses_.get(size, admit);
    // A skipped frame starts the wait afresh.
    if (!use.own && frame > use.lastFrame + 1)
        use = admit();
    use.lastFrame = frame;
    use.own = use.own || frame - use.heldSince >= framesToSettle;
    return use.own;
}

float BakePolicy::coarse(float pixels) {
    // For 5 pixels, log2 is 2.32, doubled 4.64, rounded up 5, halved 2.5: the step is about 5.66.
    return std::exp2(std::ceil(std::log2(std::max(pixels, lowestStep)) * stepsPerDoubling) / stepsPerDoubling);
}

} // namespace platform
