#pragma once

#include "engine/math/curve.h"
#include "engine/scene/object.h"

namespace engine {

/// Arranges an object as it is at a share of an animation, from 0 to 1.
using PoseFunction = std::function<void(Object&, float share)>;

/// Ready-made pose functions. Key times are shares; values are relative to the object's parent.
namespace poses {

using Keys = std::vector<Keyframes<Vec3>::Key>;

PoseFunction position(Keys keys, Easing easing = Easing::Linear);
PoseFunction scale(Keys keys, Easing easing = Easing::Linear);
/// Euler angles in degrees, so two keys can describe whole turns.
PoseFunction rotation(Keys keys, Easing easing = Easing::Linear);
PoseFunction together(std::vector<PoseFunction> parts);
/// Poses `target` in place of the animator's own object, for as long as it exists.
PoseFunction of(Object& target, PoseFunction pose);

} // namespace poses
} // namespace engine
