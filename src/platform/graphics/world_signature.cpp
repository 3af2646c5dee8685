/*
 * Sorts a world into batches and effect triangles, then flattens that frame into one run of bytes
 * and a list of meshes that can be compared. The signature reads the frame's batches and effects
 * instead of the world's raw lists, so the frame has to be built first. Values are appended in
 * call order, and that order is part of what is compared.
 */
#include "platform/graphics/world_signature.h"

#include <cstring>

namespace platform {

// Written as they are, so no padding may lie between their parts.
static_assert(sizeof(MeshShaders::Instance) == 16 * sizeof(float));
static_assert(sizeof(MeshShaders::Vertex) == 12 * sizeof(float));
static_assert(sizeof(engine::Quat) == 4 * sizeof(float) && sizeof(engine::Color) == 4 * sizeof(float));

// Keeps a reference to `seen`, so that list must outlive the frame.
WorldFrame::WorldFrame(const engine::WorldList& seen, const Veil& seenThrough)
    : world(seen), veil(seenThrough), batches(seen), effects(seen.view) {
    for (const engine::Effect* effect : seen.effects)
        effect->describe(effects);
}

WorldSignature::WorldSignature(const WorldFrame& frame, QRect viewport, engine::Color background) {
    const auto& [view, lighting, fog, sky, meshes, effects] = frame.world;
    // The place counts too: the same world in a moved viewport gets different bytes.
    for (const int side : {viewport.x(), viewport.y(), viewport.width(), viewport.height()})
        add(side);
    add(background);
    add(view);
    add(lighting.sunDirection);
    for (const engine::Color& light : {lighting.sun, lighting.skyAmbient, lighting.groundAmbient})
        add(light);
    add(fog.enabled);
    add(fog.color);
    add(fog.start);
    add(fog.end);
    add(sky.enabled);
    add(sky.top);
    add(sky.horizon);
    add(frame.veil.colour);
    add(frame.veil.opacity);
    add(frame.batches.opaque);
    add(frame.batches.transparent);
    add(frame.effects);
}

void WorldSignature::add(std::string_view text) {
    // The length goes first so that neighbouring texts can't run together: "ab" then "c" would
    // otherwise leave the same bytes as "a" then "bc".
    add(text.size());
    addBytes(text.data(), text.size());
}

void WorldSignature::add(const engine::View& view) {
    add(view.lens.perspective);
    for (const float measure : {view.lens.halfHeight, view.lens.fieldOfView, view.lens.nearClip, view.lens.farClip})
        add(measure);
    add(view.position);
    add(view.rotation);
}

void WorldSignature::add(std::span<const MeshBatch> batches) {
    add(batches.size());
    for (const auto& [mesh, material, mirrored, instances] : batches) {
        // Only the identity is compared, not the vertices, so an equal copy of a mesh counts as a
        // different one.
        meshes_.push_back(mesh->pointer());
        add(material->emission);
        add(material->unlit);
        add(material->doubleSided);
        add(std::string_view(material->texture));
        add(material->tiling);
        add(material->offset);
        add(mirrored);
        add(instances.size());
        addBytes(instances.data(), instances.size() * sizeof(MeshShaders::Instance));
    }
}

void WorldSignature::add(const EffectGeometry& effects) {
    add(effects.vertices.size());
    addBytes(effects.vertices.data(), effects.vertices.size() * sizeof(MeshShaders::Vertex));
    add(effects.indices.size());
    addBytes(effects.indices.data(), effects.indices.size() * sizeof(std::uint32_t));
    add(effects.runs.size());
    for (const auto& [picture, firstIndex, indexCount] : effects.runs) {
        add(std::string_view(picture));
        add(firstIndex);
        add(indexCount);
    }
}

// Bytes compare more strictly than floats do: 0.0 and -0.0 differ here, although they are equal as
// numbers.
void WorldSignature::addBytes(const void* data, std::size_t size) {
    const auto* first = static_cast<const std::byte*>(data);
    bytes_.insert(bytes_.end(), first, first + size);
}

} // namespace platform
