/*
 * Sorts the visible meshes of a world into solid and blended ones and gathers those that can be
 * drawn together into batches of instances. Solid meshes may join any earlier batch that fits,
 * while blended ones may join just the latest, because their order shows. The batches point to the
 * world's mesh views, which must outlive them.
 */
#include "platform/graphics/mesh_batches.h"

#include <map>

namespace platform {
namespace {

struct Item {
    const engine::MeshView* view;
    const engine::Material* material;
    float distance;

    engine::Color color() const { return material->color * view->tint; }
    bool mirrored() const { return engine::mirrors(view->object().worldMatrix()); }
    MeshBatch emptyBatch() const { return {&view->mesh, material, mirrored()}; }

    MeshShaders::Instance instance() const {
        // GLM stores columns, so the transpose makes the rows reachable; the last row of a world
        // matrix is constant and is left out.
        const engine::Mat4 rows = glm::transpose(view->object().worldMatrix());
        return {{rows[0], rows[1], rows[2]}, color()};
    }

    // Colour is not compared, since each instance carries its own: a red and a blue crate can
    // share a batch. Mirroring is, because it reverses the winding of the triangles.
    bool fits(const MeshBatch& batch) const {
        const auto shared = [](const engine::Material& m) {
            return std::tie(m.emission, m.unlit, m.doubleSided, m.texture, m.tiling, m.offset);
        };
        return batch.mesh->pointer() == view->mesh.pointer() && batch.mirrored == mirrored() &&
               (batch.material == material || shared(*batch.material) == shared(*material));
    }
};

std::vector<MeshBatch> batchOpaque(std::vector<Item> items) {
    std::ranges::stable_sort(items, {}, &Item::distance);
    std::vector<MeshBatch> batches;
    std::map<const engine::Mesh*, std::vector<std::size_t>> batchesOfMesh;
    for (const Item& item : items) {
        // Holds indices, as the batches move when their vector grows.
        std::vector<std::size_t>& candidates = batchesOfMesh[&*item.view->mesh];
        auto found = std::ranges::find_if(candidates, [&](std::size_t i) { return item.fits(batches[i]); });
        if (found == candidates.end()) {
            found = candidates.insert(found, batches.size());
            batches.push_back(item.emptyBatch());
        }
        batches[*found].instances.push_back(item.instance());
    }
    return batches;
}

std::vector<MeshBatch> batchTransparent(std::vector<Item> items) {
    std::ranges::stable_sort(items, {},
                             [](const Item& item) { return std::pair(item.material->order, -item.distance); });
    std::vector<MeshBatch> batches;
    for (const Item& item : items) {
        // Farthest first within an order: meshes A, B, A at distances 9, 5, 2 make three batches.
        if (batches.empty() || !item.fits(batches.back()))
            batches.push_back(item.emptyBatch());
        batches.back().instances.push_back(item.instance());
    }
    return batches;
}

} // namespace

MeshBatches::MeshBatches(const engine::WorldList& world) {
    // Static, because batches keep its address.
    static const engine::Material plain;
    const engine::Vec3 forward = world.view.rotation * engine::axis::forward;
    std::vector<Item> solid, blended;
    for (const engine::MeshView* view : world.meshes) {
        const engine::Vec3 centre = view->object().toWorld(view->mesh.bounds().centre());
        const Item item{view, view->material ? view->material.get() : &plain,
                        glm::dot(centre - world.view.position, forward)};
        // A distance that is not a number would break the sorting.
        if (item.color().a > 0 && std::isfinite(item.distance))
            (item.material->transparent || item.color().a < 1 ? blended : solid).push_back(item);
    }
    opaque = batchOpaque(std::move(solid));
    transparent = batchTransparent(std::move(blended));
}

} // namespace platform
