#pragma once

#include "engine/math/color.h"
#include "engine/services/text_style.h"

namespace kit::theme {

using engine::Color;

inline constexpr Color background = Color::hex(0x0E1A2B);
inline constexpr Color card = Color::hex(0x17283F);
inline constexpr Color control = Color::hex(0x223956);
inline constexpr Color line = Color::hex(0x35506F);
inline constexpr Color text = Color::hex(0xF3F7FB);
inline constexpr Color secondary = Color::hex(0xA9BACD);
inline constexpr Color accent = Color::hex(0x2DD4BF);    ///< The main action; on target.
inline constexpr Color highlight = Color::hex(0xFBBF24); ///< The user's ball.
inline constexpr Color series = Color::hex(0x60A5FA);    ///< A graph's second series.
inline constexpr Color danger = Color::hex(0xFB7185);    ///< Also off target.
inline constexpr Color scrim = Color::hex(0x050B14).withAlpha(0.78f);

/// Points on the 1280 x 720 canvas.
inline constexpr float margin = 32;
inline constexpr float gap = 24;
inline constexpr float smallGap = 16;
inline constexpr float cardRadius = 20;
inline constexpr float controlRadius = 16;
inline constexpr float touch = 64; ///< The least height and width of a control.

} // namespace kit::theme

namespace kit {

/// How a text looks. Start from one of the `type` roles: `type::note.centred()`.
struct Type {
    engine::TextStyle style;
    engine::Color color = theme::text;
    engine::Align vertical = engine::Align::Centre;

    constexpr Type centred() const { return aligned(engine::Align::Centre); }
    constexpr Type right() const { return aligned(engine::Align::End); }
    constexpr Type top() const { return {style, color, engine::Align::Start}; }
    constexpr Type in(engine::Color other) const { return {style, other, vertical}; }
    constexpr Type sized(float size) const {
        return {{size, style.weight, style.align, style.tabularDigits}, color, vertical};
    }
    constexpr Type aligned(engine::Align align) const {
        return {{style.size, style.weight, align, style.tabularDigits}, color, vertical};
    }
};

namespace type {
inline constexpr Type title{{40, engine::Weight::Bold}};
inline constexpr Type heading{{30, engine::Weight::Bold}};
inline constexpr Type label{{24, engine::Weight::SemiBold}};
inline constexpr Type body{{24, engine::Weight::Medium}};
inline constexpr Type note{{22, engine::Weight::Medium}, theme::secondary};
inline constexpr Type small{{20, engine::Weight::Medium}, theme::secondary};
/// Numbers that change: a score or a clock, and one to be read while balancing.
inline constexpr Type figure{{.size = 40, .weight = engine::Weight::Bold, .tabularDigits = true}};
inline constexpr Type huge{{.size = 96, .weight = engine::Weight::ExtraBold, .tabularDigits = true}};
} // namespace type

} // namespace kit
