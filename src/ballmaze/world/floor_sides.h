#pragma once

#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

#include <functional>

namespace Marblo {

/// On a tile's floor slab, beside its mesh view: the slab's mesh by which of its four sides show. Before play merges
/// the map, each slab leaves out the sides that lie against a neighbour's slab, which nobody can see; on a big map
/// they are a third of what the floor costs to draw.
class FloorSides : public engine::Component {
public:
    /// Bits of the sides that show, in the slab's own axes.
    enum Side { PlusX = 1, MinusX = 2, PlusZ = 4, MinusZ = 8, All = 15 };

    std::function<engine::SharedMesh(int shownSides)> slabFor;

    /// Leaves out the sides against lasting slabs of the four neighbouring cells, found by `slabAt`.
    void hideSidesAgainst(const std::function<const FloorSides*(int x, int z)>& slabAt);
};

} // namespace Marblo
