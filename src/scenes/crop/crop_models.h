#pragma once

#include "engine/graphics/mesh.h"

/// The farm's low-poly models, each made once and shared by all its copies.
namespace scenes::crop::models {

const engine::SharedMesh& wheat();
const engine::SharedMesh& corn();
const engine::SharedMesh& stubble();     ///< What a reaped crop leaves.
const engine::SharedMesh& groundStrip(); ///< One lane's furrowed soil, 8 long.
const engine::SharedMesh& meadow();      ///< A grass row, 70 long, with the path, fences and bushes.
const engine::SharedMesh& hills();       ///< The far side of the valley, which does not move.
const engine::SharedMesh& barn();
const engine::SharedMesh& sheep();
const engine::SharedMesh& lyingSheep();

const engine::SharedMesh& rock();
const engine::SharedMesh& mossyRock();
const engine::SharedMesh& longRock();
const engine::SharedMesh& wagon();
const engine::SharedMesh& combo(); ///< A fallen trunk with a stump and stones.
const engine::SharedMesh& manyRocks();

const engine::SharedMesh& board();
const engine::SharedMesh& boardWithFeet();
const engine::SharedMesh& sickle(); ///< Its blade reaches out along +x.

} // namespace scenes::crop::models
