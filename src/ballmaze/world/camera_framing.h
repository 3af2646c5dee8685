#pragma once

#include "engine/graphics/camera.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/math/rotation.h"

namespace Marblo {

/// Where a camera with this lens and turn must stand for the whole box to show inside that part of the screen (in
/// screen points from the bottom left), as near as it can. A level preview uses it to show the map beside its list.
engine::Vec3 framingPosition(const engine::View& lensAndTurn, const engine::Bounds& box, const engine::Rect& area);

} // namespace Marblo
