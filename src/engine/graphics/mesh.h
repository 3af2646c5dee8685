#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"

#include <memory>
#include <vector>

namespace engine {

/// Triangles, as a plain value to build. Seen from its front, a triangle's corners go round clockwise.
struct Mesh {
    std::vector<Vec3> positions;
    /// Each of these three is empty, or has an entry for every position.
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs; ///< (0, 0) is a texture's bottom left.
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices; ///< Three for each triangle.

    /// Smooth where triangles share a vertex, flat where they do not.
    void recomputeNormals();
    /// Fills in what is empty: computed normals, zero uvs, white. Throws when the lists do not fit together.
    void complete();
    /// Adds a placed and tinted copy of another mesh. Front faces stay in front, also when it is mirrored.
    void append(Mesh other, const Mat4& placement = Mat4(1), Color tint = {});
    Bounds bounds() const;
};

/// A finished mesh, cheap to copy. It goes to the graphics card once and is freed there with its last copy; whatever
/// shows the same one is drawn together. To change a shape, assign a new one.
class SharedMesh {
public:
    SharedMesh() = default;
    /// Completes the mesh.
    SharedMesh(Mesh mesh);

    explicit operator bool() const { return mesh_ != nullptr; }
    const Mesh& operator*() const { return *mesh_; }
    const Mesh* operator->() const { return mesh_.get(); }
    const std::shared_ptr<const Mesh>& pointer() const { return mesh_; }
    const Bounds& bounds() const { return bounds_; }

private:
    std::shared_ptr<const Mesh> mesh_;
    Bounds bounds_;
};

/// Whether the matrix turns a shape into its mirror image.
inline bool mirrors(const Mat4& matrix) {
    return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

} // namespace engine
