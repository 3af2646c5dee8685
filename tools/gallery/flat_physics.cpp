/*
 * Builds a pegboard page for 2D physics. A timer on the table spawns balls and labels from build
 * functions, they fall among two tilted planks and two staggered rows of pegs, and a hit on a peg
 * throws sparks. What falls is destroyed after a fixed lifetime.
 */
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/trail.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/template.h"
#include "engine/services/random.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

using namespace engine;
namespace theme = kit::theme;

/// Throws sparks whenever something hits its object.
class Sparks : public Component {
public:
    // Needs an emitter on the same object; addPeg adds both.
    void onCollisionEnter(const Collision2D&) override { object().require<ParticleEmitter>().emit(6); }
};

class Dropper : public Component {
public:
    std::vector<Template> things;

    void onStart() override {
        // 12 seconds of life at one spawn every 0.4 seconds keeps about 30 things in the scene.
        constexpr float period = 0.4f, lifetime = 12;
        every(0, period, [this] {
            spawn(engine::random().pick(things), object(), {engine::random().between(-400, 400), 260, 0})
                .destroy(lifetime);
        });
    }
};

void buildBall(Object& ball) {
    constexpr float radius = 20;
    ball.add<Area>().setSize(Vec2(2 * radius));
    auto& trail = ball.add<Trail>();
    trail.width = radius;
    trail.color = theme::highlight.withAlpha(0.4f);
    auto& image = ball.add<Image>();
    image.color = theme::highlight;
    // A corner radius of half the 40-point side turns the square image into a disc that matches
    // the circle collider.
    image.cornerRadius = radius;
    ball.add<Collider2D>(shapes::Circle{radius}).bounciness = 0.6f;
    ball.add<Body2D>();
}

void buildLabel(Object& label) {
    const Vec2 size{110, 44};
    label.add<Area>().setSize(size);
    Object& face = kit::box(label, theme::series, kit::inside(label), 8).object();
    kit::text(face, kit::literal("Label"), kit::type::label.centred().in(theme::background), kit::inside(face));
    label.add<Collider2D>(shapes::Rectangle{size});
    label.add<Body2D>();
}

void addPlank(Object& parent, Place place, float degrees) {
    Object& plank = kit::box(parent, theme::line, place, place.height / 2).object();
    plank.setLocalAngle(degrees);
    plank.add<Collider2D>(shapes::Rectangle{{place.width, place.height}});
}

void addPeg(Object& parent, Vec2 corner) {
    constexpr float radius = 16;
    Object& peg = kit::box(parent, theme::accent, {corner.x, corner.y, 2 * radius, 2 * radius}, radius).object();
    peg.add<Collider2D>(shapes::Circle{radius});
    auto& sparks = peg.add<ParticleEmitter>();
    sparks.color = theme::accent;
    sparks.speed = {60, 140};
    sparks.size = {8, 16};
    peg.add<Sparks>();
}

} // namespace

void buildFlatPhysics(Scene& scene) {
    Object& body = page(scene, "2D physics").body;
    Object& table = kit::card(body, kit::inside(body));
    table.add<Clip>();
    addPlank(table, {40, 470, 580, 20}, -12);
    addPlank(table, {596, 470, 580, 20}, 12);
    // The second row is shifted by 86, half of the 172 between pegs, so its pegs stand over the
    // gaps of the first: 120, 292 and so on against 206, 378.
    for (int line = 0; line < 2; ++line)
        for (int i = 0; i < 6; ++i)
            addPeg(table, {120 + 172 * i + 86 * line, 140 + 130 * line});
    // The ball is listed twice to be picked twice as often as the label.
    table.add<Dropper>().things = {{"Ball", buildBall}, {"Ball", buildBall}, {"Label", buildLabel}};
}

} // namespace gallery
