#include "scenes/ballmaze/ball_maze_scene.h"

#include "ballmaze/ball/camera_controller.h"
#include "ballmaze/menus/main_menu.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/gui_button.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/vr_system_setup.h"
#include "ballmaze/tiles/scenery.h"
#include "ballmaze/world/game_world.h"
#include "core/navigation/master_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "scenes/cloud/workout_time.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Model;
using engine::Object;

constexpr Color hill = Color::hex(0x7FB77E), hillDark = Color::hex(0x5E9A63), rock = Color::hex(0x9AA5B1),
                cloud = Color::hex(0xF4F8FB), trunk = Color::hex(0x8A5A3B), crown = Color::hex(0x3E8E5A);

/// Far hills, trees and clouds on a slowly turning ring around the maze.
void addBackdrop(engine::Scene& scene) {
    static const engine::SharedMesh island = Model()
                                                 .sides(7)
                                                 .frustum(6, 9, 3, hill, {0, -1.5f, 0})
                                                 .frustum(3, 6, 2.5f, hillDark, {1, 1.2f, -1})
                                                 .sides(5)
                                                 .frustum(1.5f, 2.5f, 2, rock, {-3, 0.8f, 2});
    static const engine::SharedMesh tree =
        Model().cylinder(0.3f, 1.6f, trunk, {0, 0.8f, 0}).sides(6).cone(1.4f, 3.2f, crown, {0, 2.8f, 0});
    static const engine::SharedMesh puff = Model()
                                               .sides(8)
                                               .smooth()
                                               .sphere(2.2f, cloud)
                                               .sphere(1.6f, cloud, {2.2f, -0.3f, 0.4f})
                                               .sphere(1.4f, cloud, {-2, -0.4f, -0.2f});
    Object& ring = scene.create("Backdrop", {0, -6, 0});
    ring.add<Marblo::RotateBackground>().rotation = {0, 2, 0};
    // The menus show the backdrop; play looks down on the board, where it would only cost time.
    const auto scenery = [](Object& object, const engine::SharedMesh& mesh) {
        object.add<engine::MeshView>(mesh);
        object.add<Marblo::HideDuringGameplay>();
    };
    constexpr int islands = 9;
    constexpr float distance = 48;
    for (int i = 0; i < islands; ++i) {
        const float angle = glm::radians(360.0f * static_cast<float>(i) / islands);
        const engine::Vec3 at{distance * std::sin(angle), 0, distance * std::cos(angle)};
        Object& land = ring.createChild("Island", at);
        scenery(land, island);
        scenery(land.createChild("Tree", {2, 0, 1}), tree);
        scenery(land.createChild("Tree", {-1, 0, -2}), tree);
        scenery(ring.createChild("Cloud", at * 0.8f + engine::Vec3(0, 14 + 3 * (i % 3), 0)), puff);
    }
}

/// Fog veils the far backdrop in the menus; in play the board is near and the backdrop hidden, so it is switched off
/// and spares a software driver its cost.
class FogOutsidePlay : public engine::Component {
public:
    void onUpdate() override {
        if (auto* environment = object().get<engine::Environment>(); environment && Marblo::CommonData::mainGame)
            environment->fog.enabled = !Marblo::CommonData::mainGame->isGameRunning();
    }
};

Marblo::CameraController& addCamera(engine::Scene& scene) {
    engine::Camera& camera = kit::camera3D(scene, {0, 8, -10}, {0, 0, 0}, 50);
    auto& environment = camera.object().add<engine::Environment>();
    environment.sky = {true, Color::hex(0x4E9FE0), Color::hex(0xD8ECF7)};
    environment.fog = {true, Color::hex(0xD8ECF7), 30, 90};
    camera.object().add<FogOutsidePlay>();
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

void buildBallMaze(engine::Scene& scene) {
    Marblo::CameraController& camera = addCamera(scene);
    addBackdrop(scene);
    scene.create("World").add<Marblo::GameWorld>();

    auto& templates = scene.create("Templates").add<Marblo::TemplateList>();
    templates.templates = ballMazeTiles();
    templates.menuScreens = ballMazeMenus();
    templates.DefaultClickAudio = "ui/click";
    templates.menuMusic = {"ballmaze/menu"};
    templates.gameMusic = {"ballmaze/play"};
    templates.winMusic = {"ballmaze/win"};
    templates.loseMusic = {"ballmaze/menu"};

    scene.create("VRSystem").add<Marblo::VRSystemSetup>().CameraHolder = camera;
    scene.create("Game").add<Marblo::MainGame>();
    Marblo::MainMenu::leaveGame = core::MasterManager::quitToMainMenu;
    recordWorkoutTime(scene, "ballmaze");
}

void addBallMazeScenes(engine::Scenes& catalogue) {
    catalogue.add("BallMaze", buildBallMaze);
}

} // namespace scenes
