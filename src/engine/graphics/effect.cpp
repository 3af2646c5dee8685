/*
 * Paints effects that are not drawn among the meshes. An effect describes its shapes in world
 * units to a sink, which projects them through the view of the effect's object and passes them to
 * the painter in screen points.
 */
#include "engine/graphics/effect.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/display_list.h"

namespace engine {
namespace {

class PaintingSink final : public EffectSink {
public:
    PaintingSink(Painter& painter, const View& view) : painter_(painter), view_(view) {}

    void line(std::span<const Point> points) override {
        std::vector<LinePoint> onScreen;
        onScreen.reserve(points.size());
        for (const auto& [position, width, color] : points)
            if (const Vec3 seen = view_.worldToScreen(position); view_.withinDepth(seen.z))
                onScreen.push_back({seen, width * view_.magnification(seen.z), color});
        // The points are already on the screen, so the object's own transform must not apply
        // again.
        place({});
        painter_.drawTaperedLine(onScreen);
    }

    void picture(std::string_view picture, const Point& centre, float angle) override {
        const Vec3 seen = view_.worldToScreen(centre.position);
        if (!view_.withinDepth(seen.z))
            return;
        // Both axes have length 1: an angle of 90 gives right (0, 1) and up (-1, 0).
        const Vec2 right{std::cos(toRadians(angle)), std::sin(toRadians(angle))};
        place({right, {-right.y, right.x}, seen});
        painter_.drawPicture(picture, Rect::around({}, Vec2(centre.size * view_.magnification(seen.z))), centre.color);
    }

private:
    void place(const Affine& toScreen) { painter_.setState({toScreen, painter_.state().clip, painter_.state().tint}); }

    Painter& painter_;
    View view_;
};

} // namespace

bool Effect::amongMeshes() const {
    const Camera* camera = Camera::main();
    return camera && camera->lens.perspective && !object().getInParents<Canvas>();
}

Rect Effect::bounds() const {
    // Huge, so that clipping keeps the effect, yet finite: infinity times a zero in the transform
    // would be no number.
    constexpr float everywhere = 1e9f;
    return Rect::around({}, Vec2(everywhere));
}

void Effect::paint(Painter& painter) const {
    if (amongMeshes())
        return;
    PaintingSink sink(painter, viewOf(object()));
    describe(sink);
}

float Effect::unit() const {
    const Canvas* canvas = object().getInParents<Canvas>();
    // A mirrored canvas has a negative scale, but widths must stay positive. At scale 1/72, a
    // width of 72 is one world unit.
    return canvas ? std::abs(canvas->object().worldScale().y) : 1;
}

} // namespace engine
