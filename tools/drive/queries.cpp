/*
 * Fills a command table with handlers that describe the running app as lines of text. A handler
 * gets the session and the command's arguments when it is called and keeps no state of its own.
 * The text queries start from a fresh `screenTexts()` list and differ in how they filter it: by
 * size, by what cuts the letters off, by overlap or by missing characters. Places go through
 * `pixels`, which turns canvas points into window pixels, and shown strings through `oneLine`, so
 * that one record stays on one line. Bad arguments end in a `Failure`.
 */
#include "drive/commands.h"
#include "engine/graphics/display_list.h"
#include "engine/graphics/screen.h"
#include "engine/services/settings.h"

#include <fmt/format.h>

#include <algorithm>

namespace drive {
namespace {

// A newline becomes a backslash and an `n`. The search resumes at the backslash just written,
// which is no newline, so the loop moves on and ends.
std::string oneLine(std::string text) {
    for (std::size_t at = 0; (at = text.find('\n', at)) != text.npos;)
        text.replace(at, 1, "\\n");
    return text;
}

// Left, top, width and height, in whole window pixels. The share {0, 1} picks the top left corner,
// since y grows upwards on the canvas. Corner and size are rounded apart: a left of 10.4 and a
// width of 20.4 give 10 and 20, though the right edge at 30.8 is nearest to 31.
std::string pixels(const Session& session, engine::Rect place) {
    const engine::Vec2 corner = session.letterbox().toWindow(place.at({0, 1}));
    const engine::Vec2 size = place.size() * session.letterbox().scale();
    return fmt::format("{} {} {} {}", std::lround(corner.x), std::lround(corner.y), std::lround(size.x),
                       std::lround(size.y));
}

Lines texts(Session& session, Arguments&) {
    Lines lines;
    for (const ShownText& shown : screenTexts())
        lines.push_back(pixels(session, shown.place) + '\t' + oneLine(shown.text));
    return lines;
}

/// Texts drawn smaller than the given size, in canvas points: those that had to shrink to fit their area.
Lines smallTexts(Session& session, Arguments& arguments) {
    // The comparison below is strict, so a text of exactly this size is not listed.
    const float below = arguments.number();
    Lines lines;
    for (const ShownText& shown : screenTexts())
        if (shown.size < below)
            lines.push_back(
                fmt::format("{}\t{:.1f}\t{}", pixels(session, shown.place), shown.size, oneLine(shown.text)));
    return lines;
}

// Tests one axis, with `strayPoints` of tolerance at both ends. Between 10 and 100, letters from 8
// to 102 still fit, and letters from 7.9 stray.
bool strays(float low, float high, float fromLow, float toHigh) {
    return low < fromLow - strayPoints || high > toHigh + strayPoints;
}

/// Why a shown text cannot be read whole, or nothing.
std::string_view cutOff(const ShownText& shown) {
    // Comes before the test for blanks, so an overflowing widget is reported whatever ink was
    // found.
    if (shown.overflows)
        return "too long for its box";
    if (shown.letters.empty())
        return {}; // Blanks only.
    // The card is judged apart from the clip, since letters can run over a card's edge and still
    // be drawn. Scrolling excuses only its own axis: in a list that scrolls down, a text too wide
    // for its card is still reported.
    const engine::Rect letters = shown.letters, clip = shown.clip, card = shown.card;
    if (!card.empty() && ((strays(letters.min.x, letters.max.x, card.min.x, card.max.x) && !shown.scrollsAcross) ||
                          (strays(letters.min.y, letters.max.y, card.min.y, card.max.y) && !shown.scrollsDown)))
        return "out of its card";
    // `letters` is not cut to the clip, so comparing the two shows what is lost.
    const bool across = strays(letters.min.x, letters.max.x, clip.min.x, clip.max.x) && !shown.scrollsAcross;
    const bool down = strays(letters.min.y, letters.max.y, clip.min.y, clip.max.y) && !shown.scrollsDown;
    if (!across && !down)
        return {};
    // Only a text already cut by its clip gets here; the screen merely decides which reason is
    // given.
    const engine::Rect screen = engine::screenRect;
    if (strays(letters.min.x, letters.max.x, screen.min.x, screen.max.x) ||
        strays(letters.min.y, letters.max.y, screen.min.y, screen.max.y))
        return "off the screen";
    return "cut by its clip";
}

// Gives the place of the whole ink, so the rectangle may reach beyond what is visible.
Lines clippedTexts(Session& session, Arguments&) {
    Lines lines;
    for (const ShownText& shown : screenTexts())
        if (const std::string_view why = cutOff(shown); !why.empty())
            lines.push_back(fmt::format("{}\t{}\t{}", pixels(session, shown.letters), why, oneLine(shown.text)));
    return lines;
}

/// The same words at the same size, a little offset: a drop shadow, drawn as a text of its own.
bool isShadow(const ShownText& under, const ShownText& over) {
    // At size 40, centres up to 6 points apart still count as a shadow.
    constexpr float farthestShare = 0.15f; ///< Of the size.
    return under.text == over.text && std::abs(under.size - over.size) < 1 &&
           glm::length(under.letters.centre() - over.letters.centre()) <= farthestShare * under.size;
}

/// Where the letters of two texts of different objects lie over one another, where neither is hidden.
engine::Rect overlap(const ShownText& under, const ShownText& over) {
    // Texts drawn by one object are taken as laid out together and never compared.
    if (under.from == over.from || isShadow(under, over))
        return {};
    // Each text is cut to its own clip first, so letters that are not drawn cannot collide.
    const engine::Rect both = under.letters.intersection(under.clip).intersection(over.letters.intersection(over.clip));
    if (both.width() <= strayPoints || both.height() <= strayPoints)
        return {};
    // One box alone must cover the whole overlap; two that cover half each do not hide it. The
    // boxes noted for the lower text were drawn after it, so they cover its letters there.
    const bool hidden =
        std::ranges::any_of(under.hiddenBy, [&](engine::Rect box) { return box.intersection(both) == both; });
    return hidden ? engine::Rect{} : both;
}

// Compares each pair once, in drawing order, so the text drawn first comes first in the line. Ten
// texts make 45 comparisons.
Lines overlappingTexts(Session& session, Arguments&) {
    const std::vector<ShownText> shown = screenTexts();
    Lines lines;
    for (auto under = shown.begin(); under != shown.end(); ++under)
        for (auto over = under + 1; over != shown.end(); ++over)
            if (!overlap(*under, *over).empty())
                lines.push_back(fmt::format("{}\t{}\t{}\t{}", pixels(session, under->letters), oneLine(under->text),
                                            pixels(session, over->letters), oneLine(over->text)));
    return lines;
}

Lines missingGlyphs(Session& session, Arguments& arguments) {
    if (arguments.word() != "glyphs")
        throw Failure("missing what? Only glyphs");
    Lines lines;
    for (const ShownText& shown : screenTexts()) {
        if (shown.missing.empty())
            continue;
        // At least four hexadecimal digits each, split by spaces, such as `U+00E9 U+1F600`.
        std::string characters;
        for (const char32_t character : shown.missing)
            characters +=
                fmt::format("{}U+{:04X}", characters.empty() ? "" : " ", static_cast<std::uint32_t>(character));
        lines.push_back(fmt::format("{}\t{}\t{}", pixels(session, shown.place), characters, oneLine(shown.text)));
    }
    return lines;
}

Lines controls(Session& session, Arguments&) {
    Lines lines;
    for (const ShownControl& shown : session.controls())
        lines.push_back(pixels(session, shown.place) + '\t' + oneLine(shown.name) + '\t' + oneLine(shown.label));
    return lines;
}

// Matches the name or the tag, so one word can give several lines, or none at all if nothing
// matches. Each line holds the window pixel, then the world position.
Lines where(Session& session, Arguments& arguments) {
    const std::string name = arguments.text();
    Lines lines;
    for (const engine::Object* object : engine::allObjects()) {
        if (object->name != name && object->tag != name)
            continue;
        const engine::Vec2 pixel = session.letterbox().toWindow(engine::screenTransform(*object).origin);
        const engine::Vec3 world = object->position();
        lines.push_back(fmt::format("{:.1f} {:.1f} {:.3f} {:.3f} {:.3f}", pixel.x, pixel.y, world.x, world.y, world.z));
    }
    return lines;
}

Lines get(Session&, Arguments& arguments) {
    const auto& values = engine::settings().values();
    const auto entry = values.find(arguments.text());
    if (entry == values.end())
        return {"unset"};
    // In the order of the variant's alternatives, because `index()` picks the name: 1 gives
    // "float". A new alternative needs a name here, or the lookup runs past the end.
    constexpr std::string_view typeNames[]{"int", "float", "text"};
    const auto value = std::visit([](const auto& held) { return fmt::to_string(held); }, entry->second);
    return {fmt::format("{} {}", typeNames[entry->second.index()], oneLine(value))};
}

Lines errors(Session& session, Arguments&) {
    Lines lines = session.takeErrors();
    for (std::string& line : lines)
        line = oneLine(line);
    return lines;
}

// One line: median and 99th percentile of the logic time, then the same two of the whole frame.
Lines frames(Session& session, Arguments& arguments) {
    const int count = arguments.integer();
    if (count < 1)
        throw Failure("at least one frame is needed");
    const FrameTimes times = session.timeFrames(count);
    return {fmt::format("{:.3f} {:.3f} {:.3f} {:.3f}", times.logicMedian, times.logicP99, times.frameMedian,
                        times.frameP99)};
}

} // namespace

// Handlers that need one expression stand here as lambdas; the others are the functions above.
void addQueries(CommandTable& table) {
    table["scenes"] = [](Session&, Arguments&) { return engine::scenes().names(); };
    table["scene"] = [](Session&, Arguments&) { return Lines{engine::activeScene().name()}; };
    table["sounds"] = [](Session& session, Arguments&) { return session.takeSounds(); };
    table["texts"] = texts;
    table["small"] = smallTexts;
    table["clipped"] = clippedTexts;
    table["overlaps"] = overlappingTexts;
    table["missing"] = missingGlyphs;
    table["controls"] = controls;
    table["where"] = where;
    table["get"] = get;
    table["errors"] = errors;
    table["frames"] = frames;
}

} // namespace drive
