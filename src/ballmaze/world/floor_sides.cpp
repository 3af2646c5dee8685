/*
 * Looks at the four neighbouring cells in world directions, turns each open direction into the
 * slab's own axes, and asks `slabFor` for the mesh with just those sides.
 */
#include "ballmaze/world/floor_sides.h"

#include "engine/graphics/mesh_view.h"
#include "engine/scene/object.h"

#include <array>
#include <cmath>

namespace Marblo {

void FloorSides::hideSidesAgainst(const std::function<const FloorSides*(int x, int z)>& slabAt) {
    auto* view = object().get<engine::MeshView>();
    if (!view || !slabFor)
        return;
    const engine::Vec3 at = object().position();
    const engine::Quat back = engine::inverse(object().rotation());
    // Rounds, since a truncated 2.9999 would name cell 2 instead of 3.
    const int x = static_cast<int>(std::lround(at.x)), z = static_cast<int>(std::lround(at.z));
    int shown = 0;
    for (const engine::Vec3& way : std::array<engine::Vec3, 4>{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}}) {
        if (slabAt(x + static_cast<int>(way.x), z + static_cast<int>(way.z)))
            continue;
        const engine::Vec3 own = back * way; // The tile may be turned.
        // The larger component decides, as turning back leaves small remainders. An unturned slab
        // with a neighbour only at +x gets 2 + 4 + 8 = 14.
        shown |= std::abs(own.x) > std::abs(own.z) ? (own.x > 0 ? PlusX : MinusX) : (own.z > 0 ? PlusZ : MinusZ);
    }
    view->mesh = slabFor(shown);
}

} // namespace Marblo
