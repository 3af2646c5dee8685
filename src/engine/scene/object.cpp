/*
 * Maintains the scene tree, in which a parent owns its children through `children_` and each child
 * points back through `owner_`. A scene's root has no owner, and `parent()` hides it, so top
 * objects have an owner but no transform parent. Moves go through `detach`, which hands out
 * ownership, then an insertion and `attachTo`. The effective switch `active_` is cached down the
 * tree, and `Lifecycle` is told of changes, new components and destruction.
 */
#include "engine/scene/object.h"

#include "engine/scene/engine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Object& Object::createChild(std::string childName, Vec3 localPosition) {
    Object& created = *children_.emplace_back(new Object);
    created.name = std::move(childName);
    created.layer = layer;
    created.owner_ = this;
    created.active_ = active_;
    created.attachTo(owner_ ? this : nullptr);
    created.setLocalPosition(localPosition);
    return created;
}

void Object::setParent(Object* parent, Keep keep) {
    Object& owner = parent ? *parent : activeScene().root();
    // Checked before anything moves, so a refused call leaves the tree as it was. An object counts
    // as within itself, so it cannot be its own parent either.
    if (owner.isWithin(*this))
        throw std::logic_error("\"" + name + "\" cannot be its own ancestor");
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();

    owner.children_.push_back(detach());
    owner_ = &owner;
    attachTo(this->parent());
    if (keep == Keep::WorldPlacement) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        const Vec3 inherited = owner.worldScale();
        // With a world scale of 6 under a parent of 2, the local scale becomes 3. A zero on any
        // axis would mean dividing by zero, so the local scale is then kept.
        if (inherited.x != 0 && inherited.y != 0 && inherited.z != 0)
            setLocalScale(oldScale / inherited);
    }
    // The object's own switch stays the same, but the new owner may change whether it is
    // effectively active.
    setActive(activeSelf_);
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (owner_ && owner_->isWithin(ancestor));
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& child : children_)
        snapshot.push_back(child.get());
    return snapshot;
}

std::vector<Object*> Object::hierarchy(Search search) {
    std::vector<Object*> objects;
    gather(objects, search);
    return objects;
}

// The starting object is included even when inactive; with `ActiveOnly`, a child that is switched
// off hides its whole subtree.
void Object::gather(std::vector<Object*>& objects, Search search) {
    objects.push_back(this);
    for (const auto& child : children_)
        if (child->activeSelf_ || search == Search::Everything)
            child->gather(objects, search);
}

Object* Object::findChild(std::string_view childName) {
    for (Object* object : hierarchy(Search::Everything))
        if (object != this && object->name == childName)
            return object;
    return nullptr;
}

std::size_t Object::siblingIndex() const {
    const auto& siblings = owner_->children_;
    return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::setSiblingIndex(std::size_t index) {
    auto& siblings = owner_->children_;
    auto self = detach();
    // The index counts the siblings without this one: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
    attachTo(parent());
}

void Object::setActive(bool active) {
    activeSelf_ = active;
    // Under an inactive owner only the object's own switch is recorded, and no hooks run.
    if (active_ == (activeSelf_ && owner_->active_))
        return;
    // The whole subtree is updated before the lifecycle runs hooks, so they see consistent states.
    updateActive();
    Engine::current().lifecycle.refresh(*this);
}

void Object::updateActive() {
    active_ = activeSelf_ && owner_->active_;
    for (const auto& child : children_)
        child->updateActive();
}

void Object::destroy(float delay) {
    Engine::current().lifecycle.doom(*this, time().now() + delay);
}

void Object::keepAcrossScenes() {
    setParent(&Engine::current().scenes.kept().root());
}

Component& Object::adopt(std::unique_ptr<Component> component, Phases phases) {
    Component& added = *components_.emplace_back(std::move(component));
    Engine::current().lifecycle.enrol(added, *this, phases);
    return added;
}

// The caller must keep the result, or the object dies with all below it. `owner_` is left as it
// was, which `setSiblingIndex` relies on to reattach.
std::unique_ptr<Object> Object::detach() {
    const auto place = owner_->children_.begin() + siblingIndex();
    auto self = std::move(*place);
    owner_->children_.erase(place);
    attachTo(nullptr);
    return self;
}

void Object::throwMissingComponent() const {
    throw std::logic_error("\"" + name + "\" lacks a required component");
}

} // namespace engine
