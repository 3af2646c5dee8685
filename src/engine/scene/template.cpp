/*
 * Makes an empty child, places it, and only then runs the recipe inside `buildWhole`, so that the
 * recipe can rely on position and rotation.
 */
#include "engine/scene/template.h"

#include "engine/scene/engine.h"

namespace engine {

Object& spawn(const Template& recipe, Vec3 position, Quat rotation) {
    return spawn(recipe, activeScene().root(), position, rotation);
}

Object& spawn(const Template& recipe, Object& parent, Vec3 localPosition, Quat localRotation) {
    Object& copy = parent.createChild(recipe.name, localPosition);
    copy.setLocalRotation(localRotation);
    Engine::current().lifecycle.buildWhole([&] { recipe.build(copy); });
    return copy;
}

} // namespace engine
