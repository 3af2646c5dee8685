/*
 * Gathers what is to be drawn in depth by walking the kept scene's tree, then the active one's,
 * and sorting live components by type. The view is filled in before the walk, because the tests on
 * effects and meshes read it.
 */
#include "engine/graphics/world_list.h"

#include "engine/scene/scenes.h"

namespace engine {
namespace {

void add(Component& component, WorldList& list) {
    if (const Graphic* graphic = component.asGraphic()) {
        const auto* effect = list.view.lens.perspective ? dynamic_cast<const Effect*>(graphic) : nullptr;
        if (effect && effect->amongMeshes())
            list.effects.push_back(effect);
    } else if (const auto* mesh = dynamic_cast<const MeshView*>(&component)) {
        if (mesh->visibleIn(list.view))
            list.meshes.push_back(mesh);
    } else if (const auto* environment = dynamic_cast<const Environment*>(&component)) {
        // A later environment replaces an earlier one, so one in the active scene wins over one in
        // the kept scene.
        list.lighting = environment->lighting;
        list.fog = environment->fog;
        list.sky = environment->sky;
    }
}

void visit(const Object& object, WorldList& list) {
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (Component& component = object.component(i); component.live())
            add(component, list);
    // An inactive child takes its whole subtree out of the list.
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (const Object& child = object.child(i); child.activeSelf())
            visit(child, list);
}

} // namespace

WorldList worldList() {
    WorldList list{currentView()};
    for (Scene* scene : {&scenes().kept(), &scenes().active()})
        visit(scene->root(), list);
    return list;
}

} // namespace engine
