/*
 * Builds the opening screen, where a ball rolls over a wooden tray of treats below the title and
 * the start button, and registers the three toy scenes. The tray is a picture with colliders laid
 * under its rim, plus two posts that start sunk into the felt. A hidden game is joined to the
 * ball, the posts and an egg button, so those must be built before it is set up. It works on the
 * posts' colliders, and the posts' pictures follow from these.
 */
#include "core/navigation/master_manager.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/image.h"
#include "games/toys/hidden_objects.h"
#include "games/toys/menu_toys.h"
#include "scenes/kit/kit.h"
#include "scenes/toys/toy_scenes.h"

#include <array>

namespace scenes {
namespace {

using engine::Vec2;
using kit::Object;
using kit::Place;
namespace theme = kit::theme;

// Places inside the tray count from its corner, while the dots and the ball are set by local
// position around its middle.
constexpr Place trayPlace{32, 300, 1216, 388};
// The reach is 16 against a drawn half-size of 44 / 2 = 22, so the ball must roll 6 units over a
// treat's edge before it touches it.
constexpr float ballRadius = 26, dotSize = 44, dotReach = 16;
constexpr float rimThickness = 24; ///< The board's wooden rim, drawn in its picture; the walls lie under it.
constexpr float shadowDepth = 6;   ///< The board's shadow below its rim, also in the picture.
constexpr std::array<const char*, 3> treats{"toys/berry", "toys/plum", "toys/star_drop"};
constexpr std::array<Vec2, 12> dots{{{-480, 110},
                                     {-320, -90},
                                     {-160, 120},
                                     {0, -40},
                                     {160, 100},
                                     {320, -110},
                                     {480, 80},
                                     {-400, -20},
                                     {-240, 30},
                                     {240, 20},
                                     {400, -10},
                                     {80, -130}}};

/// Starts the ball's trails once the screen is up.
class TrailsOnStart : public engine::Component {
public:
    // The emitter does not play by itself, so this call is what sets the trails going. The
    // controller has to be on the same object.
    void onStart() override { object().require<games::menuBallPlayerControler>().TurnTrailsOn(true); }
};

// Has no picture of its own, because the rim it stands for is already painted on the board.
void wall(Object& tray, Place place) {
    Object& side = kit::holder(tray, "Wall", place);
    side.add<engine::Collider2D>(engine::shapes::Rectangle{{place.width, place.height}});
}

/// Shows a slot in the felt while its collider is off, and a post risen from it once the hidden game turns it on.
class RisingPost : public engine::Component {
public:
    engine::Handle<engine::Collider2D> collider;
    engine::Handle<engine::Image> image;

    // Reads the collider late in the frame, so a change made in the same frame's update shows at
    // once. The picture is assigned only when it differs, not on every frame.
    void onLateUpdate() override {
        const char* shown = collider->enabled() ? "toys/post" : "toys/groove";
        if (image->picture != shown)
            image->picture = shown;
    }
};

/// A slot in the felt that the ball rolls over until the hidden game raises a post in it.
void sunkenPost(Object& bumpers, Place place) {
    auto& image = kit::picture(bumpers, "toys/groove", place);
    Object& post = image.object();
    auto& collider = post.add<engine::Collider2D>(engine::shapes::Rectangle{{place.width, place.height}});
    // Off from the start, so that the ball passes over the slot; the collider's state is also what
    // RisingPost goes by.
    collider.setEnabled(false);
    auto& rising = post.add<RisingPost>();
    rising.collider = collider;
    rising.image = image;
}

games::menuBallPlayerControler& menuBall(Object& tray) {
    Object& ball = kit::picture(tray, "toys/menu_ball", {0, 0, 2 * ballRadius, 2 * ballRadius}).object();
    ball.name = "MenuBall";
    // Puts the ball in the middle of the tray; the place given above serves for its size only.
    ball.setLocalPosition({});
    ball.tag = "Player";
    ball.add<engine::Collider2D>(engine::shapes::Circle{ballRadius}).bounciness = 0.4f;
    auto& body = ball.add<engine::Body2D>();
    // The tray is seen from above, so nothing may pull the ball towards the lower edge; the drag
    // lets it slow down when it is no longer pushed.
    body.gravityScale = 0;
    body.drag = 0.8f;
    auto& trail = ball.add<engine::ParticleEmitter>();
    trail.playOnStart = false;
    trail.loop = true;
    trail.rate = 30;
    trail.speed = {0, 10};
    trail.size = {6, 14};
    trail.lifetime = {0.4f, 0.8f};
    trail.color = theme::highlight.withAlpha(0.5f);
    auto& rolling = ball.add<games::menuBallPlayerControler>();
    rolling.speed = 3;
    rolling.trailDelay = 1;
    ball.add<TrailsOnStart>();
    return rolling;
}

void edibleDot(Object& tray, Vec2 at, const char* art) {
    Object& food = kit::picture(tray, art, {0, 0, dotSize, dotSize}).object();
    food.setLocalPosition({at.x, at.y, 0});
    // A trigger, so the ball rolls on through the treat instead of bouncing off it.
    food.add<engine::Collider2D>(engine::shapes::Circle{dotReach}).isTrigger = true;
    auto& edible = food.add<games::menuGameEfible>();
    edible.secondsToDisappear = 4;
    edible.appearAnimationSeconds = 1.5f;
}

} // namespace

void buildMainScreen(engine::Scene& scene) {
    kit::camera2D(scene);
    kit::music(scene, "toys/calm", false);
    Object& screen = kit::canvas(scene);
    kit::text(screen, kit::literal("ViMo"), kit::type::title.sized(96).centred(), {340, 48, 600, 120});
    kit::text(screen, "MainScreenHello", kit::type::body.centred().in(theme::secondary), {240, 168, 800, 40});
    kit::primaryButton(screen, "MainScreenStart", core::MasterManager::quitToMainMenu, {480, 216, 320, 72});

    Object& tray = kit::picture(screen, "toys/board", trayPlace).object();
    wall(tray, {0, 0, trayPlace.width, rimThickness});
    // The picture's lowest 6 units are shadow, so this wall lies at 388 - 6 - 24 = 358 and ends at
    // 382, where the painted rim ends.
    wall(tray, {0, trayPlace.height - shadowDepth - rimThickness, trayPlace.width, rimThickness});
    wall(tray, {0, 0, rimThickness, trayPlace.height});
    wall(tray, {trayPlace.width - rimThickness, 0, rimThickness, trayPlace.height});
    Object& bumpers = kit::holder(tray, "Bumpers", kit::inside(tray));
    // The two slots mirror each other: their middles are at 412 and 804, each 196 from the tray's
    // middle at 608.
    sunkenPost(bumpers, {400, 120, 24, 150});
    sunkenPost(bumpers, {792, 120, 24, 150});
    // The three pictures take turns: dots 0, 3, 6 and 9 get the berry, 1, 4, 7 and 10 the plum,
    // and the rest the star drop.
    for (std::size_t i = 0; i < dots.size(); ++i)
        edibleDot(tray, dots[i], treats[i % treats.size()]);
    auto& ball = menuBall(tray);

    // Hidden extras: a way to the sensor diagnostics for the developer, and an egg for one user.
    Object& gallery = kit::button(screen, "MainScreenDiagnostics", kit::open(core::ScenesStrings::SensorCheckup),
                                  {1000, 24, 248, theme::touch})
                          .object();
    gallery.setActive(false);
    screen.add<games::HiddenObjectDeveloper>().hidden = gallery;

    auto& egg = screen.add<games::EasterClick>();
    egg.ball = ball;
    egg.sound = "ui/tick";
    // The holder contains nothing but the two posts, so its children are exactly what the hidden
    // game needs. Anything else added to it would be handed over as well.
    for (Object* bumper : bumpers.children())
        egg.colliders.emplace_back(*bumper);
    auto& eggButton = kit::iconButton(screen, "EasterEgg", "egg", engine::bind(egg, &games::EasterClick::addClick),
                                      {32, 24, theme::touch, theme::touch});
    // A second handler beside addClick, so one press on the egg calls both.
    eggButton.clicked.add(engine::bind(egg, &games::EasterClick::EasterTrySetBallActive));
    eggButton.object().setActive(false);
    egg.easterGO = eggButton.object();
    // An unseen button exactly over the title, with the same place as its text: pressing the title
    // calls play.
    kit::makeButton(kit::holder(screen, "EasterPlay", {340, 48, 600, 120}),
                    engine::bind(egg, &games::EasterClick::play));
}

void addToyScenes(engine::Scenes& catalogue) {
    catalogue.add("Practice", buildPractice);
    // Registered under the constant of the hidden game's class, so both use one name.
    catalogue.add(games::EasterClick::playground, buildPlayground);
    catalogue.add("MainScreen", buildMainScreen);
}

} // namespace scenes
