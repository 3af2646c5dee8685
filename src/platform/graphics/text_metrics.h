#pragma once

#include "platform/graphics/typesetter.h"

namespace platform {

/// Measures text exactly as it is drawn. Needs a QGuiApplication, but no display.
class QtTextMetrics : public engine::TextMetrics {
public:
    engine::Vec2 measure(std::string_view text, const engine::TextStyle& style, float wrapWidth) override {
        const TextBlock& block = typesetter_.set(text, style, wrapWidth);
        return engine::Vec2(block.width, static_cast<float>(block.lines.size()) * lineHeight) * style.size;
    }

    /// From the faces' own outlines. A character is missing when the whole fallback chain gave it no glyph.
    Ink ink(std::string_view text, const engine::TextStyle& style, float wrapWidth) override;

private:
    Typesetter typesetter_;
};

} // namespace platform
