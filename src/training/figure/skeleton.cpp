#include "training/figure/skeleton.h"

#include "engine/math/scalar.h"

namespace training {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float ankleHeight = 7, legBone = 41.5f, armBone = 28;
constexpr float hipOffset = 8.5f, shoulderOffset = 17, trunkLength = 48, neckLength = 21;
constexpr float heelLength = 3, toeLength = 13, toeSplay = 3.5f, soleThickness = 4;
constexpr float toeDroop = 7; ///< Of a foot that rests on nothing.

/// Turns a vector with a trunk that leans that many degrees right and forward.
Vec3 leaned(Vec3 vector, Vec2 lean) {
    const float side = engine::toRadians(lean.x), forward = engine::toRadians(lean.y);
    vector = {vector.x, vector.y * std::cos(forward) - vector.z * std::sin(forward),
              vector.y * std::sin(forward) + vector.z * std::cos(forward)};
    return {vector.x * std::cos(side) + vector.y * std::sin(side),
            vector.y * std::cos(side) - vector.x * std::sin(side), vector.z};
}

/// The joint between two bones of equal length, bent towards `bend`.
Vec3 middleJoint(Vec3 root, Vec3 end, float bone, Vec3 bend) {
    const Vec3 along = engine::direction(end - root);
    const float half = glm::distance(root, end) / 2;
    const float out = std::sqrt(std::max(bone * bone - half * half, 0.0f));
    return root + along * half + engine::direction(bend - along * glm::dot(bend, along)) * out;
}

/// Where a point near the foot really is: a board that the foot stands on takes it along as it tilts.
Vec3 carried(Vec3 point, Vec3 foot, const Pose& pose, const Stage& stage) {
    const auto distanceTo = [&](Vec2 board) { return glm::distance(Vec2(foot.x, foot.z), board); };
    const Vec2 board = std::ranges::min(stage.boards, {}, distanceTo);
    if (foot.y == equipment::boardHeight && distanceTo(board) < equipment::boardRadius)
        point.y += onBoard(board, Vec2(point.x, point.z) - board, pose.tilt).y - equipment::boardHeight;
    return point;
}

Skeleton::Leg legOf(const Pose& pose, const Stage& stage, Side side) {
    const Vec3 foot = pose.feet[side];
    const bool resting = foot.y == 0 || foot.y == equipment::boardHeight;
    const auto at = [&](Vec3 offset) { return carried(foot + offset, foot, pose, stage); };

    Skeleton::Leg leg;
    leg.hip = pose.pelvis + Vec3(outward(side) * hipOffset, 0, 0);
    leg.ankle = at({0, ankleHeight, 0});
    leg.heel = at({0, soleThickness, -heelLength});
    leg.toe = at({outward(side) * toeSplay, soleThickness - (resting ? 0 : toeDroop), toeLength});
    // A knee bends at right angles to its leg, in the plane that the body faces along.
    const Vec3 down = leg.ankle - leg.hip;
    leg.knee = middleJoint(leg.hip, leg.ankle, legBone,
                           engine::direction(Vec3(0, down.z, -down.y)) + Vec3(outward(side) * 0.15f, 0, 0));
    return leg;
}

Skeleton::Arm armOf(const Pose& pose, const Stage& stage, Vec3 chest, Side side) {
    Skeleton::Arm arm;
    arm.shoulder = chest + leaned({outward(side) * shoulderOffset, 0, 0}, pose.lean);
    arm.hand = stage.holdingHand == side ? Vec3(stage.chair.x, equipment::chairHeight + 2, stage.chair.y)
                                         : arm.shoulder + leaned(pose.hands[side], pose.lean);
    arm.elbow = middleJoint(arm.shoulder, arm.hand, armBone, leaned({outward(side) * 0.8f, -0.7f, -0.5f}, pose.lean));
    return arm;
}

} // namespace

Vec3 onBoard(Vec2 board, Vec2 offset, Vec2 tilt) {
    const float drop = offset.x * engine::toRadians(tilt.x) + offset.y * engine::toRadians(tilt.y);
    return {board.x + offset.x, equipment::boardHeight - drop, board.y + offset.y};
}

Skeleton::Skeleton(const Pose& pose, const Stage& stage) : pelvis(pose.pelvis), up(leaned({0, 1, 0}, pose.lean)) {
    chest = pelvis + up * trunkLength;
    head = chest + leaned({0, neckLength, 0}, pose.lean * 0.7f);
    facing = {std::sin(engine::toRadians(pose.head)), 0, std::cos(engine::toRadians(pose.head))};
    for (const Side side : bothSides) {
        legs[side] = legOf(pose, stage, side);
        arms[side] = armOf(pose, stage, chest, side);
    }
}

} // namespace training
