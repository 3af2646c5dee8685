/*
 * Declares the builder of the screen where a protocol is chosen and started.
 */
#pragma once

#include "engine/scene/scene.h"

namespace scenes {

void buildProtocols(engine::Scene& scene);

} // namespace scenes
