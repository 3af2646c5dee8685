/*
 * Translates Qt's key codes into the engine's keys. A table, searched first, covers the keys with
 * names of their own, and letters and digits then go through the engine's lookup by name.
 */
#include "platform/window/key_map.h"

#include <Qt>

namespace platform {

std::optional<engine::Key> engineKey(int qtKey) {
    using enum engine::Key;
    // Several Qt keys may share one engine key: the keypad's Enter acts as Return, the Back key as
    // Escape, and Shift+Tab, which Qt reports as Backtab, as Tab.
    static constexpr std::pair<int, engine::Key> named[]{{Qt::Key_Left, Left},
                                                         {Qt::Key_Right, Right},
                                                         {Qt::Key_Up, Up},
                                                         {Qt::Key_Down, Down},
                                                         {Qt::Key_Escape, Escape},
                                                         {Qt::Key_Back, Escape},
                                                         {Qt::Key_Return, Enter},
                                                         {Qt::Key_Enter, Enter},
                                                         {Qt::Key_Space, Space},
                                                         {Qt::Key_Tab, Tab},
                                                         {Qt::Key_Backtab, Tab},
                                                         {Qt::Key_Backspace, Backspace},
                                                         {Qt::Key_Delete, Delete},
                                                         {Qt::Key_Home, Home},
                                                         {Qt::Key_End, End},
                                                         {Qt::Key_Shift, Shift},
                                                         {Qt::Key_Control, Control},
                                                         {Qt::Key_BracketLeft, BracketLeft},
                                                         {Qt::Key_BracketRight, BracketRight}};
    for (const auto& [code, key] : named)
        if (code == qtKey)
            return key;
    // The range runs from 0x30 to 0x5A and so also holds the signs between 9 and A, such as the
    // colon; `keyNamed` decides about those. The brackets lie just above Z and need the table.
    if (qtKey < Qt::Key_0 || qtKey > Qt::Key_Z)
        return std::nullopt;
    const char character = static_cast<char>(qtKey); // Qt's codes for letters and digits are their ASCII codes.
    // The length of 1 is given because no null character follows the single one.
    return engine::keyNamed({&character, 1});
}

} // namespace platform
