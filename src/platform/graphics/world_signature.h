#pragma once

#include "engine/graphics/world_list.h"
#include "platform/graphics/effect_geometry.h"
#include "platform/graphics/mesh_batches.h"
#include "platform/graphics/veil.h"

#include <QRect>

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

/// A frame's world sorted into what is drawn: its meshes in batches and its effects in triangles.
struct WorldFrame {
    WorldFrame(const engine::WorldList& seen, const Veil& seenThrough);

    const engine::WorldList& world;
    Veil veil;
    MeshBatches batches;
    EffectGeometry effects;
};

/// Everything that decides the pixels of a world, in the place where it is drawn: two frames with equal signatures
/// look the same, to the pixel.
class WorldSignature {
public:
    WorldSignature() = default;
    WorldSignature(const WorldFrame& frame, QRect viewport, engine::Color background);

    bool operator==(const WorldSignature&) const = default;

private:
    void add(float value) { addBytes(&value, sizeof value); }
    void add(bool value) { addBytes(&value, sizeof value); }
    void add(std::size_t value) { addBytes(&value, sizeof value); }
    void add(int value) { addBytes(&value, sizeof value); }
    void add(engine::Vec2 value) { addBytes(&value, sizeof value); }
    void add(engine::Vec3 value) { addBytes(&value, sizeof value); }
    void add(const engine::Quat& value) { addBytes(&value, sizeof value); }
    void add(const engine::Color& value) { addBytes(&value, sizeof value); }
    void add(std::string_view text);
    void add(const engine::View& view);
    void add(std::span<const MeshBatch> batches);
    void add(const EffectGeometry& effects);
    void addBytes(const void* data, std::size_t size);

    std::vector<std::byte> bytes_;
    /// Told apart by their addresses, and held so that no other mesh can take one of those.
    std::vector<std::shared_ptr<const engine::Mesh>> meshes_;
};

} // namespace platform
