#pragma once

#include "engine/scene/phase.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Keep { WorldPlacement, LocalPlacement };
enum class Search { ActiveOnly, Everything };

/// A node of the scene tree: a transform that owns components and child objects.
/// Pointers and references to objects and components are good until the end of the frame; keep a `Handle` beyond.
class Object final : public Tracked, public Transform {
public:
    std::string name;
    std::string tag;
    int layer = 0; ///< 0 to 31; decides what collides. A new child takes its parent's.

    Object& createChild(std::string childName, Vec3 localPosition = {});

    /// Null at the top of the scene.
    Object* parent() const { return owner_ && owner_->owner_ ? owner_ : nullptr; }
    Object& topmost() { return parent() ? parent()->topmost() : *this; }
    /// Null moves it to the top of the active scene.
    void setParent(Object* parent, Keep keep = Keep::WorldPlacement);
    /// Whether this is `ancestor` or lies below it.
    bool isWithin(const Object& ancestor) const;
    std::size_t childCount() const { return children_.size(); }
    Object& child(std::size_t index) const { return *children_.at(index); }
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Object*> children() const;
    /// This object and all below it, depth first.
    std::vector<Object*> hierarchy(Search search = Search::ActiveOnly);
    /// The first object of that name below this one, active or not.
    Object* findChild(std::string_view childName);
    std::size_t siblingIndex() const;
    /// On a canvas, later siblings are drawn over earlier ones. An index past the end means last.
    void setSiblingIndex(std::size_t index);

    /// Its own switch, whatever its parents say.
    bool activeSelf() const { return activeSelf_; }
    bool active() const { return active_; }
    void setActive(bool active);

    /// Takes effect at the end of the frame in which `delay` seconds of scaled time have passed.
    void destroy(float delay = 0);
    /// Moves it out of the scene, so that it lives until it is destroyed or the app quits.
    void keepAcrossScenes();

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...), phasesOf<T>()));
    }
    /// Its first component of that type, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    /// Like `get`, but throws when there is none.
    template <class T>
    T& require() const {
        T* match = get<T>();
        if (!match)
            throwMissingComponent();
        return *match;
    }
    template <class T>
    T& getOrAdd() {
        T* match = get<T>();
        return match ? *match : add<T>();
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> matches;
        collect(matches);
        return matches;
    }
    /// Looks at this object first, then below it, depth first.
    template <class T>
    T* getInChildren(Search search = Search::ActiveOnly) {
        for (Object* object : hierarchy(search))
            if (T* match = object->get<T>())
                return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> matches;
        for (Object* object : hierarchy(search))
            object->collect(matches);
        return matches;
    }
    /// Looks at this object first, then above it.
    template <class T>
    T* getInParents() const {
        T* match = get<T>();
        return match || !parent() ? match : parent()->getInParents<T>();
    }
    std::size_t componentCount() const { return components_.size(); }
    Component& component(std::size_t index) const { return *components_.at(index); }

private:
    friend class Lifecycle;
    friend class Scene;

    Object() = default;

    template <class T>
    void collect(std::vector<T*>& matches) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
    }
    Component& adopt(std::unique_ptr<Component> component, Phases phases);
    std::unique_ptr<Object> detach();
    void updateActive();
    void gather(std::vector<Object*>& objects, Search search);
    [[noreturn]] void throwMissingComponent() const;

    Object* owner_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    bool activeSelf_ = true;
    bool active_ = true;
};

} // namespace engine
