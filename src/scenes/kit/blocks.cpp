/*
 * Makes the basic pieces that the screens are put together from. They all rest on holder, which
 * creates a named area; box adds an image to it, and card and picture are boxes with other
 * settings. Rows, columns and grids share one helper that adds a Stack, and scrollList joins a
 * grid, a view and a scrollbar.
 */
#include "scenes/kit/blocks.h"

namespace kit {
namespace {

using engine::Area;
using engine::Stack;

Object& stack(Object& parent, std::string name, Stack::Direction direction, Place place, float gap) {
    Object& object = holder(parent, std::move(name), place);
    auto& layout = object.add<Stack>();
    layout.direction = direction;
    layout.gap = gap;
    return object;
}

engine::Scrollbar& scrollbarBeside(Object& frame) {
    constexpr float width = 24;
    Object& object = holder(frame, "Scrollbar");
    // Anchored to the whole right edge of the frame and 24 wide from there outwards, so it takes
    // no room from the content.
    object.require<Area>().anchor({{1, 0}, {1, 1}}, {{0, 0}, {width, 0}});
    auto& bar = object.add<engine::Scrollbar>();
    bar.vertical = true;
    bar.handleWidth = 8;
    bar.handle = box(object, theme::line, {}, bar.handleWidth / 2).area();
    return bar;
}

} // namespace

// Reads the parent's size at once, so the parent must have one by now; a step in a row is sized
// only later. For 400 by 300 and a margin of 24 this gives {24, 24, 352, 252}.
Place inside(const Object& parent, float margin) {
    const engine::Vec2 size = parent.require<Area>().size();
    return {margin, margin, size.x - 2 * margin, size.y - 2 * margin};
}

Place middle(const Object& parent, float width, float height) {
    const Place whole = inside(parent);
    // Something larger than the parent sticks out evenly: 100 in a width of 80 starts at -10.
    return {(whole.width - width) / 2, (whole.height - height) / 2, width, height};
}

Object& holder(Object& parent, std::string name) {
    return engine::createArea(parent, std::move(name));
}

Object& holder(Object& parent, std::string name, Place place) {
    return engine::createArea(parent, std::move(name), place);
}

Object& card(Object& parent, Place place) {
    Object& object = box(parent, theme::card, place, theme::cardRadius).object();
    object.name = "Card";
    return object;
}

engine::Image& box(Object& parent, engine::Color color, Place place, float cornerRadius) {
    auto& image = holder(parent, "Box", place).add<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

engine::Image& picture(Object& parent, std::string name, Place place, engine::Color tint) {
    auto& image = box(parent, tint, place);
    // The name is copied here before the next line moves it away.
    image.object().name = name;
    image.picture = std::move(name);
    return image;
}

engine::Text& text(Object& parent, Words words, Type type, Place place) {
    auto& label = holder(parent, words.name.empty() ? "Text" : words.name, place).add<engine::Text>();
    label.text = std::move(words.text);
    label.style = type.style;
    label.color = type.color;
    label.verticalAlign = type.vertical;
    const auto* line = parent.get<Stack>();
    // Grids are stacks in the Column direction too, so this also holds in them. In a row, or
    // without a stack, a height of 0 is left as it is.
    if (place.height == 0 && line && line->direction == Stack::Direction::Column)
        label.fit = engine::Text::Fit::Height;
    return label;
}

Object& row(Object& parent, Place place, float gap) {
    return stack(parent, "Row", Stack::Direction::Row, place, gap);
}

Object& column(Object& parent, Place place, float gap) {
    return stack(parent, "Column", Stack::Direction::Column, place, gap);
}

Object& grid(Object& parent, int columns, Place place, float gap) {
    Object& object = stack(parent, "Grid", Stack::Direction::Column, place, gap);
    object.require<Stack>().abreast = columns;
    return object;
}

void spacer(Object& parent) {
    holder(parent, "Spacer", {});
}

ScrollList scrollList(Object& parent, Place place, int columns, float gap) {
    Object& frame = holder(parent, "ScrollList", place);
    auto& view = holder(frame, "ScrollView").add<engine::ScrollView>();
    // The content goes under the view and the scrollbar under the frame, so the bar is not part of
    // what scrolls.
    Object& content = grid(view.object(), columns, inside(frame), gap);
    content.require<Stack>().fitContent = true;
    view.content = content.require<Area>();
    view.scrollbar = scrollbarBeside(frame);
    return {view, content};
}

} // namespace kit
