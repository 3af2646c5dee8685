/*
 * Computes the figure's pose for any frame of the reel. A frame selects a posture and a moment in
 * its round; `Posture::at` then adds the posture's movements, weighted by that moment, to its
 * resting pose. Mirroring yields the same exercise for the other side.
 */
#include "training/figure/posture.h"

#include "engine/math/scalar.h"

namespace training {
namespace {

void mirror(Pose& pose) {
    for (float* sideways : {&pose.pelvis.x, &pose.lean.x, &pose.head, &pose.tilt.x})
        *sideways = -*sideways;
    // Both steps are needed: a right foot at x = 12 becomes the left foot at x = -12.
    for (auto* limbs : {&pose.feet, &pose.hands}) {
        std::swap((*limbs)[rightSide], (*limbs)[leftSide]);
        for (engine::Vec3& limb : *limbs)
            limb.x = -limb.x;
    }
}

void mirror(Stage& stage) {
    for (float* sideways :
         {&stage.boards[0].x, &stage.boards[1].x, &stage.chair.x, &stage.chairFacing.x, &stage.turn, &stage.centre})
        *sideways = -*sideways;
    // Tests whether a hand is set at all, not which one; `rightSide` is 0 but still counts.
    if (stage.holdingHand)
        stage.holdingHand = stage.holdingHand == rightSide ? leftSide : rightSide;
}

/// A frame worked out from a share of the reel may fall just short of the one that was meant.
float nudged(float frame) {
    // A frame of 299.999 that was meant as 300 thus opens the third posture instead of ending the
    // second.
    return frame + 0.01f;
}

} // namespace

void Pose::add(const Pose& change, float share) {
    pelvis += change.pelvis * share;
    lean += change.lean * share;
    head += change.head * share;
    tilt += change.tilt * share;
    for (const Side side : bothSides) {
        feet[side] += change.feet[side] * share;
        hands[side] += change.hands[side] * share;
    }
}

Pose Posture::at(float round) const {
    const float angle = 2 * engine::pi * round;
    Pose pose = rest;
    pose.add(swing, std::sin(angle));
    pose.add(swingLate, -std::cos(angle));
    pose.add(swingFast, std::sin(2 * angle));
    pose.add(dip, (1 - std::cos(angle)) / 2);
    return pose;
}

Posture Posture::mirrored() const {
    // The copy keeps the name, so a caller that needs to tell the two apart must rename it.
    Posture other = *this;
    mirror(other.stage);
    for (Pose* pose : {&other.rest, &other.swing, &other.swingLate, &other.swingFast, &other.dip})
        mirror(*pose);
    return other;
}

std::optional<int> PostureReel::firstFrameOf(std::string_view name) const {
    const auto match = std::ranges::find(postures, name, &Posture::name);
    if (match == postures.end())
        return std::nullopt;
    return static_cast<int>(match - postures.begin()) * framesPerPosture;
}

const Posture& PostureReel::postureAt(float frame) const {
    // Frames before the start give the first posture and frames past the end the last. The reel
    // must not be empty, or `size() - 1` would wrap around.
    const auto index = static_cast<std::size_t>(std::max(nudged(frame), 0.0f)) / framesPerPosture;
    return postures[std::min(index, postures.size() - 1)];
}

Pose PostureReel::poseAt(float frame) const {
    // The frame within the posture can reach 150 while a round takes 120, so the last 30 frames
    // repeat the start of the movement.
    return postureAt(frame).at(engine::wrap(nudged(frame), framesPerPosture) / framesPerRound);
}

} // namespace training
