#include "engine/services/text_style.h"

#include <cmath>

namespace engine {

TextMetrics::Ink TextMetrics::ink(std::string_view text, const TextStyle& style, float wrapWidth) {
    const Vec2 extent = measure(text, style, wrapWidth);
    const auto count = static_cast<int>(std::lround(extent.y / (style.size * lineHeight)));
    // Descenders reach a quarter of the size below the baseline, which stands a size below the top.
    constexpr float descent = 0.25f;
    Ink found;
    for (int line = 0; line < count; ++line)
        found.lines.push_back({extent.x, {{0, -(1 + descent) * style.size}, {extent.x, 0}}});
    return found;
}

} // namespace engine
