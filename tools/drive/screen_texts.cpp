/*
 * Finds the texts on the screen by painting the display list once more into a painter that draws
 * nothing. `screenTexts` hands each graphic to the recorder with its transform, clip and tint, and
 * the recorder notes each text with its place, ink and surroundings. Since graphics paint in
 * drawing order, an opaque box can only hide texts noted before it: those wholly covered are
 * dropped, the others remember the box. `painting` must be set before a graphic paints, as each
 * text is traced back to its object.
 */
#include "drive/screen_texts.h"

#include "engine/graphics/display_list.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "games/launch/swipe_strip.h"

namespace drive {
namespace {

using namespace engine;

// Opacity, after the tint, at or below which a text counts as unseen.
constexpr float faintest = 0.02f;

float shareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1;
}

// An empty rectangle adds nothing, so that a union begun from a default one is not stretched to
// the origin.
Rect enclosing(Rect a, Rect b) {
    return a.empty() ? b : b.empty() ? a : Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Screen points: the nearest plain box above the object in the tree, such as a card or a button, or nothing.
Rect cardUnder(const Object& object) {
    // Starts at the parent, so a box on the object itself does not count. Pictures, outlines and
    // fully transparent boxes are passed over.
    for (const Object* above = object.parent(); above; above = above->parent())
        if (const auto* box = above->get<Image>(); box && box->picture.empty() && box->color.a > 0 && box->outline == 0)
            return screenTransform(*above)(box->bounds());
    return {};
}

/// A painter that only notes the texts.
class TextRecorder : public Painter {
public:
    std::vector<ShownText> texts;
    const Graphic* painting = nullptr;

    const State& state() const override { return state_; }
    void setState(const State& state) override { state_ = state; }

    void drawText(std::string_view text, const TextStyle& style, Rect box, bool wrap, Color color) override {
        // A width of 0 stands for no wrapping, here and for the ink below.
        const Vec2 extent = service<TextMetrics>().measure(text, style, wrap ? box.width() : 0);
        const float share = shareBefore(style.align);
        // The lower left corner, as the text hangs from the top. An extent of 60 by 20, centred in
        // a box from (0, 0) to (100, 50), starts at (20, 30).
        const Vec2 corner{box.min.x + (box.width() - extent.x) * share, box.max.y - extent.y};
        const Rect place = onScreen({corner, corner + extent});
        if (place.empty() || (color * state_.tint).a <= faintest)
            return;
        // The transform's scale goes into the size: a font of 20 drawn at 1.5 times is noted as
        // 30.
        ShownText& shown = texts.emplace_back(ShownText{.text = std::string(text),
                                                        .place = place,
                                                        .size = style.size * glm::length(state_.toScreen.yAxis),
                                                        .clip = state_.clip,
                                                        .from = &painting->object()});
        // Needed before the test below, which judges the ink. A text without ink passes that test
        // and stays in the list.
        noteLetters(shown, service<TextMetrics>().ink(text, style, wrap ? box.width() : 0), style, box);
        if (const Rect seen = shown.letters.intersection(state_.clip);
            !shown.letters.empty() && (seen.width() <= strayPoints || seen.height() <= strayPoints)) {
            texts.pop_back(); // Only the room around its letters shows, or a sliver of them.
            return;
        }
        noteWidget(shown);
    }

    // Only a fully opaque fill hides anything. The radius is ignored, so rounded corners count as
    // covered too.
    void fillBox(Rect box, float, Color color) override {
        if ((color * state_.tint).a < 1)
            return;
        const Rect cover = onScreen(box);
        // Places are already cut to their clips, so a text goes once its visible part is covered.
        std::erase_if(texts, [&](const ShownText& shown) { return shown.place.intersection(cover) == shown.place; });
        for (ShownText& shown : texts)
            if (!shown.place.intersection(cover).empty())
                shown.hiddenBy.push_back(cover);
    }

    // The product is opaque only if both ends are, so a gradient that fades out hides nothing.
    void fillGradient(Rect box, float radius, Color top, Color bottom) override { fillBox(box, radius, top * bottom); }
    // None of these counts as cover: a text under a picture or a polygon stays listed.
    void strokeBox(Rect, float, float, Color) override {}
    void drawPicture(std::string_view, Rect, Color) override {}
    void drawLine(std::span<const Vec2>, float, Color) override {}
    void drawTaperedLine(std::span<const LinePoint>) override {}
    void fillPolygon(std::span<const Vec2>, Color) override {}
    void drawArc(Vec2, float, float, float, float, Color) override {}

private:
    Rect onScreen(Rect box) const { return state_.toScreen(box).intersection(state_.clip); }

    /// Lines hang from the box's top, each aligned within its width, as the painters set them.
    void noteLetters(ShownText& shown, const TextMetrics::Ink& ink, const TextStyle& style, Rect box) const {
        // Walks down line by line. The ink's rectangles are relative to the left top of their
        // line, and a blank line adds no ink but still takes up its height.
        float top = box.max.y;
        for (const TextMetrics::Ink::Line& line : ink.lines) {
            const Vec2 start{box.min.x + (box.width() - line.width) * shareBefore(style.align), top};
            if (!line.letters.empty())
                shown.letters =
                    enclosing(shown.letters, state_.toScreen(Rect{start + line.letters.min, start + line.letters.max}));
            top -= TextMetrics::lineHeight * style.size;
        }
        shown.missing = ink.missing;
    }

    void noteWidget(ShownText& shown) const {
        // Other graphics can draw text as well; for them `overflows` stays false.
        if (const auto* widget = dynamic_cast<const Text*>(painting))
            shown.overflows = widget->overflows();
        if (const auto* scroll = shown.from->getInParents<ScrollView>()) {
            shown.scrollsDown = scroll->vertical;
            shown.scrollsAcross = !scroll->vertical;
        }
        shown.card = cardUnder(*shown.from);
        // A strip of tiles shows a part of the tiles at its ends, to be swiped into view.
        shown.scrollsAcross |= shown.from->getInParents<games::SwipeStrip>() != nullptr;
    }

    State state_;
};

} // namespace

std::vector<ShownText> screenTexts() {
    TextRecorder recorder;
    for (const auto& [graphic, toScreen, inherited] : displayList()) {
        if (inherited.tint.a <= 0)
            continue;
        recorder.painting = graphic;
        // Set anew for each graphic, so a state changed while one paints does not reach the next.
        recorder.setState({toScreen, inherited.clip, inherited.tint});
        graphic->paint(recorder);
    }
    // The move is spelled out because a member of a local is otherwise copied on return.
    return std::move(recorder.texts);
}

} // namespace drive
