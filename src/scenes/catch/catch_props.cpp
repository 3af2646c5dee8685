/*
 * Makes the things that fall in the catching game, their particle bursts and the chick that
 * catches them. The falling things are templates: a picture on a child object, then `faller` for
 * the tag, the trigger and the body, then an animator that moves only the picture. The chick is
 * built straight into the scene by `character`, which draws its parts, animates them and connects
 * the player control to the body and the animator. That control and the animator share flags and
 * triggers by name, so a name has to change on both sides.
 */
#include "scenes/catch/catch_props.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/scene.h"
#include "engine/services/random.h"
#include "games/catch/catch_items.h"
#include "games/catch/egg_player_control.h"

namespace scenes::catching {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
namespace poses = engine::poses;

// The picture is 2 * 0.4 + 0.1 = 0.9 wide, so it reaches 0.05 past the collider on each side.
constexpr float coinRadius = 0.4f;
constexpr float weightGravity = 0.18f, magnetGravity = 0.1f;
// The body's middle is this far above the ground. With a collider 1.5 high, its lower edge stays
// 0.1 clear of the ground.
constexpr float standingHeight = 0.85f;
// The items are drawn behind the chick, whose parts take the orders from 5, for the shadow, to 8.
constexpr int itemOrder = 4, characterOrder = 6;

Object& sprite(Object& parent, std::string name, std::string picture, Vec2 size, Vec3 at = {}, int order = 0) {
    Object& made = parent.createChild(std::move(name), at);
    made.add<engine::Sprite>(std::move(picture), size, order);
    return made;
}

/// Something that falls into the picture; it leaves once far below.
engine::Body2D& faller(Object& thing, const std::string& tag, engine::Shape2D shape) {
    // The delayed destroy clears away whatever nothing else has removed by then, so missed things
    // don't pile up. The collider is a trigger, so falling things don't push the chick. The body
    // is returned for the caller to set its gravity; the coin leaves that as it is.
    constexpr float lifetime = 40;
    thing.tag = tag;
    thing.add<engine::Collider2D>(std::move(shape)).isTrigger = true;
    auto& body = thing.add<engine::Body2D>();
    body.freezeRotation = true;
    thing.destroy(lifetime);
    return body;
}

engine::Template coin(std::string picture) {
    return {"Coin", [picture = std::move(picture)](Object& made) {
                // The picture is a child, so that narrowing it to look like a turn leaves the
                // collider's circle as it is.
                Object& face = sprite(made, "Face", picture, Vec2(2 * coinRadius + 0.1f), {}, itemOrder);
                faller(made, "PickUp", engine::shapes::Circle{coinRadius});
                made.add<games::catcher::Coin>();
                // Turns on its way down, as a thrown coin does.
                constexpr float turnSeconds = 1.1f;
                static engine::Random phases(1); // Of its own, so that looks never change what falls.
                auto& turning = made.add<engine::Animator>();
                turning.addState(
                    {.name = "turn",
                     .length = turnSeconds,
                     .loop = true,
                     .pose = poses::of(face, poses::scale({{0, Vec3(1)}, {0.5f, {0.35f, 1, 1}}, {1, Vec3(1)}},
                                                          engine::Easing::InOut))});
                // Starts at a random point of the turn, so that coins which fall together don't
                // turn in step.
                turning.play("turn", phases.unit());
            }};
}

// Sends out `count` particles within 0.2 seconds, which then fall slowly. Callers may change the
// emitter afterwards, as the sparkles and the weight do.
void addBurst(Object& made, std::vector<engine::Color> palette, int count) {
    auto& burst = made.add<engine::ParticleEmitter>();
    burst.burst = count;
    burst.duration = 0.2f;
    burst.speed = {1.5f, 3.5f};
    burst.size = {0.12f, 0.3f};
    burst.lifetime = {0.4f, 0.9f};
    burst.gravity = {0, -3, 0};
    burst.palette = std::move(palette);
}

/// Shows the magnet on the character's head while the magnet works.
class ShowWhileFlag : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<Object> shown;

    // Sits on the player and not on the cap, so that hiding the cap can't stop the updates that
    // show it again.
    void onUpdate() override {
        if (animator && shown)
            shown->setActive(animator->flag("magnet"));
    }
};

} // namespace

// The three differ in their picture alone; the tag, the collider and the turning are the same.
std::vector<engine::Template> coins() {
    return {coin("catch/coin_gold"), coin("catch/coin_gem"), coin("catch/coin_star")};
}

engine::Template weight() {
    return {"Weight", [](Object& made) {
                Object& face = sprite(made, "Face", "catch/weight", {1.1f, 1.1f}, {}, itemOrder);
                faller(made, "Damager", engine::shapes::Rectangle{{0.9f, 0.8f}}).gravityScale = weightGravity;
                auto& weight = made.add<games::catcher::Weight>();
                // A burst of 0 that doesn't play on start: the emitter is only made ready here,
                // and the "blast" state sends out the particles.
                addBurst(made, {engine::Color::hex(0x8C7A6B), engine::Color::hex(0xC9B8A6)}, 0);
                made.get<engine::ParticleEmitter>()->playOnStart = false;

                auto& animator = made.add<engine::Animator>();
                animator.addState(
                    {.name = "fall",
                     .loop = true,
                     .pose = poses::of(face, poses::rotation({{0, {0, 0, -6}}, {0.5f, {0, 0, 6}}, {1, {0, 0, -6}}}))});
                constexpr float burstSeconds = 0.35f;
                // Entering the state throws 14 particles while the picture is squashed flat, and
                // `destruct` is called when the squash ends. The length and the event share one
                // constant, so they can't drift apart. The handle is checked because the state
                // keeps it for later, when the object may be gone.
                animator.addState({.name = "blast",
                                   .length = burstSeconds,
                                   .pose = poses::of(face, poses::scale({{0, Vec3(1)}, {1, Vec3(1.6f, 0.2f, 1)}})),
                                   .events = {{burstSeconds, engine::bind(weight, &games::catcher::Weight::destruct)}},
                                   .onEnter = [handle = engine::Handle(made)] {
                                       if (handle)
                                           handle->require<engine::ParticleEmitter>().emit(14);
                                   }});
                animator.onTrigger("blast", engine::Animator::anyState, "blast");
            }};
}

engine::Template magnet() {
    return {"Magnet", [](Object& made) {
                Object& face = sprite(made, "Face", "catch/magnet", {1.1f, 1.1f}, {}, itemOrder);
                // Falls with less gravity than the weight, 0.1 against 0.18, which gives the
                // player more time to reach it.
                faller(made, "Hat", engine::shapes::Circle{0.5f}).gravityScale = magnetGravity;
                made.add<engine::Animator>().addState(
                    {.name = "sway",
                     .length = 1.2f,
                     .loop = true,
                     .pose = poses::of(face, poses::rotation({{0, {0, 0, -14}}, {0.5f, {0, 0, 14}}, {1, {0, 0, -14}}},
                                                             engine::Easing::InOut))});
            }};
}

engine::Template sparkles() {
    return {"Sparkles", [](Object& made) {
                addBurst(made,
                         {engine::Color::hex(0xFBBF24), engine::Color::hex(0xFFF3C4), engine::Color::hex(0x2DD4BF)},
                         18);
                // Replaces the downward pull that `addBurst` sets, so the sparkles rise.
                made.get<engine::ParticleEmitter>()->gravity = {0, 1, 0};
            }};
}

engine::Template dust() {
    return {"Dust", [](Object& made) {
                addBurst(made, {engine::Color::hex(0xD9C9A3), engine::Color::hex(0xF3ECD9)}, 10);
            }};
}

namespace {

/// The parts of the chick that move or come and go on their own.
struct ChickParts {
    // References to objects that the player's object holds as descendants; use them while the
    // chick is being built and keep handles for later.
    Object& figure;
    Object& wing;
    Object& mouth; ///< The open beak, while it eats.
    Object& stars; ///< While it is dizzy from a weight.
    Object& cap;   ///< While the magnet works.
};

// The shadow hangs on the player and the rest on the figure, so the shadow stays on the ground
// while the figure hops.
ChickParts drawChick(Object& player) {
    sprite(player, "Shadow", "catch/shadow", {1.8f, 0.4f}, {0, -0.82f, 0}, characterOrder - 1);
    Object& figure = player.createChild("Figure");
    sprite(figure, "Body", "catch/chick", {1.9f, 1.9f}, {0, 0.05f, 0}, characterOrder);
    Object& wing = sprite(figure, "Wing", "catch/chick_wing", {0.8f, 0.8f}, {0.3f, -0.1f, 0}, characterOrder + 1);
    Object& mouth =
        sprite(figure, "MouthOpen", "catch/chick_beak", {0.7f, 0.6f}, {-0.78f, 0.2f, 0}, characterOrder + 2);
    Object& stars = sprite(figure, "Dizzy", "catch/dizzy", {1.4f, 0.6f}, {0, 1.05f, 0}, characterOrder + 2);
    Object& cap = sprite(figure, "MagnetCap", "catch/magnet", {0.8f, 0.8f}, {0.05f, 1.0f, 0}, characterOrder + 2);
    for (Object* hidden : {&mouth, &stars, &cap})
        hidden->setActive(false);
    // In the order of the struct's fields; four of them have the same type and look alike to the
    // compiler, so a swap would go unnoticed.
    return {figure, wing, mouth, stars, cap};
}

/// Idle, run, eat and hit, and the flags and triggers that the player control moves it between them with.
void animateChick(engine::Animator& animator, const ChickParts& chick) {
    // The states run these functions long after this one has returned, so they copy handles and
    // don't hold on to `chick`.
    const engine::Handle mouthShown(chick.mouth), starsShown(chick.stars);
    // Each state sets both the beak and the stars, so nothing is left over from the one before: a
    // hit in the middle of a bite closes the beak as it shows the stars.
    const auto look = [=](bool open, bool dizzy) {
        return [=] {
            mouthShown->setActive(open);
            starsShown->setActive(dizzy);
        };
    };
    animator.addState(
        {.name = "idle",
         .length = 1.4f,
         .loop = true,
         .pose = poses::together({poses::position({{0, {}}, {0.5f, {0, 0.06f, 0}}, {1, {}}}, engine::Easing::InOut),
                                  poses::of(chick.wing, poses::rotation({{0, {}}, {0.5f, {0, 0, 8}}, {1, {}}}))}),
         .onEnter = look(false, false)});
    // Two hops to one beat of the wing: in 0.36 seconds the figure is highest at 0.09 and 0.27,
    // and the wing at 0.18.
    animator.addState(
        {.name = "run",
         .length = 0.36f,
         .loop = true,
         .pose = poses::together(
             {poses::position({{0, {}}, {0.25f, {0, 0.16f, 0}}, {0.5f, {}}, {0.75f, {0, 0.16f, 0}}, {1, {}}}),
              poses::rotation({{0, {0, 0, 5}}, {0.5f, {0, 0, -5}}, {1, {0, 0, 5}}}),
              poses::of(chick.wing, poses::rotation({{0, {}}, {0.5f, {0, 0, 40}}, {1, {}}}))}),
         .onEnter = look(false, false)});
    // Goes to "idle" even when the chick was running; if "flap" is still set, the transition below
    // takes it back to "run".
    animator.addState({.name = "eat",
                       .length = 0.3f,
                       .pose = poses::scale({{0, Vec3(1)}, {0.4f, {1.12f, 0.9f, 1}}, {1, Vec3(1)}}),
                       .onEnter = look(true, false),
                       .next = "idle"});
    animator.addState({.name = "hit",
                       .length = 0.5f,
                       .loop = true,
                       .pose = poses::rotation({{0, {0, 0, -12}}, {0.5f, {0, 0, 12}}, {1, {0, 0, -12}}}),
                       .onEnter = look(false, true)});
    // A hit breaks into any state and holds until the flag is cleared. Eating is only reached from
    // "idle" and "run", so a dizzy chick has no way into it.
    animator.onFlag("hit", true, engine::Animator::anyState, "hit");
    animator.onFlag("hit", false, "hit", "idle");
    animator.onTrigger("eat", "idle", "eat");
    animator.onTrigger("eat", "run", "eat");
    animator.onFlag("flap", true, "idle", "run");
    animator.onFlag("flap", false, "run", "idle");
}

} // namespace

Object& character(engine::Scene& scene, float x) {
    Object& player = scene.create("Player", {x, groundTop + standingHeight, 0});
    player.tag = "Player";
    const ChickParts chick = drawChick(player);

    // Without gravity and with y frozen, physics can move the chick sideways only, and no solid
    // ground is needed under it.
    auto& body = player.add<engine::Body2D>();
    body.gravityScale = 0;
    body.freezeRotation = true;
    body.freezeY = true;
    // Solid, unlike the items' triggers, so the walls can stop the chick.
    player.add<engine::Collider2D>(engine::shapes::Rectangle{{1.8f, 1.5f}});

    // On the figure and not on the player: the poses set a local position around zero, which would
    // fight the steering if they moved the player itself.
    auto& animator = chick.figure.add<engine::Animator>();
    animateChick(animator, chick);

    auto& control = player.add<games::catcher::EggPlayerControl>();
    control.body = body;
    control.animator = animator;
    player.add<games::catcher::playerDifficulty>();
    auto& capLook = player.add<ShowWhileFlag>();
    capLook.animator = animator;
    capLook.shown = chick.cap;
    return player;
}

} // namespace scenes::catching
