#pragma once

#include "engine/base/handle.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

using Action = std::function<void()>;

/// Keeps a listener subscribed for as long as it lives.
using Subscription = std::shared_ptr<void>;

/// An event with any number of listeners, called in the order they were added. Listeners may add and remove
/// listeners, or destroy the signal, while it is being emitted.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens until the subscription is dropped.
    [[nodiscard]] Subscription listen(Listener listener) {
        auto shared = std::make_shared<Listener>(std::move(listener));
        std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
        listeners_.push_back(shared);
        return shared;
    }

    /// Listens for the life of the signal: for wiring up a scene, usually with `bind`. An empty listener is ignored.
    void add(Listener listener) {
        if (listener)
            owned_.push_back(listen(std::move(listener)));
    }

    void clear() {
        listeners_.clear();
        owned_.clear();
    }

    void emit(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& weak : snapshot)
            if (const auto listener = weak.lock())
                (*listener)(args...);
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
    std::vector<Subscription> owned_;
};

/// A callback that runs an operation of a component or object, and does nothing once that is gone. The operation
/// gets the `fixed` arguments, followed by the event's own if it takes them.
template <class T, class Operation, class... Fixed>
requires std::derived_from<T, Tracked>
auto bind(T& target, Operation operation, Fixed... fixed) {
    return [handle = Handle<T>(target), operation, fixed...](auto&&... event) {
        constexpr bool takesEvent = std::is_invocable_v<Operation, T&, Fixed..., decltype(event)...>;
        constexpr bool takesFixed = std::is_invocable_v<Operation, T&, Fixed...>;
        static_assert(takesEvent || takesFixed, "the operation fits neither the event's arguments nor the fixed ones");
        if (!handle)
            return;
        if constexpr (takesEvent)
            std::invoke(operation, *handle, fixed..., event...);
        // A test of its own, so that the call is compiled only when it fits, also by a compiler that reads eagerly.
        else if constexpr (takesFixed)
            std::invoke(operation, *handle, fixed...);
    };
}

} // namespace engine
