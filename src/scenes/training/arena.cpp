/*
 * Builds the board of the balance exercise: a dial, a target circle with its route, the ball, and
 * the plate that switches the alarm. `arena` hangs the first four under one scaled field, so their
 * sizes can all be given in field units. The dial goes to both the target ring and the boundary,
 * which makes its colour the one that the ring shows as well. The controller receives the ball's
 * body and the circle's object. `alarmButton` comes after `arena`, since it needs the boundary to
 * hand it an audio source.
 */
#include "scenes/training/arena.h"

#include "core/texts/text.h"
#include "engine/physics/collider_2d.h"
#include "scenes/kit/buttons.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;
namespace theme = kit::theme;

// In the field's units, of which the ball's range is 170.
constexpr float fieldRadius = 192;
constexpr float rimWidth = 4;
// At the end of its range the ball's edge reaches 170 + 15 = 185, which still clears the rim, 4
// wide at 192.
constexpr float ballRadius = 15;
constexpr float ballCore = 3; ///< What must stay in the circle: about the ball's middle.

/// The dial. Its `color` is that of its rim.
class Dial : public engine::Widget {
public:
    void paint(engine::Painter& painter) const override {
        const engine::Rect box = engine::Rect::around({}, Vec2(2 * fieldRadius));
        // The cache key holds the widget and the version of its colour, so anything else that
        // comes to change the picture has to enter the key too.
        painter.drawCached({this, version_.of(color)}, box, [this](engine::Painter& onto) {
            constexpr float lineWidth = 1.3f;
            onto.fillCircle({}, fieldRadius - 1, theme::card);
            for (const float share : {1 / 3.0f, 2 / 3.0f})
                onto.strokeCircle({}, fieldRadius * share, lineWidth, theme::control);
            // The cross ends at 192 - 2 * 4 = 184, short of the rim.
            for (const Vec2& end : {Vec2(fieldRadius - 2 * rimWidth, 0), Vec2(0, fieldRadius - 2 * rimWidth)})
                onto.drawLine(-end, end, lineWidth, theme::control);
            onto.strokeCircle({}, fieldRadius, rimWidth, color);
        });
    }

private:
    mutable engine::DrawingVersion<engine::Color> version_; ///< Only the rim's colour changes.
};

/// Keeps the width of its line whatever its scale, and loses its fill while it is large or the ball is outside.
class TargetRing : public engine::Widget {
public:
    engine::Handle<Dial> dial;

    void paint(engine::Painter& painter) const override {
        namespace sizes = training::circle_sizes;
        const float scale = object().localScale().x;
        // This is 0 at the full scale and 1 at the easy one. The fill's alpha is a fifth of it,
        // while the line is opaque from a quarter of the way on, as 4 * 0.25 = 1.
        const float shrunk = engine::shareOf(sizes::full, sizes::easy, scale);
        if (const float fill = training::PlayerBoundry::onTarget ? 0.2f * shrunk : 0; fill > 0)
            painter.fillCircle({}, sizes::radiusPerScale, dial->color.withAlpha(fill));
        // The object's scale stretches the stroke too, so the width is divided by it: at scale 2,
        // a line of 2 comes out as 4.
        painter.strokeCircle({}, sizes::radiusPerScale, rimWidth / scale,
                             dial->color.withAlpha(engine::clamp01(4 * shrunk)));
    }
};

class AlarmLabel : public engine::Component {
public:
    void onLayout() override {
        if (shown_ == training::SoundMuteBtn::state)
            return;
        shown_ = training::SoundMuteBtn::state;
        object().getInChildren<engine::Text>()->text = core::text(*shown_ ? "AlarmOn" : "AlarmOff");
    }

private:
    // Empty before the first layout. An empty optional equals neither true nor false, so the first
    // pass sets the words whatever the state is.
    std::optional<bool> shown_;
};

Object& centred(Object& parent, std::string name, float radius) {
    Object& object = kit::holder(parent, std::move(name));
    object.require<engine::Area>().pin({0.5f, 0.5f}, {}, Vec2(2 * radius));
    return object;
}

// The area, the ring and the collider share one base radius, and the object's scale turns it into
// the real size. Keep the three on the same constant, or the visible edge and the tested edge
// drift apart.
training::circleAnimation& addCircle(Object& field, Dial& dial) {
    auto& route = centred(field, "Route", fieldRadius).add<training::RouteLine>();
    Object& object = centred(field, "Circle", training::circle_sizes::radiusPerScale);
    object.tag = training::tags::circle;
    object.add<TargetRing>().dial = dial;
    object.add<engine::Collider2D>(engine::shapes::Circle{training::circle_sizes::radiusPerScale});
    auto& circle = object.add<training::circleAnimation>();
    circle.myLine = route;
    circle.traceRouteColor = engine::Color::hex(0x4A6C94);
    object.setLocalScale({circle.circleFullRad, circle.circleFullRad, 1});
    return circle;
}

engine::Body2D& addBall(Object& field) {
    constexpr float glow = 8;
    Object& ball = centred(field, "Ball", ballRadius);
    // Grown by 8 on each side, the box is 46 wide with corners of 23, which makes it a disc.
    kit::box(ball, theme::highlight.withAlpha(0.25f), kit::inside(ball, -glow), ballRadius + glow);
    kit::box(ball, theme::highlight, kit::inside(ball), ballRadius);
    // The trigger is far smaller than the visible ball, so the ball may overlap the circle's edge
    // without counting as outside.
    ball.add<engine::Collider2D>(engine::shapes::Circle{ballCore}).isTrigger = true;
    auto& body = ball.add<engine::Body2D>();
    body.setKinematic(true);
    body.smooth = false; // It must move with its sliding panel from frame to frame.
    return body;
}

} // namespace

Arena arena(Object& parent) {
    Object& field = centred(parent, "Field", fieldRadius);
    // In a parent 576 wide the scale is 576 / 384 = 1.5.
    field.setLocalScale(engine::Vec3(kit::inside(parent).width / (2 * fieldRadius)));
    auto& dial = field.add<Dial>();
    dial.color = theme::accent;
    auto& circle = addCircle(field, dial);
    auto& ball = addBall(field);

    // The boundary sits on the ball, next to the trigger collider and the body.
    auto& boundary = ball.object().add<training::PlayerBoundry>();
    boundary.Border = dial;
    boundary.inTargetColor = theme::accent;
    boundary.outOfTargetColor = theme::danger;

    field.tag = training::tags::ball;
    auto& controller = field.add<training::PlayerController>();
    controller.player = ball;
    controller.circleInside = circle.object();
    return {circle, controller, boundary};
}

training::SoundMuteBtn& alarmButton(Object& parent, training::PlayerBoundry& boundary, engine::Place place) {
    Object& plate = kit::plate(parent, "AlarmOff", place);
    // A fixed name, as the words on the plate change with the state.
    plate.name = "Alarm";
    auto& alarm = plate.add<engine::AudioSource>();
    alarm.clip = "ui/alarm";
    alarm.loop = true;
    boundary.audios = alarm;

    auto& button = plate.add<training::SoundMuteBtn>();
    button.boundary = boundary;
    kit::makeButton(plate, engine::bind(button, &training::SoundMuteBtn::click));
    plate.add<AlarmLabel>();
    // The state is static, so it is read afresh through a function and not stored with the plate.
    kit::showSelected(plate, [] { return training::SoundMuteBtn::state; });
    return button;
}

} // namespace scenes
