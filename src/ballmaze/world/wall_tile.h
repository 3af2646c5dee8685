#pragma once

#include "ballmaze/world/map_object.h"
#include "engine/scene/template.h"

namespace Marblo {

namespace MapObjects {
/// A wall that joins up with the walls beside it: a straight piece, a corner, a T or a junction.
class WallTile : public MapObject {
public:
    enum class Piece { Single, Corner, TTurn, Junction };
    struct Shape {
        Piece piece;
        float rotation; ///< Degrees about the vertical axis.
    };

    engine::Template SingleTemplate, CornerTemplate, TTurnTemplate, JunctionTemplate;
    engine::Vec3 AdjustSpawn{0, 0.5f, 0};
    engine::Handle<engine::Object> SpawnedWall;

    /// The piece for the neighbours that are walls.
    static Shape ShapeFor(bool left, bool right, bool front, bool back);

    void onStart() override;
    void onDestroy() override;
    void ShapeWall();

private:
    WallTile* neighbour(int dx, int dz) const;
    void reshapeNeighbours();
};
} // namespace MapObjects
using MapObjects::WallTile;

} // namespace Marblo
