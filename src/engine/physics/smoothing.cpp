/*
 * Blends each moved object between its poses before and after the last step, in local space.
 * `show` writes the blend and `restore` takes it back. `restore` has to run between two calls of
 * `show`, or the blended pose would pass for one that the game wrote.
 */
#include "engine/physics/smoothing.h"

#include "engine/math/scalar.h"

namespace engine::physics {

void Smoothing::noteMove(Object& object, const Pose& from) {
    moves_.push_back({object, object.parent(), from, localPoseOf(object)});
}

void Smoothing::show(float share) {
    for (Move& move : moves_) {
        if (!move.valid())
            continue;
        Object& object = *move.object;
        const Pose real = localPoseOf(object);
        // An axis that the game has changed since the step starts from its new value too: if the
        // step ended at 5 and the game wrote 7, both ends become 7 and nothing lags.
        for (int i = 0; i < 3; ++i)
            if (real.position[i] != move.to.position[i])
                move.from.position[i] = real.position[i];
        if (real.rotation != move.to.rotation)
            move.from.rotation = real.rotation;
        move.to = real;

        object.setLocalPosition(blend(move.from.position, real.position, share));
        if (move.from.rotation != real.rotation)
            object.setLocalRotation(blend(move.from.rotation, real.rotation, share));
        // Read back rather than computed, since `restore` compares for exact equality.
        move.shown = localPoseOf(object);
    }
}

void Smoothing::restore() {
    for (Move& move : moves_) {
        // Clearing the shown pose makes a second `restore` do nothing.
        const auto shown = std::exchange(move.shown, std::nullopt);
        if (!shown || !move.valid())
            continue;
        Object& object = *move.object;
        Vec3 position = object.localPosition();
        for (int i = 0; i < 3; ++i)
            if (position[i] == shown->position[i])
                position[i] = move.to.position[i];
        object.setLocalPosition(position);
        if (object.localRotation() == shown->rotation) {
            object.setLocalRotation(move.to.rotation);
            move.to.rotation = object.localRotation(); // Writing normalises it.
        }
    }
}

} // namespace engine::physics
