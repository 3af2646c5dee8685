/*
 * Builds the reaping game's scene and enters it in the catalogue under its name. The game object
 * carries the settings and rules, the world supplies the board and sickles, and the play frame
 * carries the UI. They are made in that order because the later steps tie them together: the
 * sickles need the icons, and Settings needs the tutorial dialog.
 */
#include "scenes/crop/crop_scene.h"

#include "core/navigation/scenes_strings.h"
#include "games/crop/cooldown.h"
#include "games/crop/crop_settings.h"
#include "games/crop/helper.h"
#include "games/crop/sickles.h"
#include "games/crop/states.h"
#include "games/crop/ui_manager.h"
#include "scenes/cloud/workout_time.h"
#include "scenes/crop/crop_panels.h"
#include "scenes/crop/crop_world.h"

namespace scenes {
namespace {

using namespace games::crop;

/// Where the board lies on the canvas, measured from its centre, for the sickle icons to fly to.
constexpr engine::Vec2 boardOnCanvas{0, -236};

void buildCrop(engine::Scene& scene) {
    recordWorkoutTime(scene, "crop");
    engine::Object& game = scene.create("CropGame");
    auto& settings = game.add<Settings>();
    game.add<Helper>();
    const crop::CropWorld world = crop::cropWorld(scene, game);
    auto& states = game.add<States>();
    states.vimo = world.board;
    game.add<Tutorial>();

    const PlayFrame frame = playFrame(scene, {.music = "crop/theme"});
    auto& ui = frame.screen.add<UIManager>();
    ui.winSound = "crop/harvest_done";
    crop::addHud(frame, ui);
    const auto [right, left] = crop::addCooldownIcons(frame.screen, boardOnCanvas);
    for (engine::Object* sickle : {&world.rightSickle, &world.leftSickle}) {
        auto& hits = sickle->require<SickleTakeHit>();
        // Each sickle gets both icons, not just the one for its own side, so both must exist
        // before this loop.
        hits.sickleCooldownUIRight = right->get<ShowBelowImages>();
        hits.sickleCooldownUILeft = left->get<ShowBelowImages>();
    }
    crop::addCustomMenu(frame.screen, ui);
    crop::addResults(frame.screen, ui);
    // Settings was made before there was a screen to hold the dialog, so it receives the handle
    // only now.
    settings.tutorialDialog = kit::tutorial(
        frame.screen, {.title = "CropTutorialTitle", .picture = "crop/tutorial", .explanation = "CropTutorialText"},
        {});
}

} // namespace

void addCropScenes(engine::Scenes& catalogue) {
    catalogue.add(core::ScenesStrings::Crop, buildCrop);
}

} // namespace scenes
