#include "scenes/catalogue.h"

#include "scenes/kit/kit.h"

namespace scenes {

void addAll(engine::Scenes& catalogue) {
    catalogue.add("Startup", [](engine::Scene& scene) { kit::page(scene, kit::literal("ViMo"), {}); });
}

} // namespace scenes
