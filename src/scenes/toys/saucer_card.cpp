#include "scenes/toys/saucer_card.h"

#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "engine/math/rotation.h"
#include "games/toys/tilt_ufo.h"

#include <array>
#include <cmath>
#include <numbers>

namespace scenes {
namespace {

using engine::Color;
using engine::Model;
using engine::Vec2;
using engine::Vec3;
namespace theme = kit::theme;

constexpr float saucerWidth = 280;   ///< Points across the rim.
constexpr float shadowDrop = 84;     ///< Points from the stage's middle down to the top of the saucer's shadow.
constexpr float viewPitch = -18;     ///< Degrees the saucer leans towards the viewer, so that its top shows.
constexpr float backdropDepth = 400; ///< Points behind the saucer, out of reach of its rim at any tilt.
constexpr int cornerSteps = 6;

/// A rounded rectangle around the origin, counter-clockwise.
std::vector<Vec2> roundedOutline(Vec2 size, float radius) {
    const Vec2 inner = size / 2.0f - Vec2(radius);
    const std::array<Vec2, 4> corners{Vec2{inner.x, inner.y}, Vec2{-inner.x, inner.y}, Vec2{-inner.x, -inner.y},
                                      Vec2{inner.x, -inner.y}};
    std::vector<Vec2> outline;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        for (int step = 0; step <= cornerSteps; ++step) {
            const float angle =
                std::numbers::pi_v<float> / 2 * (static_cast<float>(corner) + static_cast<float>(step) / cornerSteps);
            outline.push_back(corners[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return outline;
}

/// The card's face, unlit so that it shows the theme's card colour exactly.
void backdrop(kit::Object& card, Vec2 size) {
    kit::Object& face = card.createChild("SaucerBackdrop");
    face.setLocalPosition({0, 0, backdropDepth});
    const engine::SharedMesh mesh = Model().extrude(roundedOutline(size, theme::cardRadius), 1, engine::colors::white);
    face.add<engine::MeshView>(mesh, engine::makeMaterial({.color = theme::card, .unlit = true}));
}

Model modelSaucer() {
    const Color hull = Color::hex(0x94A3B8), belly = Color::hex(0x475569), rim = Color::hex(0xE2E8F0);
    const Color glass = Color::hex(0x7DD3FC), lamp = Color::hex(0xFBBF24), pilot = Color::hex(0x2DD4BF);
    Model saucer;
    saucer.sides(18)
        .frustum(0.2f, 0.46f, 0.12f, belly, {0, -0.06f, 0})
        .cylinder(0.5f, 0.05f, rim, {0, 0.025f, 0})
        .frustum(0.48f, 0.26f, 0.1f, hull, {0, 0.1f, 0})
        .smooth()
        .sphere(0.2f, glass, {0, 0.17f, 0})
        .sphere(0.07f, pilot, {0, 0.2f, 0})
        .smooth(false)
        .sides(6)
        .rod({0, 0.36f, 0}, {0, 0.46f, 0}, 0.01f, rim)
        .sphere(0.025f, lamp, {0, 0.47f, 0});
    constexpr int lamps = 10;
    for (int i = 0; i < lamps; ++i) {
        const Vec3 at = engine::fromEuler({0, 360.0f / lamps * static_cast<float>(i), 0}) * Vec3{0, 0.025f, 0.5f};
        saucer.sphere(0.03f, lamp, {at});
    }
    return saucer;
}

} // namespace

engine::SharedMesh tiltSaucer() {
    static const engine::SharedMesh look = modelSaucer();
    return look;
}

kit::Object& saucerCard(kit::Object& parent, kit::Place place) {
    constexpr float stageTop = 64, captionHeight = 88;
    kit::Object& card = kit::holder(parent, "SaucerCard", place);
    backdrop(card, {place.width, place.height});
    kit::text(card, "ToySaucer", kit::type::label, {24, 16, place.width - 48, 40});
    const float stageHeight = place.height - stageTop - captionHeight;
    kit::Object& stage = kit::holder(card, "SaucerStage", {24, stageTop, place.width - 48, stageHeight});

    // A soft shadow below, which stays level while the saucer tips.
    const float shadowWidth = saucerWidth * 0.7f;
    kit::box(stage, Color::hex(0x050B14).withAlpha(0.45f),
             {(place.width - 48 - shadowWidth) / 2, stageHeight / 2 + shadowDrop, shadowWidth, 22}, 11);

    // The saucer turns itself a quarter about the upright; the stand adds another quarter the same way, which makes a
    // half turn in all, so that a tilt to the right dips the right-hand side on screen and a tilt forward the far
    // side. It also leans a little towards the viewer, so that the dome shows.
    kit::Object& stand = stage.createChild("SaucerStand");
    stand.setLocalPosition({});
    stand.setLocalRotation(engine::fromEuler({viewPitch, 0, 0}) * engine::fromEuler({0, -90, 0}));
    kit::Object& saucer = stand.createChild("Saucer");
    saucer.setLocalScale(Vec3(saucerWidth));
    saucer.add<engine::MeshView>(tiltSaucer());
    saucer.add<games::TiltUfo>();

    kit::text(card, "ToySaucerCaption", kit::type::note.top(),
              {24, place.height - captionHeight, place.width - 48, captionHeight - 16});
    return card;
}

} // namespace scenes
