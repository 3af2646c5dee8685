#pragma once

#include "engine/scene/component.h"

#include <array>

namespace engine {

/// The steps that recur every frame.
enum class Phase { Step, Update, Animate, LateUpdate, Gui, Layout };
inline constexpr std::size_t phaseCount = 6;
using Phases = std::array<bool, phaseCount>;

/// The steps that `T` overrides, so that a frame visits only the components with something to do.
template <class T>
constexpr Phases phasesOf() {
    // An override changes the class in the member pointer's type, and a private one makes the expression invalid.
    using Inherited = void (Component::*)();
    // clang-format off
    return {!requires { { &T::onStep } -> std::same_as<Inherited>; },
            !requires { { &T::onUpdate } -> std::same_as<Inherited>; },
            !requires { { &T::onAnimate } -> std::same_as<Inherited>; },
            !requires { { &T::onLateUpdate } -> std::same_as<Inherited>; },
            !requires { { &T::onGui } -> std::same_as<Inherited>; },
            !requires { { &T::onLayout } -> std::same_as<Inherited>; }};
// clang-format on
}

} // namespace engine
