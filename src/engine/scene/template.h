#pragma once

#include "engine/scene/object.h"

namespace engine {

/// A recipe for an object, of which any number of copies can be made while a scene runs. A plain value.
struct Template {
    std::string name;
    /// Fills a fresh object, which is already in its place.
    std::function<void(Object&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a copy at the top of the active scene. Its creation steps have run on return; it starts next frame.
Object& spawn(const Template& recipe, Vec3 position = {}, Quat rotation = {});
/// The same below `parent`, placed relative to it.
Object& spawn(const Template& recipe, Object& parent, Vec3 localPosition = {}, Quat localRotation = {});

} // namespace engine
