#pragma once

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "engine/ui/text.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/words.h"

/// The building blocks of screens. Each makes a child of `parent` at a `Place`, counted from the parent's top left.
/// Inside a row, a column or a grid only the place's size along the line matters, and 0 means a share of what is left.
namespace kit {

using engine::Action;
using engine::Object;
using engine::Place;

/// The whole of an object's area, less a margin, as a place for its children.
Place inside(const Object& parent, float margin = 0);
/// A place of that size in the middle of an object's area.
Place middle(const Object& parent, float width, float height);

/// An invisible holder; without a place it covers its parent.
Object& holder(Object& parent, std::string name);
Object& holder(Object& parent, std::string name, Place place);
Object& card(Object& parent, Place place = {});
engine::Image& box(Object& parent, engine::Color color, Place place = {}, float cornerRadius = 0);
/// A picture from data/art, such as "golf/flag". Icons ("icons/play") are white, to be tinted.
engine::Image& picture(Object& parent, std::string name, Place place, engine::Color tint = engine::colors::white);

/// Shrinks if it does not fit its place. With a height of 0 it is as high as it needs, for use in a column.
engine::Text& text(Object& parent, Words words, Type type, Place place = {});

Object& row(Object& parent, Place place = {}, float gap = theme::gap);
Object& column(Object& parent, Place place = {}, float gap = theme::gap);
Object& grid(Object& parent, int columns, Place place = {}, float gap = theme::gap);
/// Takes up the room left in a row or a column.
void spacer(Object& parent);

struct ScrollList {
    engine::ScrollView& view;
    Object& content; ///< A column, or a grid, that is as long as its children: give each a height.
};
/// Scrolls vertically. Its scrollbar lies just outside the right edge, in the margin.
ScrollList scrollList(Object& parent, Place place, int columns = 1, float gap = theme::smallGap);

} // namespace kit
