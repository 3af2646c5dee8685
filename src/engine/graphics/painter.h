#pragma once

#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/services/text_style.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace engine {

/// The name of a picture that is always there: a white dot that fades towards its rim.
inline constexpr std::string_view softDot = "soft-dot";

/// Names one drawing for `Painter::drawCached`: whose it is, and what it shows.
struct DrawingKey {
    const void* owner = nullptr;
    /// Changes whenever what the owner draws changes; from `newDrawingVersion`, so that it never names two things.
    std::uint64_t version = 0;

    auto operator<=>(const DrawingKey&) const = default;
};

/// A version that no drawing has had before.
std::uint64_t newDrawingVersion();

/// The version of a drawing that follows from a value alone: a new one whenever the value differs from the last.
template <class Value>
class DrawingVersion {
public:
    std::uint64_t of(const Value& value) {
        if (!shown_ || !(*shown_ == value)) {
            shown_ = value;
            version_ = newDrawingVersion();
        }
        return version_;
    }

private:
    std::optional<Value> shown_;
    std::uint64_t version_ = 0;
};

struct LinePoint {
    Vec2 position;
    float width = 0;
    Color color;
};

/// Draws smooth-edged 2D shapes, later ones over earlier ones. Coordinates and widths are in the local units of the
/// transform in force, with y up.
class Painter {
public:
    struct State {
        Affine toScreen;
        Rect clip;  ///< Screen points.
        Color tint; ///< Multiplies every colour.
    };

    virtual ~Painter() = default;

    virtual const State& state() const = 0;
    virtual void setState(const State& state) = 0;

    /// A radius of half the shorter side or more gives a pill or a circle.
    virtual void fillBox(Rect box, float cornerRadius, Color color) = 0;
    /// The outline lies inside the box.
    virtual void strokeBox(Rect box, float cornerRadius, float width, Color color) = 0;
    /// A box shaded from `top` to `bottom`.
    virtual void fillGradient(Rect box, float cornerRadius, Color top, Color bottom) = 0;
    /// Stretches the picture (a name such as "icons/back", for data/art/icons/back.svg) over the box.
    virtual void drawPicture(std::string_view picture, Rect box, Color tint) = 0;
    /// Wraps at the box's width if asked to. The block hangs from the box's top, its lines aligned by the style.
    virtual void drawText(std::string_view text, const TextStyle& style, Rect box, bool wrap, Color color) = 0;
    /// With round ends and joints.
    virtual void drawLine(std::span<const Vec2> points, float width, Color color) = 0;
    /// A line whose width and colour change along the way.
    virtual void drawTaperedLine(std::span<const LinePoint> points) = 0;
    /// Any polygon that does not cross itself.
    virtual void fillPolygon(std::span<const Vec2> corners, Color color) = 0;
    /// A band with flat ends whose outer edge has that radius; as wide as the radius, it is a slice of a pie.
    /// Degrees, clockwise from the top.
    virtual void drawArc(Vec2 centre, float radius, float width, float from, float sweep, Color color) = 0;

    /// Paints what `paint` paints, all of it inside `box`. A painter may keep the result as an image and show that
    /// again instead for as long as the key, the box and where the box lies in pixels stay the same. For drawings of
    /// many shapes that seldom change.
    virtual void drawCached(DrawingKey /*key*/, Rect /*box*/, const std::function<void(Painter&)>& paint) {
        paint(*this);
    }

    void fillCircle(Vec2 centre, float radius, Color color) {
        fillBox(Rect::around(centre, Vec2(2 * radius)), radius, color);
    }
    void strokeCircle(Vec2 centre, float radius, float width, Color color) {
        strokeBox(Rect::around(centre, Vec2(2 * radius)), radius, width, color);
    }
    void drawLine(Vec2 from, Vec2 to, float width, Color color) {
        const Vec2 points[]{from, to};
        drawLine(points, width, color);
    }
};

} // namespace engine
