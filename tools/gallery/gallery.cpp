/*
 * One table of rooms drives both the registration of the gallery's scenes and the buttons on its
 * pages, so a new row there is enough to make a scene reachable.
 */
#include "gallery/gallery.h"

#include "scenes/catalogue.h"

namespace gallery {
namespace {

struct Room {
    const char* scene;
    const char* label;
    void (*build)(engine::Scene&);
};

constexpr Room rooms[]{
    {"Gallery", "Widgets", buildWidgets},
    {"Gallery2D", "2D", buildFlatPhysics},
    {"Gallery3D", "3D", buildLitWorld},
    {"GalleryMeshes", "Meshes", buildThousandMeshes},
    {"GalleryPostures", "Postures", buildPostures},
};

engine::Action goTo(std::string_view scene) {
    // The closure holds a view and not a copy of the name, so the characters must outlive the
    // action, as the literals in the table do.
    return [scene] { engine::scenes().load(scene); };
}

} // namespace

void addScenes(engine::Scenes& catalogue) {
    for (const Room& room : rooms)
        catalogue.add(room.scene, room.build);
}

kit::Page page(engine::Scene& scene, std::string title) {
    const kit::Page made = kit::page(scene, kit::literal(std::move(title)), goTo(scenes::firstScene));
    for (const Room& room : rooms)
        kit::button(made.actions, kit::literal(room.label), goTo(room.scene), {.width = 132});
    return made;
}

} // namespace gallery
