/*
 * Paints the figure's body as flat shapes, using the skeleton's joints and the view's projection.
 * `FigureBody::paint` goes through the cached image, and `draw` makes a short-lived `BodyDrawing`
 * that borrows the view and the painter. There is no depth test: what is painted later covers what
 * came before, so the order of the calls is what puts one limb in front of another.
 */
#include "training/figure/figure_view.h"

namespace training {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

/// A material in the light, and on the side that is turned away.
struct Tones {
    Color lit, shaded;
};
constexpr Tones skin{Color::hex(0xF0C29E), Color::hex(0xD6A27D)};
constexpr Tones shirt{Color::hex(0xF3F7FB), Color::hex(0xC9D6E6)};
constexpr Tones trousers{Color::hex(0x6C93CC), Color::hex(0x4C6FA3)};
constexpr Tones shoes{Color::hex(0xF3F7FB), Color::hex(0xC9D6E6)};
constexpr Color sleeve = Color::hex(0xDFE8F2);
constexpr Color hair = Color::hex(0x7A5643);
constexpr Color ink = Color::hex(0x3A2A26);

constexpr float headRadius = 11;
constexpr float behindTrunk = -5; ///< Centimetres: an arm whose shoulder lies farther back is drawn first.

/// Draws a skeleton's flesh and clothes, the far parts first. All sizes are centimetres.
class BodyDrawing {
public:
    // Keeps references only, so the view and the painter must outlive it. The scale is read once
    // and holds for the whole drawing.
    BodyDrawing(const FigureView& view, engine::Painter& painter)
        : view_(view), body_(view.skeleton()), painter_(painter), scale_(view.magnification()) {}

    void draw() {
        // A positive turn takes the body's right side away from the viewer: at 90 degrees a
        // point's nearness is -x, and the right shoulder has a positive x.
        const Side far = view_.stage().turn >= 0 ? rightSide : leftSide;
        const Side near = far == rightSide ? leftSide : rightSide;
        // For an upright trunk the far shoulder, 17 cm out, lies 17 * sin(turn) behind the chest,
        // so this becomes true at a turn of a little over 17 degrees. Below that both arms are
        // painted over the trunk.
        const bool sideOn = view_.nearness(body_.arms[far].shoulder - body_.chest) < behindTrunk;
        if (sideOn)
            arm(far, true);
        // The hips are joined by a band as wide as the thighs, which closes the gap between the
        // legs.
        limb(body_.legs[far].hip, 17, body_.legs[near].hip, 17, trousers.lit);
        leg(far, sideOn ? 0.8f : 0);
        leg(near, 0);
        // The neck comes before the trunk and the head, which cover its two ends.
        limb(body_.chest, 9, body_.head, 8, skin.shaded);
        trunk();
        head();
        if (!sideOn)
            arm(far, false);
        arm(near, false);
    }

private:
    // Widths come in centimetres and are scaled here, while `project` already returns scaled
    // points.
    void limb(Vec3 from, float fromWidth, Vec3 to, float toWidth, Color color) {
        const engine::LinePoint ends[]{{view_.project(from), fromWidth * scale_, color},
                                       {view_.project(to), toWidth * scale_, color}};
        painter_.drawTaperedLine(ends);
    }

    // Works upwards from the shoe, so that the shin covers the ankle and the thigh covers the top
    // of the shin. A `shade` of 0 is fully lit and 1 fully turned away; the trouser leg ends at
    // nine tenths of the shin and leaves the shoe visible.
    void leg(Side side, float shade) {
        const Skeleton::Leg& leg = body_.legs[side];
        const Color cloth = blend(trousers.lit, trousers.shaded, shade);
        const Color shoe = blend(shoes.lit, shoes.shaded, shade);
        limb(leg.heel, 8.5f, leg.toe, 7.5f, shoe);
        limb(leg.ankle, 8, leg.toe, 6, shoe);
        limb(leg.knee, 12.5f, engine::blend(leg.knee, leg.ankle, 0.9f), 9, cloth);
        limb(leg.hip, 17, leg.knee, 12.5f, cloth);
    }

    void arm(Side side, bool shaded) {
        const Skeleton::Arm& arm = body_.arms[side];
        const Color bare = shaded ? skin.shaded : skin.lit;
        const Vec3 wrist = engine::blend(arm.elbow, arm.hand, 0.85f);
        limb(arm.shoulder, 9, arm.elbow, 7.5f, bare);
        limb(arm.elbow, 7.5f, wrist, 5.5f, bare);
        limb(wrist, 6.5f, engine::blend(arm.elbow, arm.hand, 0.98f), 7.5f, bare);
        // The sleeve comes last, since it has to cover the bare upper arm. It is wider than the
        // arm and ends 42% of the way to the elbow.
        limb(arm.shoulder, 11.5f, engine::blend(arm.shoulder, arm.elbow, 0.42f), 10.5f, shaded ? shirt.shaded : sleeve);
    }

    /// A point of the trunk's outline. Its cross-section is an ellipse, so it looks narrower from the side.
    Vec2 trunkPoint(float height, Vec2 halfSize, float across) const {
        const float turn = engine::toRadians(view_.stage().turn);
        // Gives `halfSize.x` from the front and `halfSize.y` from the side. The section {18, 12}
        // is 18 cm to each side at a turn of 0, about 15.3 at 45 and 12 at 90.
        const float halfWidth = glm::length(halfSize * Vec2(std::cos(turn), std::sin(turn)));
        const Vec2 up = engine::direction(view_.project(body_.chest) - view_.project(body_.pelvis));
        // (up.y, -up.x) is the trunk's direction on screen turned a quarter to the right, so an
        // `across` of -1 is the left edge and 1 the right edge, even when the trunk leans.
        return view_.project(body_.pelvis + body_.up * height) + Vec2(up.y, -up.x) * (across * halfWidth * scale_);
    }

    void trunk() {
        struct Section {
            float height;
            Vec2 halfSize;
        };
        static constexpr Section sections[]{{4, {17, 11}},       {10, {15.8f, 10.5f}}, {18, {14.8f, 10}},
                                            {28, {15.8f, 11}},   {40, {18, 12}},       {48, {18, 10}},
                                            {52.5f, {15, 7.5f}}, {54.5f, {6.5f, 5}}};
        const auto strip = [&](float from, float to, Color color) {
            std::vector<Vec2> outline;
            for (const Section& section : sections) {
                // Putting one edge in at the front and the other at the back makes the outline run
                // down the `from` edge and up the `to` edge. Appending both would make it cross
                // itself.
                outline.insert(outline.begin(), trunkPoint(section.height, section.halfSize, from));
                outline.push_back(trunkPoint(section.height, section.halfSize, to));
            }
            painter_.fillPolygon(outline, color);
        };
        // With a positive turn the figure faces right, so its back, and the darker strip along it,
        // is on the left.
        const float back = view_.stage().turn > 0 ? -1 : 1;
        strip(-1, 1, shirt.lit);
        strip(0.62f * back, back, sleeve);
    }

    void head() {
        const Vec2 middle = view_.project(body_.head);
        const Vec3 across{body_.facing.z, 0, -body_.facing.x};
        // How far the face points sideways on screen: 0 towards the viewer, 1 fully right, -1
        // fully left. The hair moves against it and the features with it. In full profile the nose
        // reaches 10.6 + 1.7 = 12.3 cm, just past the face's edge at 2 + 9.7 = 11.7.
        const float looking = (view_.project(body_.head + body_.facing).x - middle.x) / scale_;
        const auto spot = [&](Vec2 offset, float radius, Color color) {
            painter_.fillCircle(middle + offset * scale_, radius * scale_, color);
        };
        spot({-looking, 1.6f}, headRadius + 0.4f, hair);
        spot({looking * 2, -1.8f}, headRadius - 1.3f, skin.lit);
        spot({looking * 10.6f, -2.6f}, 1.7f, skin.lit);
        for (const Side side : bothSides) {
            const Vec3 eye = body_.facing * 8.5f + across * (outward(side) * 3.8f);
            // An eye on the far side of the head is left out. With the face at 90 degrees the
            // right eye has a nearness of -3.8 and the left one 3.8, so only the left is painted.
            if (view_.nearness(eye) > 0)
                spot({(view_.project(body_.head + eye).x - middle.x) / scale_, -0.6f}, 1.05f, ink);
        }
        painter_.drawArc(middle + Vec2(looking * 6.5f, -3.4f) * scale_, 4 * scale_, 0.8f * scale_, 140, 80, ink);
    }

    const FigureView& view_;
    const Skeleton& body_;
    engine::Painter& painter_;
    float scale_;
};

} // namespace

void FigureBody::paint(engine::Painter& painter) const {
    paintCached(painter, [this](engine::Painter& onto) { draw(onto); });
}

void FigureBody::draw(engine::Painter& painter) const {
    BodyDrawing(view(), painter).draw();
}

} // namespace training
