/*
 * Turns the colliders now in the scene into outlines in world units and measures how far a point
 * lies from one of them. obstacleOutlines filters the colliders, converts each shape it knows, and
 * for a running circle adds further outlines at forecast places. The forecast steps copies of the
 * circle's speed, index and direction, so asking for outlines leaves the game as it was.
 * distanceTo depends on the corner order that worldPoints settles.
 */
#include "journeys/golf_outlines.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/scene.h"
#include "engine/services/time.h"
#include "games/golf/obstacles.h"

#include <algorithm>
#include <limits>

namespace testing_support {
namespace {

using engine::Vec2;
using games::golf::GolfTags;

/// The ball's radius and room to spare: more round what stuns it, and most round what sends it back.
constexpr float solidReach = 0.25f + 0.04f, stunReach = 0.25f + 0.06f, resetReach = 0.25f + 0.25f;
constexpr int looksAhead = 80; ///< At a moving circle's places, a twentieth of a second apart.

// Objects with these tags give no outline even when their collider is solid, because this is asked
// before the trigger flag is looked at.
bool passable(const engine::Object& object) {
    const std::string& tag = object.tag;
    return tag == GolfTags::player || tag == GolfTags::finish || tag == GolfTags::rhombus;
}

// A trigger gives an outline only if it is one of these; other triggers are dropped.
bool hazard(const engine::Object& object) {
    return object.tag == GolfTags::circle || object.tag == GolfTags::triangle;
}

struct Place {
    Vec2 at;
    float when;
};

/// Where a moving circle will be over the next seconds, by its own rules, so that the ball can slip by it.
std::vector<Place> comingPlaces(const games::golf::Circle& circle) {
    // The loop steps 240 frames and keeps one in three, which fills the 80 places.
    constexpr int framesApart = 3;
    std::vector<Place> places;
    Vec2 at = circle.object().position();
    Vec2 speed{circle.speedX, circle.speedY};
    int index = circle.indexGoto;
    bool up = circle.isGoTOUp;
    const int last = static_cast<int>(circle.points.size()) - 1;
    for (int frame = 1; frame <= framesApart * looksAhead; ++frame) {
        if (circle.isGoTO) {
            // The direction turns at either end of the list and otherwise stays. With last = 3,
            // index 3 goes down to 2 and index 0 goes up to 1; with a single point the clamp holds
            // index 0.
            up = index >= last ? false : index <= 0 ? true : up;
            index = std::clamp(index + (up ? 1 : -1), 0, last);
            at = circle.points[static_cast<std::size_t>(index)];
        } else {
            for (const int axis : {0, 1}) {
                if (!(axis == 0 ? circle.isRunX : circle.isRunY))
                    continue;
                // The far point may lie on either side of the start, so the limits are sorted
                // first.
                const float low = std::min(circle.startPoint[axis], circle.farPoint[axis]);
                const float high = std::max(circle.startPoint[axis], circle.farPoint[axis]);
                // Speed is distance per frame. The sign is tested along with the place, so a
                // circle beyond its limit that already heads back is not turned again: with high =
                // 5, at 5.1 and speed 0.2, it turns and lands on 4.9.
                if ((speed[axis] >= 0 && at[axis] >= high) || (speed[axis] < 0 && at[axis] <= low))
                    speed[axis] = -speed[axis];
                at[axis] += speed[axis];
            }
        }
        if (frame % framesApart == 0)
            places.push_back({at, static_cast<float>(frame) / engine::Time::framesPerSecond});
    }
    return places;
}

std::vector<Vec2> worldPoints(const engine::Object& object, Vec2 offset, const std::vector<Vec2>& points) {
    std::vector<Vec2> world;
    world.reserve(points.size());

    for (const Vec2& point : points)
        world.emplace_back(object.toWorld({point + offset, 0}));
    // Counter-clockwise, so that the inside lies to the left of every edge.
    float area = 0;
    // The shoelace sum gives twice the signed area, and just its sign matters. The square (0,0),
    // (1,0), (1,1), (0,1) sums to 2; listed the other way round, or mirrored by a negative scale,
    // it sums to -2 and is reversed.
    for (std::size_t i = 0; i < world.size(); ++i) {
        const Vec2 a = world[i], b = world[(i + 1) % world.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0)
        std::ranges::reverse(world);
    return world;
}

} // namespace

std::vector<Outline> obstacleOutlines() {
    std::vector<Outline> outlines;
    for (const engine::Collider2D* collider : engine::findAll<engine::Collider2D>()) {
        const engine::Object& object = collider->object();
        if (!collider->live() || passable(object) || (collider->isTrigger && !hazard(object)))
            continue;
        // The circle tag is asked first because hazard() accepts it too; asked second, circles
        // would get the smaller stunReach.
        Outline outline{.reach = object.tag == GolfTags::circle ? resetReach : hazard(object) ? stunReach : solidReach};
        if (const auto* circle = std::get_if<engine::shapes::Circle>(&collider->shape)) {
            const engine::Vec3 scale = object.worldScale();
            outline.centre = Vec2(object.toWorld({collider->offset, 0}));
            // The larger scale keeps the outline round and covers the whole shape: radius 0.5 at
            // scale (2, -3) becomes 1.5.
            outline.radius = circle->radius * std::max(std::abs(scale.x), std::abs(scale.y));
        } else if (const auto* box = std::get_if<engine::shapes::Rectangle>(&collider->shape)) {
            const Vec2 half = box->size / 2.0f;
            outline.corners =
                worldPoints(object, collider->offset, {{-half.x, -half.y}, {half.x, -half.y}, half, {-half.x, half.y}});
        } else if (const auto* polygon = std::get_if<engine::shapes::Polygon>(&collider->shape)) {
            outline.corners = worldPoints(object, collider->offset, polygon->points);
        } else {
            continue;
        }
        // A present time of 0 marks a running circle's place now, while things that stand still
        // leave it empty. The later places are copies, so they share its radius and reach.
        if (const auto* moving = object.get<games::golf::Circle>(); moving && moving->isRun) {
            outline.when = 0;
            for (const Place& ahead : comingPlaces(*moving)) {
                Outline later = outline;
                later.centre = ahead.at;
                later.when = ahead.when;
                later.samples = looksAhead;
                outlines.push_back(later);
            }
        }
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

// Without corners the outline is taken for a circle, and a point within it gives a negative
// distance.
float Outline::distanceTo(Vec2 point) const {
    if (corners.empty())
        return glm::length(point - centre) - radius;
    bool inside = true;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        const Vec2 edge = b - a;
        // The clamp holds the nearest point on the edge itself. For the edge (0,0) to (4,0) and
        // the point (6,3) the share is 24/16, cut to 1, so the distance is taken from the corner
        // (4,0).
        const float share = std::clamp(glm::dot(point - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(point - (a + edge * share)));
        // This is positive to the left of the edge. In a convex, counter-clockwise outline a point
        // left of every edge is inside, and one on an edge counts as inside too.
        const float side = edge.x * (point.y - a.y) - edge.y * (point.x - a.x);
        inside = inside && side >= 0;
    }
    return inside ? 0 : nearest;
}

} // namespace testing_support
