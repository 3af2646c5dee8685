/*
 * Sets up the egg catching game's scene in code. `buildCatchGame` runs the steps: the camera, the
 * game manager, the scenery, the walls, the player and the screen. The manager's object is what
 * ties them together: it holds the timer, the points and the level, `walls` gives it the left
 * wall, and `screen` gives its components the labels they write to. The manager therefore has to
 * exist before those two steps.
 */
#include "core/navigation/basic_functions.h"
#include "core/ui/pause.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider_2d.h"
#include "games/catch/catch_items.h"
#include "games/catch/egg_game_manager.h"
#include "games/catch/egg_player_control.h"
#include "games/catch/egg_scoring.h"
#include "scenes/catch/catch_props.h"
#include "scenes/catch/catch_scenes.h"
#include "scenes/games/play_frame.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using namespace games::catcher;
namespace theme = kit::theme;

constexpr engine::Color sky = engine::Color::hex(0x8ED6F5);
// Shared by the camera's rig and the finish view, so that going from one to the other keeps the
// same depth.
constexpr float cameraDistance = -10;
constexpr float sceneryLeft = -5; ///< The scenery reaches past the left edge, to where the rocket waits.
// Centred on `sceneryLeft`, this covers x from -20 to 10, with the rocket at -12.4 inside it.
constexpr float sceneryWidth = 30;
constexpr Vec3 finishView{-6, 0, cameraDistance};
// The picture is 3.4 high, so raising its middle by 1.55 leaves the foot 0.15 below the ground's
// top.
constexpr Vec3 rocketPlace{-12.4f, catching::groundTop + 1.55f, 0};
constexpr Vec3 spacePlace{-12, 12, 0};

/// Keeps the level in sight between the announcements.
class LevelReadout : public engine::Component {
public:
    engine::Handle<engine::Text> value;

    // Read anew each frame, so nothing has to report a change of level; without a label or a level
    // it does nothing.
    void onUpdate() override {
        if (value && Level::instance)
            value->text = std::to_string(Level::instance->level);
    }
};

/// A wall without a body: it stops the character and, at the top, the things that fly.
Object& wall(engine::Scene& scene, std::string name, Vec3 at, Vec3 size) {
    // The rectangle is one by one and the object's scale gives it its size: the left wall's scale
    // of {1, 20, 1} makes it 1 wide and 20 high.
    Object& made = scene.create(std::move(name), at);
    made.setLocalScale(size);
    made.add<engine::Collider2D>(engine::shapes::Rectangle{{1, 1}});
    return made;
}

void scenery(engine::Scene& scene) {
    constexpr float backdropHeight = 11.25f;
    // Drawn from back to front by the last number: the backdrop at -10, the ground at -5 and the
    // rocket at 2.
    scene.create("Backdrop", {sceneryLeft, 0.2f, 0})
        .add<engine::Sprite>("catch/backdrop", Vec2{sceneryWidth, backdropHeight}, -10);
    constexpr float groundHeight = 1.6f;
    scene.create("Ground", {sceneryLeft, catching::groundTop - groundHeight / 2 + 0.15f, 0})
        .add<engine::Sprite>("catch/ground", Vec2{sceneryWidth, groundHeight}, -5);
    Object& rocketPad = scene.create("Rocket", rocketPlace);
    rocketPad.tag = "Rocket";
    rocketPad.add<engine::Sprite>("catch/rocket", Vec2{2.2f, 3.4f}, 2);
    // A trigger, so the character can move into the rocket and be noticed instead of being stopped
    // by it.
    rocketPad.add<engine::Collider2D>(engine::shapes::Rectangle{{1.6f, 3}}).isTrigger = true;
    rocketPad.add<rocket>();
}

Object& cameraRig(engine::Scene& scene) {
    Object& rig = scene.create("CameraRig", {0, 0, cameraDistance});
    rig.tag = "MainCamera";
    // The camera hangs under the rig at local zero. The shake works on the camera's own object, so
    // it doesn't disturb where the rig stands. The camera's tag is cleared so that a search for
    // "MainCamera" finds the rig.
    engine::Camera& camera = kit::camera2D(scene, sky);
    camera.object().tag.clear();
    camera.object().setParent(&rig, engine::Keep::LocalPlacement);
    camera.object().setLocalPosition({});
    camera.object().add<CameraShake>().camTransform = camera.object();
    scene.create("FinishView", finishView).tag = "finishCam";
    return rig;
}

EggGameManager& manager(engine::Scene& scene) {
    // `screen` later requires these components on this same object, so they are all added here.
    Object& holder = scene.create("GameManager");
    auto& game = holder.add<EggGameManager>();
    game.coins = catching::coins();
    game.weight = catching::weight();
    game.magnet = catching::magnet();
    game.levelSound = engine::AudioClip("catch/level");
    holder.add<EggTimer>();
    holder.add<EggPoints>();
    holder.add<Level>();
    return game;
}

void walls(engine::Scene& scene, EggGameManager& game) {
    constexpr float height = 20, thickness = 1;
    // Half the width in view, from the half height and the screen's proportions: 5 at 1600 by 900
    // would give about 8.9. It comes from a default camera, so it holds as long as the scene's
    // camera keeps that lens.
    const float seen = engine::Camera().lens.halfHeight * engine::screenSize.x / engine::screenSize.y;
    Object& left = wall(scene, "LeftWall", {-10, 0, 0}, {thickness, height, 1});
    auto& leftPlace = left.add<WallsRelocation>();
    leftPlace.isLeftWall = true;
    leftPlace.halfWidthSeen = seen;
    game.leftWall = left;
    wall(scene, "RightWall", {10, 0, 0}, {thickness, height, 1}).add<WallsRelocation>().halfWidthSeen = seen;
    wall(scene, "TopWall", {0, 7.5f, 0}, {40, thickness, 1}).tag = "topWall";

    Object& floor = scene.create("Floor", {sceneryLeft, catching::groundTop - 0.5f, 0});
    // A trigger whose top lies 0.2 below the ground's top, so things sink in slightly before they
    // count as landed. It is 10 wider than the scenery.
    floor.add<engine::Collider2D>(engine::shapes::Rectangle{{sceneryWidth + 10, 0.6f}}).isTrigger = true;
    auto& landing = floor.add<EggFloor>();
    landing.particles = catching::dust();
    landing.pickupsSound = engine::AudioClip("catch/miss");
    landing.weightSound = engine::AudioClip("catch/crash");
}

void player(engine::Scene& scene) {
    Object& character = catching::character(scene, 0);
    auto& control = character.require<EggPlayerControl>();
    control.eatSound1 = engine::AudioClip("catch/eat1");
    control.eatSound2 = engine::AudioClip("catch/eat2");
    control.eatSound3 = engine::AudioClip("catch/eat3");
    control.ouchSound = engine::AudioClip("catch/ouch");
    control.partyParticles = catching::sparkles();
    // Empty objects that just mark the two starting places; the first copies where the character
    // stands now.
    control.playerLvl1Pos = scene.create("GroundStart", character.position());
    control.playerLvl2Pos = scene.create("SpaceStart", spacePlace);

    // The mouth is an object of its own that follows the character, not a child. It is placed by
    // hand once, so that it is right before it first follows.
    auto& mouth = scene.create("Mouth").add<EggPrepareToEat>();
    mouth.follow = character;
    mouth.animator = control.animator;
    mouth.object().setPosition(character.position() + mouth.offset);
    mouth.object().add<engine::Collider2D>(engine::shapes::Circle{0.7f}).isTrigger = true;
}

void screen(engine::Scene& scene, EggGameManager& game) {
    const PlayFrame frame =
        playFrame(scene, {.music = "catch/theme", .activity = "catch", .back = EggGameManager::exit});
    Object& holder = game.object();
    // `require` relies on `manager` having added these components to the object.
    holder.require<EggPoints>().label = hudValue(frame, "CatchScore");
    holder.require<EggTimer>().label = hudValue(frame, "CatchTime");
    holder.add<LevelReadout>().value = hudValue(frame, "CatchLevelShown", 128);

    auto& announce = kit::text(frame.screen, {}, kit::type::huge.centred().in(theme::highlight));
    announce.area().pin({0.5f, 0.5f}, {0, Level::labelStart}, {900, 130});
    announce.object().name = "LevelLabel";
    holder.require<Level>().label = announce;

    // Closing the dialog calls `Unpause`, the counterpart of the `PauseGame` component that is
    // added to it.
    Object& tutorial = kit::tutorial(frame.screen, {"CatchTutorialTitle", "catch/tutorial", "CatchTutorialText"},
                                     core::BasicFunctions::Unpause);
    tutorial.add<core::PauseGame>();
    game.tutorialDialog = tutorial;
}

} // namespace

void buildCatchGame(engine::Scene& scene) {
    cameraRig(scene);
    EggGameManager& game = manager(scene);
    scenery(scene);
    walls(scene, game);
    player(scene);
    screen(scene, game);
}

} // namespace scenes
