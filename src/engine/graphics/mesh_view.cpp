/*
 * Tests whether a mesh is in view, merges parts by material, and lays fading discs under objects
 * as shadows. All shadows share one disc of radius 1. The child's scale sizes it and its view's
 * tint fades it, so a new shadow builds no geometry.
 */
#include "engine/graphics/mesh_view.h"

#include "engine/graphics/camera.h"

namespace engine {
namespace {

/// Of radius 1, facing up, and fading out beyond its core.
Mesh shadowDisc() {
    constexpr std::uint32_t sides = 16;
    constexpr float core = 0.55f;
    Mesh disc{.positions = {Vec3()}, .colors = {colors::black}};
    for (std::uint32_t i = 0; i < sides; ++i) {
        const Vec3 rim = turnAbout(axis::up, 360.0f * static_cast<float>(i) / sides) * axis::forward;
        disc.positions.insert(disc.positions.end(), {rim * core, rim});
        disc.colors.insert(disc.colors.end(), {colors::black, colors::clear});
        // Vertex 0 is the hub; side i owns core vertex 1 + 2i and rim vertex 2 + 2i. The modulo
        // joins side 15 (31, 32) back to side 0 (1, 2).
        const std::uint32_t here = 1 + 2 * i, next = 1 + 2 * ((i + 1) % sides);
        disc.indices.insert(disc.indices.end(), {0, here, next, here, here + 1, next + 1, here, next + 1, next});
    }
    return disc;
}

} // namespace

bool MeshView::visible() const {
    return visibleIn(currentView());
}

bool MeshView::visibleIn(const View& view) const {
    return live() && mesh && view.sees(mesh.bounds(), object().worldMatrix());
}

std::vector<MeshPart> combineMeshes(std::span<const MeshPart> parts) {
    std::vector<MeshPart> combined;
    for (const MeshPart& first : parts) {
        // Parts without a mesh are skipped, and a null material forms a group like any other.
        if (!first.mesh || std::ranges::count(combined, first.material, &MeshPart::material) > 0)
            continue;
        Mesh whole;
        for (const MeshPart& part : parts)
            if (part.mesh && part.material == first.material)
                whole.append(*part.mesh, part.placement, part.tint);
        combined.push_back({.mesh = std::move(whole), .material = first.material});
    }
    return combined;
}

MeshView& addBlobShadow(Object& parent, float radius, Vec3 localPosition, float opacity) {
    static const SharedMesh disc = shadowDisc();
    // Keeps the disc just off the ground, since coinciding surfaces would flicker.
    constexpr float lift = 0.01f;
    Object& shadow = parent.createChild("Shadow", localPosition + axis::up * lift);
    shadow.setLocalScale(Vec3(radius));
    auto& view = shadow.add<MeshView>(disc, makeMaterial({.unlit = true, .transparent = true, .order = -1}));
    view.tint.a = opacity;
    return view;
}

} // namespace engine
