#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Owns a tree of objects.
class Scene {
public:
    const std::string& name() const { return name_; }

    /// A new object at the top of the scene.
    Object& create(std::string objectName, Vec3 position = {}) {
        return root_.createChild(std::move(objectName), position);
    }

    /// Holds the top objects; it is nobody's `parent()` and is never moved.
    Object& root() { return root_; }

private:
    friend class Scenes;

    std::string name_;
    Object root_;
};

Scene& activeScene();

/// Every object of the active scene, then those kept across scenes; depth first.
std::vector<Object*> allObjects(Search search = Search::ActiveOnly);

/// These search the active objects, one by one: look things up once and keep a handle.
Object* findByName(std::string_view name);
Object* findByTag(std::string_view tag);
std::vector<Object*> findAllByTag(std::string_view tag);

template <class T>
std::vector<T*> findAll(Search search = Search::ActiveOnly) {
    std::vector<T*> matches;
    for (Object* object : allObjects(search))
        for (T* match : object->getAll<T>())
            matches.push_back(match);
    return matches;
}

template <class T>
T* find(Search search = Search::ActiveOnly) {
    for (Object* object : allObjects(search))
        if (T* match = object->get<T>())
            return match;
    return nullptr;
}

} // namespace engine
