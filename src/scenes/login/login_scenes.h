/*
 * Declares the builders of the login scenes and their registration.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

void addLoginScenes(engine::Scenes& catalogue);

void buildLogin(engine::Scene& scene);
void buildUserDetails(engine::Scene& scene);

} // namespace scenes
