/*
 * Builds a strip of game tiles that can run on without an end. A clipped window holds the strip,
 * and the strip holds three chunks that are each wide enough to fill the window. GamePanelManger
 * gets the list of games, the tile template and the chunks, while SwipeStrip gets the same strip
 * area to move. The list is turned so that the first game lands in the middle slot, and the
 * chunks' left edge is worked out to match.
 */
#include "scenes/games/carousel.h"

#include "core/texts/localized_text.h"
#include "games/launch/game_panel.h"

namespace scenes {
namespace {

using engine::Area;
using kit::Object;
namespace theme = kit::theme;

constexpr float pictureAspect = 330.0f / 340;
constexpr int chunkCount = 3;

/// A slot as wide as a tile and its gap, with the tile in its middle.
void buildTile(Object& slot, const CarouselLook& look, float height) {
    // A tile 340 wide gets a picture 330 high, and the title takes what is left of the height.
    const float width = look.tileWidth, pictureHeight = std::round(width * pictureAspect);
    slot.add<Area>().setSize({width + theme::gap, height});
    Object& tile = kit::box(slot, look.card, {theme::gap / 2, 0, width, height}, theme::cardRadius).object();
    auto& panel = tile.add<games::GamePanel>();
    panel.picture = kit::picture(tile, "", {0, 0, width, pictureHeight});
    // These corners are painted over the picture in the colour of what lies behind, which makes
    // the tile look round. They reach one unit past the top and both sides, so no edge of the
    // picture shows.
    kit::picture(tile, "games/tile_corners", {-1, -1, width + 2, theme::cardRadius + 1}, look.background);
    const kit::Type type = width < 300 ? kit::type::label : kit::type::heading;
    kit::text(tile, {}, type.centred(), {12, pictureHeight, width - 24, height - pictureHeight})
        .object()
        .add<core::LocalizedText>();
    tile.add<games::TemplateBtnScript>();
    kit::makeButton(tile, {});
}

/// A short list is repeated, since a chunk has to cover the screen.
std::vector<games::GamePanelInfo> atLeast(std::size_t count, const std::vector<games::GamePanelInfo>& tiles) {
    std::vector<games::GamePanelInfo> repeated;
    // Whole lists are added, so three tiles with a count of 5 give 6. An empty list has to be left
    // alone, since it would never reach the count.
    while (!tiles.empty() && repeated.size() < count)
        repeated.insert(repeated.end(), tiles.begin(), tiles.end());
    // Brings the last half to the front, which puts the first game at index size / 2. Of five
    // tiles 0 1 2 3 4 this makes 3 4 0 1 2, with game 0 at index 2.
    std::rotate(repeated.begin(), repeated.end() - static_cast<std::ptrdiff_t>(repeated.size() / 2), repeated.end());
    return repeated;
}

} // namespace

games::SwipeStrip& carousel(Object& parent, games::GamesMenu menu, kit::Place place, CarouselLook look) {
    const float pitch = look.tileWidth + theme::gap;
    Object& window = kit::holder(parent, "Carousel", place);
    window.add<engine::Clip>();
    Object& strip = kit::holder(window, "Strip");

    auto& manager = window.add<games::GamePanelManger>();
    // The division drops its fraction, and two more slots cover the part tiles at the edges. A
    // pitch of 256 in a width of 1280 asks for 5 + 2 = 7.
    manager.infoList = atLeast(static_cast<std::size_t>(place.width / pitch) + 2, games::tilesOf(menu));
    manager.tile = {"Slot", [look, place](Object& slot) { buildTile(slot, look, place.height); }};
    manager.panelWidth = static_cast<int>(pitch);
    manager.panelHeight = static_cast<int>(place.height);
    manager.panel = strip.require<Area>();

    const std::size_t count = manager.infoList.size();
    // Centres slot count / 2, the one atLeast gives to the first game. With 7 slots of 256 in 1280
    // this is 512 - 768 = -256, so slot 3 begins at 512 and its middle is at 640.
    const float left = (place.width - pitch) / 2 - static_cast<float>(count / 2) * pitch;
    for (int chunk = 0; chunk < chunkCount; ++chunk)
        manager.chuncks.emplace_back(
            kit::row(strip, {left, 0, static_cast<float>(count) * pitch, place.height}, 0).require<Area>());
    manager.defChunk = manager.chuncks.front();

    auto& swipe = window.add<games::SwipeStrip>();
    swipe.strip = manager.panel;
    swipe.tileWidth = pitch;
    return swipe;
}

void carouselArrows(Object& parent, games::SwipeStrip& strip, kit::Place place) {
    // The buttons are squares as high as the place. A place at 520 that is 240 wide and 96 high
    // puts them at 520 and 664.
    const float side = place.height;
    kit::iconButton(parent, "PreviousGame", "back", engine::bind(strip, &games::SwipeStrip::advance, -1),
                    {place.x, place.y, side, side});
    kit::iconButton(parent, "NextGame", "next", engine::bind(strip, &games::SwipeStrip::advance, 1),
                    {place.x + place.width - side, place.y, side, side});
}

} // namespace scenes
