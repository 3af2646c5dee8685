/*
 * Finds a key by its position in two tables that together repeat the order of `Key`, so a change
 * to the enum must be matched here. A single letter may have either case, while longer names must
 * match exactly.
 */
#include "engine/services/key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

std::optional<Key> keyNamed(std::string_view name) {
    constexpr std::string_view characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::array<std::string_view, keyCount - characters.size()> words{
        "Left",      "Right",  "Up",   "Down", "Escape", "Enter",   "Space",       "Tab",
        "Backspace", "Delete", "Home", "End",  "Shift",  "Control", "BracketLeft", "BracketRight"};

    if (name.size() == 1) {
        const auto index = characters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
        return index == characters.npos ? std::nullopt : std::optional(static_cast<Key>(index));
    }
    const auto word = std::ranges::find(words, name);
    if (word == words.end())
        return std::nullopt;
    // "Up" is word 2, so 36 + 2 = 38, the value of `Key::Up`.
    return static_cast<Key>(characters.size() + (word - words.begin()));
}

} // namespace engine
