#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

/// Something that lasts the whole run and is reached by its interface: settings, input, physics, the radio.
/// The hooks are called on the main thread, service by service in the order they were provided.
class Service {
public:
    virtual ~Service() = default;

    /// First thing in a frame: the place to deliver events from outside.
    virtual void onFrameBegin() {}
    /// After the components' own physics steps: simulate, then report contacts.
    virtual void onPhysicsStep() {}
    virtual void onStepEnd() {}
    /// After the animations and before the late updates.
    virtual void onAnimated() {}
    /// After the destruction steps of a scene, on a scene change and on quitting.
    virtual void onSceneLeft() {}
    /// Last thing before drawing.
    virtual void onFrameEnd() {}
};

class Services {
public:
    /// Makes a `Concrete` the app's `Interface`, in place of any earlier one.
    template <class Interface, class Concrete = Interface, class... Args>
    Concrete& provide(Args&&... args) {
        auto made = std::make_unique<Concrete>(std::forward<Args>(args)...);
        return static_cast<Concrete&>(install(indexOf<Interface>(), std::move(made)));
    }

    /// Null when nobody has provided one.
    template <class Interface>
    Interface* find() const {
        const std::size_t index = indexOf<Interface>();
        return index < byInterface_.size() ? static_cast<Interface*>(byInterface_[index]) : nullptr;
    }

    std::size_t size() const { return ordered_.size(); }
    Service& at(std::size_t position) const { return *ordered_[position]; }
    /// Destroys them, the last provided first.
    void clear();

private:
    template <class Interface>
    static std::size_t indexOf() {
        static const std::size_t index = interfaceCount_++;
        return index;
    }
    Service& install(std::size_t index, std::unique_ptr<Service> service);

    static inline std::size_t interfaceCount_ = 0;
    std::vector<Service*> byInterface_;
    std::vector<std::unique_ptr<Service>> ordered_;
};

Services& services();

[[noreturn]] void throwMissingService(const std::type_info& interface);

template <class Interface>
Interface& service() {
    Interface* found = services().find<Interface>();
    if (!found)
        throwMissingService(typeid(Interface));
    return *found;
}

} // namespace engine
