#pragma once

#include "engine/scene/template.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "games/launch/game_tiles.h"
#include "games/launch/launch_buttons.h"

namespace games {

/// One game's tile. Its object has a `Button` and a `TemplateBtnScript`, and below it a `Text` with a `LocalizedText`.
class GamePanel : public engine::Component {
public:
    engine::Handle<engine::Image> picture;
    engine::Handle<engine::Button> btn;
    engine::Handle<TemplateBtnScript> btnScript;
    std::string sceneName;
    engine::Action action;

    void SetPanelValues(const GamePanelInfo& info);
};

/// The endless strip of tiles. It holds the list three times over, in chunks, and moves whichever chunk has fallen
/// behind to the front. A chunk must be as wide as the screen, or a gap shows.
class GamePanelManger : public engine::Component {
public:
    using GamePanelInfo = games::GamePanelInfo;

    std::vector<GamePanelInfo> infoList;
    engine::Template tile; ///< Has a `GamePanel`.
    int panelWidth = 0;    ///< Points, with the gap to the next tile.
    int panelHeight = 0;
    engine::Handle<engine::Area> panel; ///< The strip that scrolls; the chunks' parent.
    std::vector<engine::Handle<engine::Area>> chuncks;
    engine::Handle<engine::Area> defChunk; ///< The one that starts in the middle.
    float chunckWidth = 0;
    engine::Vec3 defultPanelPosition; ///< Where the strip is when the middle chunk is where `defChunk` began.

    void onStart() override;
    void onStep() override;

private:
    void fill(engine::Area& chunk) const;
    /// Follows the strip one chunk to the right (+1) or the left (-1).
    void rollOver(float side);
};

} // namespace games
