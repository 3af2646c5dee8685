/*
 * Finds objects across the active scene and the kept one. Each search builds a fresh list with
 * `allObjects` and filters it, so its cost grows with the size of both trees.
 */
#include "engine/scene/scene.h"

#include "engine/scene/engine.h"

#include <algorithm>

namespace engine {
namespace {

// Takes the field as a member pointer, so names and tags share one search; null when nothing
// matches.
Object* findFirst(std::string Object::*field, std::string_view value) {
    const auto objects = allObjects();
    const auto match = std::ranges::find(objects, value, field);
    return match == objects.end() ? nullptr : *match;
}

} // namespace

Scene& activeScene() {
    return scenes().active();
}

std::vector<Object*> allObjects(Search search) {
    std::vector<Object*> objects;
    for (Scene* scene : {&scenes().active(), &scenes().kept()}) {
        const auto members = scene->root().hierarchy(search);
        // `hierarchy` puts the starting object first, so skipping one element leaves out the
        // scene's root.
        objects.insert(objects.end(), members.begin() + 1, members.end());
    }
    return objects;
}

Object* findByName(std::string_view name) {
    return findFirst(&Object::name, name);
}

Object* findByTag(std::string_view tag) {
    return findFirst(&Object::tag, tag);
}

std::vector<Object*> findAllByTag(std::string_view tag) {
    auto objects = allObjects();
    std::erase_if(objects, [tag](const Object* object) { return object->tag != tag; });
    return objects;
}

} // namespace engine
