#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/object.h"

#include <span>

namespace engine {

struct View;

/// Shows a mesh where its object is. Disable it to hide the mesh.
class MeshView : public Component {
public:
    SharedMesh mesh;
    SharedMaterial material; ///< Null is plain white, which shows the mesh's own colours, lit.
    Color tint;              ///< Multiplies the material's colour, for this object alone.

    MeshView() = default;
    explicit MeshView(SharedMesh mesh, SharedMaterial material = {})
        : mesh(std::move(mesh)), material(std::move(material)) {}

    Bounds worldBounds() const { return mesh.bounds().transformed(object().worldMatrix()); }
    /// Whether it is live and within the main camera's view, even if something hides it. Needs no display.
    bool visible() const;
    bool visibleIn(const View& view) const;
};

struct MeshPart {
    SharedMesh mesh;
    Mat4 placement{1};
    SharedMaterial material;
    Color tint;
};

/// One part for each material, in the order in which they first occur, with placements and tints worked in.
std::vector<MeshPart> combineMeshes(std::span<const MeshPart> parts);

/// Puts a soft dark spot on the level ground below something, as a child "Shadow" at that local position.
MeshView& addBlobShadow(Object& parent, float radius, Vec3 localPosition = {}, float opacity = 0.35f);

} // namespace engine
