/*
 * Draws values and placeholders out of the kit's boxes and texts. Bars and rings are a track with
 * a second image over it, and the returned image is that fill; the cards return a value text that
 * starts empty, for the caller to write to. The two empty states build a centred column and differ
 * in their picture and in whether a button can follow the advice.
 */
#include "scenes/kit/readouts.h"

namespace kit {
namespace {

using engine::Image;

constexpr engine::Rect wholeParent{{0, 0}, {1, 1}};
constexpr engine::Rect topEdge{{0, 1}, {1, 1}};

// The fill is a child of the track with the same corners and outline, so the two coincide when it
// is full. It starts empty.
Image& fillOver(Image& track, Image::Fill direction, engine::Color color) {
    auto& fill = box(track.object(), color, {}, track.cornerRadius);
    fill.area().stretch();
    fill.outline = track.outline;
    fill.fill = direction;
    fill.fillAmount = 0;
    return fill;
}

} // namespace

Image& progressBar(Object& parent, Place place, engine::Color color) {
    // Half the height rounds the ends fully, 6 for a bar 12 high, so the place must state its
    // height.
    return fillOver(box(parent, theme::control, place, place.height / 2), Image::Fill::FromLeft, color);
}

Image& progressRing(Object& parent, Place place, float width, engine::Color color) {
    auto& track = box(parent, theme::control, place);
    track.fill = Image::Fill::Clockwise;
    track.outline = width;
    return fillOver(track, Image::Fill::Clockwise, color);
}

engine::Text& statCard(Object& parent, Words caption, Place place, Type valueType) {
    constexpr float side = 28;
    Object& object = card(parent, place);
    object.name = caption.name;
    // Both texts take shares of the card's height: at 112 the caption gets about 31 and the value
    // about 47.
    text(object, std::move(caption), type::note).area().anchor({{0, 0.58f}, {1, 0.86f}}, {{side, 0}, {-side, 0}});
    auto& value = text(object, {}, valueType);
    value.area().anchor({{0, 0.16f}, {1, 0.58f}}, {{side, 0}, {-side, 0}});
    return value;
}

engine::Text& hudStat(Object& parent, Words caption, Place place) {
    constexpr float side = 12, captionBottom = 34, bottom = 6;
    Object& object = box(parent, theme::background.withAlpha(0.82f), place, theme::controlRadius).object();
    object.name = caption.name;
    text(object, std::move(caption), type::small.centred())
        .area()
        .anchor(topEdge, {{side, -captionBottom}, {-side, -8}});
    // Nine tenths of what is left under the caption, but not less than the label's 24. A place 90
    // high gives (90 - 34 - 6) * 0.9 = 45; one 60 high would give 18 and so gets 24.
    const float size = std::floor((place.height - captionBottom - bottom) * 0.9f);
    auto& value = text(object, {}, type::figure.centred().sized(std::max(size, type::label.style.size)));
    value.area().anchor(wholeParent, {{side, bottom}, {-side, -captionBottom}});
    return value;
}

Object& emptyState(Object& parent, std::string_view icon, Words title, Words advice) {
    constexpr float iconSize = 72;
    Object& lines = column(parent, {}, 12);
    lines.name = "Empty";
    lines.require<engine::Area>().stretch({theme::margin, 0});
    lines.require<engine::Stack>().along = engine::Align::Centre;
    // The strip takes up the column's line, so the icon can be pinned to its centre at a fixed
    // size.
    Object& strip = holder(lines, "Icon", {.height = iconSize});
    picture(strip, "icons/" + std::string(icon), {}, theme::secondary)
        .area()
        .pin({0.5f, 0.5f}, {}, {iconSize, iconSize});
    text(lines, std::move(title), type::heading.centred());
    text(lines, std::move(advice), type::note.centred());
    return lines;
}

Object& emptyState(Object& parent, Invitation invitation, Words title, Words advice) {
    constexpr float pictureAspect = 1.5f, actionWidth = 320;
    Object& lines = column(parent, {}, 12);
    lines.name = "Empty";
    lines.require<engine::Area>().stretch({theme::margin, 0});
    lines.require<engine::Stack>().along = engine::Align::Centre;
    Object& strip = holder(lines, "Picture", {.height = invitation.pictureHeight});
    picture(strip, std::move(invitation.picture), {})
        .area()
        .pin({0.5f, 0.5f}, {}, {invitation.pictureHeight * pictureAspect, invitation.pictureHeight});
    text(lines, std::move(title), type::heading.centred());
    text(lines, std::move(advice), type::note.centred());
    // The name of the words decides, not onAction: an invitation with a named action but no
    // callback still gets its button.
    if (!invitation.action.name.empty()) {
        Object& row = holder(lines, "Action", {.height = theme::touch + 8});
        primaryButton(row, std::move(invitation.action), std::move(invitation.onAction))
            .object()
            .require<engine::Area>()
            .pin({0.5f, 0.5f}, {}, {actionWidth, theme::touch});
    }
    return lines;
}

} // namespace kit
