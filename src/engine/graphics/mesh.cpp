/*
 * Completes, joins and measures triangle meshes. Completing checks the indices and fills in what
 * is absent, so that normals, uvs and colours match the positions one to one; appending and
 * sharing both rely on that.
 */
#include "engine/graphics/mesh.h"

#include <glm/mat3x3.hpp>

#include <stdexcept>

namespace engine {
namespace {

/// Unlike `direction`, this accepts the tiny vectors that small triangles give.
Vec3 unitOrUp(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : axis::up;
}

/// Keeps normals upright on a stretched surface, and needs no inverse.
glm::mat3 forNormals(const Mat4& matrix) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    // The cross products turn normals correctly under uneven scale: stretching x by 2 takes (1, 1,
    // 0) to (1, 2, 0), before it is made unit length. Under a mirroring matrix they come out
    // reversed, hence the sign.
    return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrors(matrix) ? -1.0f : 1.0f);
}

} // namespace

void Mesh::recomputeNormals() {
    normals.assign(positions.size(), {});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 first = positions.at(indices[i]);
        // Left at its full length, which is twice the triangle's area, so larger triangles weigh
        // more in a shared corner.
        const Vec3 weighted = glm::cross(positions.at(indices[i + 1]) - first, positions.at(indices[i + 2]) - first);
        for (std::size_t corner = i; corner < i + 3; ++corner)
            normals[indices[corner]] += weighted;
    }
    std::ranges::transform(normals, normals.begin(), unitOrUp);
}

void Mesh::complete() {
    const std::size_t count = positions.size();
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= count; }))
        throw std::invalid_argument("A mesh's indices must name three of its positions for each triangle");
    // Checked before anything is filled in, so a mesh that throws is left as it was.
    for (const std::size_t entries : {normals.size(), uvs.size(), colors.size()})
        if (entries != 0 && entries != count)
            throw std::invalid_argument("A mesh's normals, uvs and colours must be as many as its positions");
    if (normals.empty())
        recomputeNormals();
    uvs.resize(count);
    colors.resize(count);
}

void Mesh::append(Mesh other, const Mat4& placement, Color tint) {
    // Matching sizes skip the check of all indices, which would otherwise run again on each
    // append.
    if (normals.size() != positions.size() || uvs.size() != positions.size() || colors.size() != positions.size())
        complete();
    other.complete();
    // Read before the positions grow. After 4 existing positions, the other mesh's index 2 becomes
    // 6.
    const auto first = static_cast<std::uint32_t>(positions.size());
    const glm::mat3 turn = forNormals(placement);
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.emplace_back(placement * Vec4(other.positions[i], 1));
        normals.push_back(unitOrUp(turn * other.normals[i]));
        uvs.push_back(other.uvs[i]);
        colors.push_back(other.colors[i] * tint);
    }
    // Mirroring flips the winding. Reversing the whole list turns 0 1 2 3 4 5 into 5 4 3 2 1 0,
    // which flips each triangle and keeps its corners together.
    if (mirrors(placement))
        std::ranges::reverse(other.indices);
    for (const std::uint32_t index : other.indices)
        indices.push_back(first + index);
}

Bounds Mesh::bounds() const {
    // Starts at a real position, so that the origin is not drawn into the box.
    Bounds box = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
    for (const Vec3& position : positions)
        box = box.including(position);
    return box;
}

SharedMesh::SharedMesh(Mesh mesh) : bounds_(mesh.bounds()) {
    mesh.complete();
    mesh_ = std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace engine
