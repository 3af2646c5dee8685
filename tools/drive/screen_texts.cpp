#include "drive/screen_texts.h"

#include "engine/graphics/display_list.h"

namespace drive {
namespace {

using namespace engine;

constexpr float faintest = 0.02f;

/// A painter that only notes the texts.
class TextRecorder : public Painter {
public:
    std::vector<ShownText> texts;

    const State& state() const override { return state_; }
    void setState(const State& state) override { state_ = state; }

    void drawText(std::string_view text, const TextStyle& style, Rect box, bool wrap, Color color) override {
        const Vec2 extent = service<TextMetrics>().measure(text, style, wrap ? box.width() : 0);
        const float share = style.align == Align::Start ? 0 : style.align == Align::Centre ? 0.5f : 1;
        const Vec2 corner{box.min.x + (box.width() - extent.x) * share, box.max.y - extent.y};
        const Rect place = onScreen({corner, corner + extent});
        if (!place.empty() && (color * state_.tint).a > faintest)
            texts.push_back({std::string(text), place, style.size * glm::length(state_.toScreen.yAxis)});
    }

    void fillBox(Rect box, float, Color color) override {
        if ((color * state_.tint).a < 1)
            return;
        const Rect cover = onScreen(box);
        std::erase_if(texts, [&](const ShownText& shown) { return shown.place.intersection(cover) == shown.place; });
    }

    void fillGradient(Rect box, float radius, Color top, Color bottom) override { fillBox(box, radius, top * bottom); }
    void strokeBox(Rect, float, float, Color) override {}
    void drawPicture(std::string_view, Rect, Color) override {}
    void drawLine(std::span<const Vec2>, float, Color) override {}
    void drawTaperedLine(std::span<const LinePoint>) override {}
    void fillPolygon(std::span<const Vec2>, Color) override {}
    void drawArc(Vec2, float, float, float, float, Color) override {}

private:
    Rect onScreen(Rect box) const { return state_.toScreen(box).intersection(state_.clip); }

    State state_;
};

} // namespace

std::vector<ShownText> screenTexts() {
    TextRecorder recorder;
    paintGraphics(recorder);
    return std::move(recorder.texts);
}

} // namespace drive
