#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Left, Right, Up, Down, Escape, Enter, Space, Tab, Backspace, Delete, Home, End, Shift, Control,
    BracketLeft, BracketRight,
};
// clang-format on
inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::BracketRight) + 1;

/// From "A", "7", "Left", "Escape" and so on.
std::optional<Key> keyNamed(std::string_view name);

} // namespace engine
