/*
 * Walks the active and the kept scene, works out where each live graphic falls on the screen, and
 * sorts the result into painting order. A context of canvas, view, clip and tint travels down the
 * tree by copy, so what an object changes reaches its branch but not its siblings. Painting goes
 * through the same list, and viewOf repeats the walk's choice of view for a single object.
 */
#include "engine/graphics/display_list.h"

#include "engine/graphics/canvas.h"
#include "engine/scene/scenes.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace engine {
namespace {

/// What a screen-covering canvas looks like: as if the default 2D camera stood before it.
View viewOf(const Canvas* canvas) {
    if (!canvas || canvas->inWorld)
        return currentView();
    const Object& object = canvas->object();
    // This cancels the canvas's own scale, so that one local unit is one screen point. At scale
    // 1/72 the half height is 360 / 72 = 5.
    const float halfHeight = screenSize.y / 2 * object.worldScale().y;
    return {{.halfHeight = halfHeight}, object.position() + object.rotation() * View{}.position, object.rotation()};
}

struct Projection {
    Affine toScreen;
    float distance = 0;
};

/// Exact for a plane that faces the camera; any other keeps the scale it has at its origin.
Projection project(const Object& object, const View& view) {
    const Mat4& world = object.worldMatrix();
    const Vec3 origin = view.worldToScreen(world[3]);
    // Depth 0 has no usable magnification. The zero scale makes the determinant 0, and addGraphics
    // then leaves the object out.
    const float scale = origin.z == 0 ? 0 : view.magnification(origin.z);
    const Quat toView = inverse(view.rotation);
    return {{Vec2(toView * Vec3(world[0])) * scale, Vec2(toView * Vec3(world[1])) * scale, origin}, origin.z};
}

Graphic* liveGraphic(const Object& object, std::size_t index) {
    Graphic* graphic = object.component(index).asGraphic();
    return graphic && graphic->live() ? graphic : nullptr;
}

class Collector {
public:
    std::vector<Displayed> collect() {
        for (Scene* scene : {&scenes().active(), &scenes().kept()})
            visit(scene->root(), {nullptr, currentView(), {screenRect}});
        // Must be stable: equal ranks keep the order of the walk, with the kept scene over the
        // active one.
        std::ranges::stable_sort(entries_, {}, &Entry::rank);
        std::vector<Displayed> list;
        list.reserve(entries_.size());
        for (const Entry& entry : entries_)
            list.push_back(entry.displayed);
        return list;
    }

private:
    struct Context {
        const Canvas* canvas;
        View view;
        Inherited inherited;
    };
    struct Entry {
        std::tuple<bool, int, float> rank;
        Displayed displayed;
    };

    void visit(const Object& object, const Context& context) {
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            // One live graphic is enough, as addGraphics takes in all of the object's graphics at
            // once; going on would list them twice.
            if (liveGraphic(object, i)) {
                Context own = context;
                if (addGraphics(object, own))
                    visitChildren(object, own);
                return;
            }
        }
        visitChildren(object, context);
    }

    void visitChildren(const Object& object, const Context& context) {
        for (std::size_t i = 0; i < object.childCount(); ++i)
            if (const Object& child = object.child(i); child.activeSelf())
                visit(child, context);
    }

    /// Returns whether anything below the object can show.
    bool addGraphics(const Object& object, Context& context) {
        if (const auto* canvas = object.get<Canvas>()) {
            if (!canvas->live())
                return false;
            // Only the outermost canvas chooses the view. This must read the context's canvas
            // before the next line replaces it.
            context.view = context.canvas ? context.view : viewOf(canvas);
            context.canvas = canvas;
            context.inherited.clip = screenRect;
            context.inherited.clipped = false;
        }
        const auto [toScreen, distance] = project(object, context.view);
        // On a canvas the whole branch is dropped here. In the world a child may stand at another
        // depth, so the walk goes on below.
        if (!context.view.withinDepth(distance) || toScreen.determinant() == 0)
            return !context.canvas;

        // A pass of its own, so that a clip or tint also holds for graphics that come earlier
        // among the object's components.
        for (std::size_t i = 0; i < object.componentCount(); ++i)
            if (const Graphic* graphic = liveGraphic(object, i))
                graphic->handDown(context.inherited, toScreen);

        bool onScreen = false;
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            Graphic* graphic = liveGraphic(object, i);
            if (!graphic || !toScreen(graphic->bounds()).touches(context.inherited.clip))
                continue;
            onScreen = true;
            // False sorts before true, which puts the world under every canvas. The distance is
            // negated so that 20 units away (-20) comes before 5 (-5). Canvas graphics share one
            // rank per order and so stay in tree order.
            const auto rank = context.canvas ? std::tuple(true, context.canvas->order, 0.0f)
                                             : std::tuple(false, graphic->order, -distance);
            entries_.push_back({rank, {graphic, toScreen, context.inherited}});
        }
        // Children may lie outside their parent, so a branch is skipped only when something clips
        // it and none of the object's graphics touch the clip.
        return onScreen || !context.inherited.clipped;
    }

    std::vector<Entry> entries_;
};

} // namespace

bool Displayed::covers(Vec2 screenPoint) const {
    // The point is taken back into local units, which keeps the test exact for a turned graphic.
    return inherited.clip.contains(screenPoint) && graphic->bounds().contains(toScreen.inverse()(screenPoint));
}

std::vector<Displayed> displayList() {
    return Collector().collect();
}

void paintGraphics(Painter& painter) {
    for (const auto& [graphic, toScreen, inherited] : displayList()) {
        // Invisible graphics stay in the list and are only left unpainted.
        if (inherited.tint.a <= 0)
            continue;
        painter.setState({toScreen, inherited.clip, inherited.tint});
        graphic->paint(painter);
    }
}

View viewOf(const Object& object) {
    // Overwritten on the way up, so the canvas nearest the root wins.
    const Canvas* outermost = nullptr;
    for (const Object* above = &object; above; above = above->parent())
        if (const auto* canvas = above->get<Canvas>())
            outermost = canvas;
    return viewOf(outermost);
}

Affine screenTransform(const Object& object) {
    return project(object, viewOf(object)).toScreen;
}

} // namespace engine
