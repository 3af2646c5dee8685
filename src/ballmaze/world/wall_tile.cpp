/*
 * Picks and places the wall model that fits the walls around a tile. ShapeWall asks neighbour
 * about the four sides, ShapeFor turns the answers into a piece and an angle, and a new model
 * replaces the old one. A wall that starts or is destroyed also has its neighbours reshape. They
 * run ShapeWall alone, so the update stops there and does not spread along the whole wall.
 */
#include "ballmaze/world/wall_tile.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/world/game_world.h"

#include <cmath>

namespace Marblo {

// At angle 0 the straight piece runs front to back, the corner joins back and left, and the T is
// closed towards the front. The other angles turn these pieces to fit the remaining cases.
WallTile::Shape WallTile::ShapeFor(bool left, bool right, bool front, bool back) {
    const int count = left + right + front + back;
    if (count == 4)
        return {Piece::Junction, 0};
    if (count == 3) {
        if (!right)
            return {Piece::TTurn, 90};
        if (!back)
            return {Piece::TTurn, 180};
        if (!left)
            return {Piece::TTurn, 270};
        return {Piece::TTurn, 0};
    }
    if (count == 2) {
        if (left && right)
            return {Piece::Single, 90};
        if (front && back)
            return {Piece::Single, 0};
        if (front && left)
            return {Piece::Corner, 90};
        if (front && right)
            return {Piece::Corner, 180};
        if (back && right)
            return {Piece::Corner, 270};
        return {Piece::Corner, 0};
    }
    // One neighbour or none is left here. Left and right get straight pieces half a turn apart, 90
    // and 270, and a wall with no neighbours shares 180 with one that has only a front neighbour.
    if (left)
        return {Piece::Single, 90};
    if (right)
        return {Piece::Single, 270};
    if (back)
        return {Piece::Single, 0};
    return {Piece::Single, 180};
}

WallTile* WallTile::neighbour(int dx, int dz) const {
    if (!CommonData::gameWorld)
        return nullptr;
    const engine::Vec3 at = object().position();
    // The fraction is cut off before the offset is added: x = 3.4 with dx = -1 looks up cell 2.
    const int x = static_cast<int>(std::trunc(at.x)) + dx;
    const int z = static_cast<int>(std::trunc(at.z)) + dz;
    engine::Object* tile = CommonData::gameWorld->ElementAtPosition(x, z);
    return tile ? tile->getInChildren<WallTile>(engine::Search::Everything) : nullptr;
}

void WallTile::ShapeWall() {
    const Shape shape = ShapeFor(neighbour(-1, 0), neighbour(1, 0), neighbour(0, 1), neighbour(0, -1));
    // The order must match the Piece enum, whose value is the index.
    const engine::Template* pieces[]{&SingleTemplate, &CornerTemplate, &TTurnTemplate, &JunctionTemplate};
    const engine::Template& chosen = *pieces[static_cast<int>(shape.piece)];
    if (SpawnedWall)
        SpawnedWall->destroy();
    // Cleared before the template check, so an empty template does not leave a handle to the
    // destroyed model.
    SpawnedWall = {};
    if (!chosen)
        return;
    engine::Object& piece = engine::spawn(chosen, object());
    piece.setPosition(object().position() + AdjustSpawn);
    piece.setRotation(engine::fromEuler({0, shape.rotation, 0}));
    SpawnedWall = piece;
}

void WallTile::reshapeNeighbours() {
    for (const auto& [dx, dz] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        if (WallTile* wall = neighbour(dx, dz); wall && wall != this && wall->live())
            wall->ShapeWall();
}

void WallTile::onStart() {
    ShapeWall();
    reshapeNeighbours();
}

void WallTile::onDestroy() {
    reshapeNeighbours();
}

} // namespace Marblo
