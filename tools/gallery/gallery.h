#pragma once

#include "engine/scene/scenes.h"
#include "scenes/kit/screens.h"

/// Scenes that show what the engine and the kit can do. Only the tools and the tests have them.
namespace gallery {

void addScenes(engine::Scenes& catalogue);

/// A page with the buttons that lead to the gallery's other scenes.
kit::Page page(engine::Scene& scene, std::string title);

void buildWidgets(engine::Scene& scene);
void buildFlatPhysics(engine::Scene& scene);
void buildLitWorld(engine::Scene& scene);
void buildPostures(engine::Scene& scene);
void buildThousandMeshes(engine::Scene& scene);

} // namespace gallery
