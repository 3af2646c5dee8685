/*
 * Builds the egg-bump game: the tilting bar with the egg on it, the ball, the sea, the score row
 * and the dialogs. The game's components sit together on one "EggBump" object and are made first,
 * so that the later steps can fill their handles. The bar's pivot carries the plank, its ends, the
 * egg and the sunny picture, while the ball is a body of its own. Some values, such as the level
 * and the bar's length, are static members of eggLevel, and small components here read them every
 * frame.
 */
#include "scenes/eggbump/eggbump_scenes.h"

#include "core/navigation/basic_functions.h"
#include "core/navigation/master_manager.h"
#include "core/navigation/scenes_strings.h"
#include "core/ui/effects.h"
#include "core/ui/pause.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "games/eggbump/egg_controls.h"
#include "games/eggbump/egg_level.h"
#include "games/eggbump/egg_manager.h"
#include "scenes/games/play_frame.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using namespace games::eggbump;
namespace theme = kit::theme;

constexpr Vec3 pivotPlace{0, -1.6f, 0};
constexpr float barThickness = 0.42f;
constexpr float ballRadius = 0.45f;
// The drawing orders run from the backdrop at -10 through bar 2, bar ends and sunny 3, egg 4 and
// ball 6 to the sea at 8. The ball therefore sinks behind the water.
constexpr int barOrder = 2, eggOrder = 4, ballOrder = 6;
constexpr kit::Place pausePlace{1184, 24, theme::touch, theme::touch};

/// Keeps the round ends of the bar at its ends, whatever its length, since stretching would flatten them.
class BarEnds : public engine::Component {
public:
    engine::Handle<Object> left, right;

    // Runs in the late update, so a length changed during the same frame's update is already seen.
    // A length of 5 puts the ends at -2.5 and 2.5.
    void onLateUpdate() override {
        const float half = static_cast<float>(eggLevel::groundLength) / 2;
        if (left)
            left->setLocalPosition({-half, 0, 0});
        if (right)
            right->setLocalPosition({half, 0, 0});
    }
};

/// Keeps the level in sight between the announcements.
class LevelReadout : public engine::Component {
public:
    engine::Handle<engine::Text> value;

    // The level is a static number, so it is read anew each frame instead of waiting to be told of
    // a change.
    void onUpdate() override {
        if (value)
            value->text = std::to_string(eggLevel::level);
    }
};

Object& sprite(Object& parent, std::string name, std::string picture, Vec2 size, Vec3 at, int order) {
    Object& made = parent.createChild(std::move(name), at);
    made.add<engine::Sprite>(std::move(picture), size, order);
    return made;
}

Object& bar(engine::Scene& scene) {
    Object& pivot = scene.create("BarPivot", pivotPlace);
    pivot.add<eggGroundControl>();
    // The plank is one unit long, so its scale along x can be read as its length. The collider has
    // the same size as the picture.
    Object& plank = sprite(pivot, "Bar", "eggbump/bar", {1, barThickness}, {}, barOrder);
    plank.add<engine::Collider2D>(engine::shapes::Rectangle{{1, barThickness}}).friction = 0.8f;
    auto& ends = pivot.add<BarEnds>();
    // The ends are children of the pivot and not of the plank. They tilt with the bar but don't
    // take on its stretching. Both start in the middle until BarEnds places them.
    ends.left = sprite(pivot, "LeftEnd", "eggbump/bar_end", {0.5f, barThickness}, {}, barOrder + 1);
    ends.right = sprite(pivot, "RightEnd", "eggbump/bar_end", {0.5f, barThickness}, {}, barOrder + 1);
    // One picture serves both ends, so the right one is mirrored.
    ends.right->require<engine::Sprite>().flipX = true;
    return pivot;
}

eggCollider& egg(Object& pivot) {
    // Half the bar's thickness plus half the egg's height, 0.21 + 0.7 = 0.91, puts the holder at
    // the centre of an egg that stands on the bar.
    constexpr float standing = barThickness / 2 + 0.7f;
    Object& holder = pivot.createChild("Egg", {0, standing, 0});
    // A trigger reports the touch without pushing back, so the ball isn't stopped by the egg.
    holder.add<engine::Collider2D>(engine::shapes::Circle{0.6f}).isTrigger = true;
    Object& shell = sprite(holder, "EggSprite", "eggbump/egg", {1.1f, 1.4f}, {0, -0.7f, 0}, eggOrder);
    // The shell is lowered by 0.7 and pivots at the middle of its bottom edge. Its foot is thus at
    // 0.91 - 0.7 = 0.21, the bar's upper face, and a tilt turns it about that foot.
    shell.require<engine::Sprite>().pivot = {0.5f, 0};
    shell.add<eggEggTilt>();
    auto& bump = holder.add<eggCollider>();
    bump.egg = holder;
    auto& sound = holder.add<engine::AudioSource>();
    sound.clip = engine::AudioClip("eggbump/bump");
    bump.audioSource = sound;
    // Lies at the egg's place, one order behind it. It hangs on the pivot rather than on the egg's
    // holder, so hiding the egg doesn't hide it as well.
    Object& sunny = sprite(pivot, "Sunny", "eggbump/sunny", {2.6f, 2.6f}, {0, standing, 0}, eggOrder - 1);
    sunny.add<core::sunnyAnimation>().counterTime = 0.8f;
    bump.sunny = sunny;
    return bump;
}

Object& ball(engine::Scene& scene) {
    // The ball is a child at the origin of this object, so a local position of zero is its
    // starting place. That is at -1.6 + 2.2 = 0.6, above the bar's upper face at -1.39.
    Object& start = scene.create("BallStart", pivotPlace + Vec3{0, 2.2f, 0});
    Object& rolling = start.createChild("Ball");
    rolling.tag = "Player";
    // The picture is as wide as the collider's circle, 2 * 0.45 = 0.9, so the ball touches where
    // it seems to.
    rolling.add<engine::Sprite>("eggbump/ball", Vec2(2 * ballRadius), ballOrder);
    auto& shape = rolling.add<engine::Collider2D>(engine::shapes::Circle{ballRadius});
    shape.friction = 0.8f;
    rolling.add<engine::Body2D>().angularDrag = 0.4f;
    rolling.add<eggBallControl>().fallSound = engine::AudioClip("eggbump/splash");
    return rolling;
}

void scenery(engine::Scene& scene) {
    scene.create("Backdrop").add<engine::Sprite>("eggbump/backdrop", Vec2{17.8f, 10}, -10);
    Object& sea = scene.create("Sea", {0, -4.4f, 0});
    sea.add<engine::Sprite>("eggbump/sea", Vec2{17.8f, 1.4f}, 8);
    // The catcher's upper face is at -5.6 + 0.5 = -5.1, level with the lower edge of the sea, so
    // the ball has passed through the water when it gets there. A width of 60 against the
    // backdrop's 17.8 also catches balls that fly far off to the side.
    Object& catcher = scene.create("Catcher", {0, -5.6f, 0});
    catcher.tag = "floor";
    catcher.add<engine::Collider2D>(engine::shapes::Rectangle{{60, 1}}).isTrigger = true;
}

void lives(const PlayFrame& frame, eggLives& counter) {
    constexpr float heart = 40, gap = 8, side = 14;
    // Comes to 120 + 16 + 28 = 164. The hearts begin at 14, 62 and 110, and the last ends at 150,
    // which leaves the same 14 at the right.
    const float width = 3 * heart + 2 * gap + 2 * side;
    Object& plate =
        kit::box(frame.hud, theme::background.withAlpha(0.82f), {0, 0, width, 88}, theme::controlRadius).object();
    plate.name = "Lives";
    kit::text(plate, "EggBumpLives", kit::type::small.centred(), {side, 6, width - 2 * side, 26});
    for (int index = 0; index < eggLives::fullLives; ++index) {
        const float left = side + static_cast<float>(index) * (heart + gap);
        Object& icon = kit::picture(plate, "eggbump/life", {left, 36, heart, heart}).object();
        icon.name = "Life" + std::to_string(index + 1);
        // Icons are added from left to right, so index 0 of livesImages is "Life1".
        counter.livesImages.emplace_back(icon);
    }
}

void pause(const PlayFrame& frame, eggTimer& clock) {
    // The game has a pause button of its own because its clock has to hear of the pause and of the
    // return. playFrame is told not to add another in the same spot.
    const kit::Pause paused = kit::pauseButton(frame.screen, eggManager::Menu);
    paused.button.area().place(pausePlace);
    paused.button.clicked.add(engine::bind(clock, &eggTimer::pauseTimer));
    // The resume button is found by its name. If the dialog has no such child, the clock isn't
    // hooked to the return.
    if (Object* resume = paused.dialog.actions.findChild("PauseResume"))
        resume->require<engine::Button>().clicked.add(engine::bind(clock, &eggTimer::backFromPause));
    clock.pauseTimeLabel = kit::text(paused.dialog.actions, {}, kit::type::figure, {0, 0, 140, theme::touch});
    // The label is made last, so it is moved to the front of the row, before the buttons.
    clock.pauseTimeLabel->object().setSiblingIndex(0);
}

void result(const PlayFrame& frame, eggManager& game) {
    // The game keeps the panel's root and the time's text; the texts and buttons around them are
    // finished here.
    const EndPanel end = endPanel(frame.screen, "EggBumpWellDone", eggManager::Retry, eggManager::Menu);
    game.wellDoneScreen = end.root;
    game.endTimeLabel = endFigure(end, "EggBumpTime");
    endCup(end);
}

} // namespace

void buildEggBump(engine::Scene& scene) {
    engine::Camera& camera = kit::camera2D(scene, eggBackground::bgcolor[0]);
    Object& holder = scene.create("EggBump");
    auto& game = holder.add<eggManager>();
    auto& level = holder.add<eggLevel>();
    auto& counter = holder.add<eggLives>();
    auto& points = holder.add<eggPoints>();
    auto& clock = holder.add<eggTimer>();
    holder.add<eggBackground>().background = camera;

    scenery(scene);
    Object& pivot = bar(scene);
    const eggCollider& bump = egg(pivot);
    // Looked up by the name that bar() gives the plank, so the two have to change together.
    level.ground = pivot.findChild("Bar");
    level.ball = ball(scene);
    Object& confetti = scene.create("Confetti", {0, 1, 0});
    auto& burst = confetti.add<engine::ParticleEmitter>();
    // The emitter stays quiet at the start and is handed to the level, which decides when it
    // bursts.
    burst.playOnStart = false;
    burst.burst = 40;
    burst.speed = {3, 6};
    burst.gravity = {0, -6, 0};
    burst.palette = {theme::highlight, theme::accent, theme::danger, engine::colors::white};
    level.particles = burst;
    level.levelSound = engine::AudioClip("eggbump/level");
    game.winSound = engine::AudioClip("eggbump/win");

    const PlayFrame frame = playFrame(
        scene, {.music = "eggbump/theme", .activity = "eggbump", .back = eggManager::Menu, .pausable = false});
    game.mainscreen = frame.hud;
    // The row is filled in the order of these calls: points, lives, time and level.
    points.label = hudValue(frame, "EggBumpPoints");
    lives(frame, counter);
    clock.label = hudValue(frame, "EggBumpTime");
    holder.add<LevelReadout>().value = hudValue(frame, "EggBumpLevelShown", 128);
    pause(frame, clock);

    auto& announce = kit::text(frame.screen, {}, kit::type::huge.centred());
    // The height comes from the level's own start position for the label, so the text begins where
    // the level expects it.
    announce.area().pin({0.5f, 0.5f}, {0, level.LevelLabelStartPos.y}, {900, 130});
    announce.object().name = "LevelLabel";
    level.label = announce;

    auto& hidden = holder.add<core::HideShowGO>();
    hidden.useSetActive = true;
    // The egg and the sunny picture are hidden and shown through this one component, which
    // switches the objects themselves on and off.
    hidden.hideElements = {bump.egg, bump.sunny};
    game.obscuringSpirtes = hidden;
    Object& tutorial = kit::tutorial(frame.screen, {"EggBumpTutorialTitle", "eggbump/tutorial", "EggBumpTutorialText"},
                                     [handle = engine::Handle(game)] {
                                         core::BasicFunctions::Unpause();
                                         if (handle)
                                             handle->tutorialDone();
                                     });
    // Stops time while the tutorial is open; the callback above is the counterpart that lets it
    // run again.
    tutorial.add<core::PauseGame>();
    game.tutorialDialog = tutorial;
    result(frame, game);
}

void addEggBumpScenes(engine::Scenes& catalogue) {
    catalogue.add(core::ScenesStrings::IceAdventure, buildEggBump);
}

} // namespace scenes
