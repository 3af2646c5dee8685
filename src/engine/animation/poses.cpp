/*
 * Builds functions that own their key tracks and set one property from the share alone, so shares
 * may come in any order, backwards too.
 */
#include "engine/animation/poses.h"

namespace engine::poses {

PoseFunction position(Keys keys, Easing easing) {
    return [track = Keyframes<Vec3>(std::move(keys), easing)](Object& object, float share) {
        object.setLocalPosition(track.evaluate(share));
    };
}

PoseFunction scale(Keys keys, Easing easing) {
    return [track = Keyframes<Vec3>(std::move(keys), easing)](Object& object, float share) {
        object.setLocalScale(track.evaluate(share));
    };
}

PoseFunction rotation(Keys keys, Easing easing) {
    return [track = Keyframes<Vec3>(std::move(keys), easing)](Object& object, float share) {
        // Blends the angles first and converts afterwards, so keys of 0 and 360 give a full turn.
        object.setLocalRotation(fromEuler(track.evaluate(share)));
    };
}

PoseFunction together(std::vector<PoseFunction> parts) {
    // Parts run in order; where two set the same property, the later one wins.
    return [parts = std::move(parts)](Object& object, float share) {
        for (const PoseFunction& part : parts)
            part(object, share);
    };
}

PoseFunction of(Object& target, PoseFunction pose) {
    // The handle is tested at each call, and the object passed in is ignored.
    return [target = Handle<Object>(target), pose = std::move(pose)](Object&, float share) {
        if (target)
            pose(*target, share);
    };
}

} // namespace engine::poses
