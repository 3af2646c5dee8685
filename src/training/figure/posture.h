#pragma once

#include "engine/math/vector.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace training {

/// Indexes the pairs of limbs.
enum Side : std::size_t { rightSide, leftSide };
inline constexpr std::array bothSides{rightSide, leftSide};

/// +1 for the right side, -1 for the left.
constexpr float outward(Side side) {
    return side == rightSide ? 1.0f : -1.0f;
}

/// The body at one moment, in centimetres: x to its right, y up from the floor, z the way it faces.
struct Pose {
    engine::Vec3 pelvis;
    engine::Vec2 lean;                 ///< Of the trunk: degrees to the right and forward.
    float head = 0;                    ///< Degrees turned to the right.
    std::array<engine::Vec3, 2> feet;  ///< The soles, below the ankles.
    std::array<engine::Vec3, 2> hands; ///< From their shoulders, leaning with the trunk.
    engine::Vec2 tilt;                 ///< Of the boards: degrees down to the right and forward.

    void add(const Pose& change, float share);
    bool operator==(const Pose&) const = default;
};

/// Where the equipment stands, as (x, z) on the floor, and how it is all seen.
struct Stage {
    std::array<engine::Vec2, 2> boards;
    engine::Vec2 chair; ///< The middle of its back.
    engine::Vec2 chairFacing{0, 1};
    std::optional<Side> holdingHand; ///< Rests on the chair's back.
    float turn = 0;                  ///< Degrees. At 0 the figure is the viewer's mirror image; at 90 it faces right.
    float zoom = 1;
    float centre = 0; ///< Centimetres right of the origin, as seen, that lie in the middle of the picture.

    bool operator==(const Stage&) const = default;
};

/// An exercise as the figure shows it: a pose, and how it moves about that pose in each round.
struct Posture {
    std::string name;
    Stage stage;
    Pose rest;
    Pose swing;     ///< To one side and then to the other.
    Pose swingLate; ///< A quarter of a round behind; with `swing` it makes a circle.
    Pose swingFast; ///< Twice a round; with `swing` it makes an eight.
    Pose dip;       ///< There and back again.

    /// A round runs from 0 to 1.
    Pose at(float round) const;
    Posture mirrored() const;
};

/// The postures of data/tasks/postures.json, one after another in a single animation.
struct PostureReel {
    static constexpr float framesPerSecond = 30;
    static constexpr int framesPerRound = 120;
    /// Each runs on past its round, so that a restart that comes a little late shows nothing of the next posture.
    static constexpr int framesPerPosture = 150;
    /// `TaskVimo::framesAmount` counts in these.
    static constexpr int framesPerAmount = 10;

    std::vector<Posture> postures;

    /// Read on first use; throws `engine::JsonError`.
    static const PostureReel& get();

    int frameCount() const { return static_cast<int>(postures.size()) * framesPerPosture; }
    std::optional<int> firstFrameOf(std::string_view name) const;
    const Posture& postureAt(float frame) const;
    Pose poseAt(float frame) const;
};

} // namespace training
