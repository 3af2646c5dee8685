#pragma once

#include "engine/scene/object.h"

#include <map>
#include <typeindex>

namespace engine {
class Body3D;
}

namespace core {

/// A component that remembers its look-ups, and can take other objects with it when it is destroyed.
/// Overrides of `onCreate` and `onDestroy` call these.
class MonoBase : public engine::Component {
public:
    /// Its object's component of that type, or null. Only the first call looks, so one added later is never seen.
    template <class T>
    T* cached() {
        const auto [entry, isNew] = cachedComponents.try_emplace(typeid(T));
        if (isNew)
            entry->second = object().get<T>();
        return static_cast<T*>(entry->second.get());
    }
    engine::Object& transform() const { return object(); }
    engine::Collider3D* collider();
    engine::Body3D* rigidbody();

    void RegisterForDestruction(engine::Object& other) { DestructionRegistry.emplace_back(other); }
    void UnregisterForDestruction(engine::Object& other) { std::erase(DestructionRegistry, engine::Handle(other)); }

    void onCreate() override { rigidbody(); }
    void onDestroy() override;

private:
    std::vector<engine::Handle<engine::Object>> DestructionRegistry;
    std::map<std::type_index, engine::Handle<engine::Component>> cachedComponents;
};

/// The base of a class `T` whose latest instance can be reached from anywhere.
template <class T>
class MonoSingleton : public MonoBase {
public:
    static inline engine::Handle<T> Instance;

    void onCreate() override {
        MonoBase::onCreate();
        Instance = static_cast<T*>(this);
    }
};

} // namespace core
