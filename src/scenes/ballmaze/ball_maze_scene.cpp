#include "scenes/ballmaze/ball_maze_scene.h"

#include "ballmaze/editor/editor.h"
#include "ballmaze/menus/main_menu.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/gui_button.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/camera_controller.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/scenery.h"
#include "ballmaze/world/vr_system_setup.h"
#include "core/navigation/master_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "scenes/cloud/workout_time.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;

/// Far enough that the largest map, framed whole, stays clear, while the far sea fades into the sky.
constexpr float menuFogStart = 50, menuFogEnd = 130;

/// How the sea of the backdrop looks in the sun: play and the editor hide the islands, and the open water stays, for
/// the cost of a clear.
constexpr Color openWater = Color::hex(0x6FB8D8), haze = Color::hex(0xD8ECF7), highSky = Color::hex(0x4E9FE0);

/// Fog veils the far backdrop in the menus. In play the board is near and the islands hidden, so the fog is switched
/// off, which spares a software driver its cost, and the board floats over open water. The editor shows the map
/// over the same calm water, so that the grid reads clearly, and so do its dialogs.
class AirOutsidePlay : public engine::Component {
public:
    std::array<engine::Handle<engine::MeshView>, 2> backdrop; ///< The islands and the clouds.

    void onUpdate() override {
        auto* environment = object().get<engine::Environment>();
        if (!environment || !Marblo::CommonData::mainGame)
            return;
        const bool playing = Marblo::CommonData::mainGame->isGameRunning();
        const bool bare = playing || editing(Marblo::CommonData::mainGame->stateManager);
        environment->fog.enabled = !bare;
        environment->sky.horizon = bare ? openWater : haze;
        for (engine::Handle<engine::MeshView>& ring : backdrop)
            if (ring)
                ring->setEnabled(!bare);
    }

private:
    /// While the editor is open, or anything that it opened over itself.
    bool editing(const Marblo::StateManager& states) {
        if (dynamic_cast<const Marblo::States::Editor*>(&states.CurrentState()))
            editorDepth_ = states.Depth();
        else if (states.Depth() <= editorDepth_)
            editorDepth_ = 0;
        return editorDepth_ != 0;
    }

    std::size_t editorDepth_ = 0; ///< Of the editor in the stack of states, or 0 when it is not open.
};

Marblo::CameraController& addCamera(engine::Scene& scene,
                                    const std::array<engine::Handle<engine::MeshView>, 2>& backdrop) {
    engine::Camera& camera = kit::camera3D(scene, {0, 8, -10}, {0, 0, 0}, 50);
    auto& environment = camera.object().add<engine::Environment>();
    environment.sky = {true, highSky, haze};
    environment.fog = {true, haze, menuFogStart, menuFogEnd};
    camera.object().add<AirOutsidePlay>().backdrop = backdrop;
    auto& controller = camera.object().add<Marblo::CameraController>();
    // Steeper than the default, so that the walls in front never hide the marble.
    controller.ViewAngle = -62;
    controller.ViewDistance = 11;
    auto& music = camera.object().createChild("Music").add<engine::AudioSource>();
    music.loop = true;
    return controller;
}

} // namespace

Object& mazeButton(Object& parent, std::string name, std::string label, engine::Place place, Color fill) {
    engine::Button& button = kit::button(parent, kit::literal(std::move(label)), {}, place);
    button.feedback = {};
    button.object().name = std::move(name);
    button.object().require<engine::Image>().color = fill;
    if (fill != kit::theme::control)
        button.object().getInChildren<engine::Text>()->color = kit::theme::background;
    button.object().add<engine::PointerEvents>();
    button.object().add<Marblo::GUIButton>();
    return button.object();
}

Object& mazeBackButton(Object& root, std::string name) {
    return mazeButton(root, std::move(name), "Back", {kit::theme::margin, 24, 160, kit::theme::touch},
                      kit::theme::control);
}

void makeMazeMenuCanvas(Object& root) {
    root.setLocalScale(engine::Vec3(engine::Canvas::worldUnitsPerPoint));
    root.add<engine::Canvas>().order = mazeMenuOrder;
    root.add<engine::Area>().setSize(engine::screenSize);
}

void buildBallMaze(engine::Scene& scene) {
    Marblo::CameraController& camera = addCamera(scene, addBallMazeBackdrop(scene));
    scene.create("World").add<Marblo::GameWorld>();

    auto& templates = scene.create("Templates").add<Marblo::TemplateList>();
    templates.templates = ballMazeTiles();
    addPaletteButtons(templates.templates);
    templates.menuScreens = ballMazeMenus();
    std::ranges::move(ballMazeEditorMenus(), std::back_inserter(templates.menuScreens));
    templates.mobileSkin = mazeGuiSkin();
    templates.DefaultClickAudio = "ui/click";
    templates.menuMusic = {"ballmaze/menu"};
    templates.gameMusic = {"ballmaze/play"};
    templates.winMusic = {"ballmaze/win"};
    templates.loseMusic = {"ballmaze/menu"};
    std::ranges::move(ballMazeProfileMenus(), std::back_inserter(templates.menuScreens));

    scene.create("VRSystem").add<Marblo::VRSystemSetup>().CameraHolder = camera;
    scene.create("Game").add<Marblo::MainGame>();
    Marblo::MainMenu::leaveGame = core::MasterManager::quitToMainMenu;
    recordWorkoutTime(scene, "ballmaze");
}

void addBallMazeScenes(engine::Scenes& catalogue) {
    catalogue.add("BallMaze", buildBallMaze);
}

} // namespace scenes
