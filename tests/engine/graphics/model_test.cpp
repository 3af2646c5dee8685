/*
 * Builds meshes with Model and checks them by geometry instead of by lists of vertices: volume
 * shows that a part is closed and wound outwards, bounds show where it lies. The same volume check
 * serves for combined meshes. The last test places a box around a camera and asks whether it is
 * visible.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

/// A gap or a face that is wound the wrong way changes the volume, the more so away from the origin.
void expectSolid(const Mesh& mesh, float volume) {
    float sum = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.positions[mesh.indices[i + n]] + Vec3(3, 5, 7); };
        const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // Adds the signed volume of the tetrahedron between the origin and each triangle. For a
        // closed mesh the parts outside cancel, so the shift of the corners changes nothing; with
        // a gap they do not cancel, and the shift makes the error large.
        sum += glm::dot(corner(0), front) / 6;
        // The stored normal may lean up to about 18 degrees from the face, which leaves room for
        // smooth shading but not for a flipped triangle.
        ASSERT_GT(glm::dot(glm::normalize(front), mesh.normals[mesh.indices[i]]), 0.95f);
    }
    // The 2 percent are for round parts, whose flat sides cut a little off the true volume.
    EXPECT_NEAR(sum, volume, volume * 0.02f);
}

TEST(Model, EveryPartIsClosedAndFacesOutwards) {
    const auto round = [] { return Model().sides(64); };
    // The volumes are worked out by hand. The bevelled box is a core of 1, six slabs of 0.5,
    // twelve edges of 0.125 and eight corners of 1/48. The concave outline is a square of 4 less a
    // notch of 1, times a depth of 2. The capsule's height of 4 includes its caps, so 2 are left
    // for the cylinder. The rod is 5 long, from steps of 3 and 4. The stretched sphere has 4 pi,
    // and mirrorX adds a second one.
    const std::tuple<const char*, Model, float> parts[]{
        {"box", Model().box({1, 2, 3}, {}), 6},
        {"bevelled box", Model().bevelledBox({2, 2, 2}, 0.5f, {}), 1 + 3 + 1.5f + 1 / 6.0f},
        {"wedge", Model().wedge({1, 2, 3}, {}), 3},
        {"concave, clockwise", Model().extrude({{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}}, 2, {}), 6},
        {"sphere", round().sphere(1, {}), 4 * pi / 3},
        {"smooth capsule", round().smooth().capsule(1, 4, {}), 4 * pi / 3 + 2 * pi},
        {"smooth cone", round().smooth().cone(1, 3, {}), pi},
        {"rod", round().rod({1, 1, 1}, {1, 4, 5}, 1, {}), 5 * pi},
        {"torus", round().torus(2, 0.5f, {}), pi * pi},
        {"arc", round().arc(2, 0.5f, 90, {}), pi * pi / 4},
        {"arc backwards", round().arc(2, 0.5f, -90, {}), pi * pi / 4},
        {"lathe from the top", round().lathe({{1, 2}, {1, 0}}, {}), 2 * pi},
        {"ring", round().lathe({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, {}), 3 * pi},
        {"stretched, mirrored", round().sphere(1, {}, {{2, 0, 0}, {10, 20, 30}, {1, 3, 1}}).mirrorX(), 8 * pi},
    };
    for (const auto& [name, model, volume] : parts) {
        // Names the part when a check inside expectSolid fails.
        SCOPED_TRACE(name);
        expectSolid(model.mesh(), volume);
    }
}

TEST(Model, RougheningMovesCornersThatMeetTogetherAndWithinItsAmount) {
    // Counts the different places among the corners. Sorting brings equal ones together, as
    // std::unique drops only neighbours.
    const auto distinct = [](const Mesh& mesh) {
        std::vector<Vec3> points = mesh.positions;
        std::ranges::sort(points, [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
        return std::unique(points.begin(), points.end()) - points.begin();
    };
    const Model plain = Model().sides(7).sphere(1, {}).box({1, 1, 1}, {}, {0, 1, 0});
    const Model rough = Model(plain).roughen(0.1f, 3);

    ASSERT_EQ(rough.mesh().positions.size(), plain.mesh().positions.size());
    // Corners that share a place must move as one. If they parted, the count would rise and the
    // surface would tear open.
    EXPECT_EQ(distinct(rough.mesh()), distinct(plain.mesh()));
    for (std::size_t i = 0; i < plain.mesh().positions.size(); ++i)
        EXPECT_LE(glm::distance(rough.mesh().positions[i], plain.mesh().positions[i]), 0.1f + 1e-5f);
    // The same seed gives the same shape again, and another seed gives another.
    EXPECT_EQ(Model(plain).roughen(0.1f, 3).mesh().positions, rough.mesh().positions);
    EXPECT_NE(Model(plain).roughen(0.1f, 4).mesh().positions, rough.mesh().positions);
    for (std::size_t i = 0; i < rough.mesh().indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return rough.mesh().positions[rough.mesh().indices[i + n]]; };
        const Vec3 front = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        // Moving corners tilts the faces, so the normals have to be worked out anew afterwards.
        ASSERT_GT(glm::dot(front, rough.mesh().normals[rough.mesh().indices[i]]), 0.95f);
    }
    EXPECT_EQ(rough.triangleCount(), rough.mesh().indices.size() / 3);
}

TEST(Model, PartsLieTheWayTheirNotesSay) {
    const Mesh wedge = Model().wedge({2, 2, 4}, {}).mesh();
    // The wedge has its upper corners only at the far end, z = 2, so the slope rises forwards.
    for (const Vec3& corner : wedge.positions)
        EXPECT_TRUE(corner.y < 0 || corner.z > 1.99f);
    // A quarter turn of radius 2 fills 0 to 2 in both x and z, which puts the middle of its bounds
    // at 1, 0, 1.
    EXPECT_LT(glm::distance(Model().arc(2, 0.01f, 90, {}).mesh().bounds().centre(), {1, 0, 1}), 0.02f);
    EXPECT_LT(glm::distance(Model().rod({1, 1, 1}, {1, 4, 5}, 0.01f, {}).mesh().bounds().max, {1, 4, 5}), 0.02f);
}

TEST(Mesh, AClockwiseTriangleFacesTheViewerAndBrokenListsAreRefused) {
    // The triangle is tiny so that its cross product, about a millionth long, is still turned into
    // a proper normal and not taken for zero.
    Mesh mesh{.positions = {{0, 0, 0}, {0, 0.001f, 0}, {0.001f, 0, 0}}, .indices = {0, 1, 2}};
    EXPECT_NEAR(SharedMesh(mesh)->normals[0].z, -1, 1e-5);
    mesh.colors.resize(2);
    EXPECT_THROW(SharedMesh{mesh}, std::invalid_argument);
    // Without the colours the index is the only thing wrong: 3 is one past the last of three
    // positions.
    mesh.colors.clear();
    mesh.indices[2] = 3;
    EXPECT_THROW(SharedMesh{mesh}, std::invalid_argument);
}

TEST(Mesh, CombiningGivesOneMeshForEachMaterial) {
    const SharedMesh cube = Model().box(Vec3(1), {});
    const SharedMaterial stone = makeMaterial(), wood = makeMaterial();
    const MeshPart parts[]{{cube, Placement(0, 0, 0).matrix, stone},
                           {cube, Placement(9, 0, 0).matrix, wood},
                           {cube, Placement({0, 4, 0}, {}, {-2, 1, 1}).matrix, stone}};
    const std::vector<MeshPart> combined = combineMeshes(parts);
    ASSERT_EQ(combined.size(), 2u);
    EXPECT_EQ(combined[0].material, stone);
    // The plain cube has 1 and the one scaled by -2 has 2. Mirroring turns the winding round, so
    // unless combining turns it back the second would count as -2.
    expectSolid(*combined[0].mesh, 3);
    EXPECT_EQ(combined[1].mesh.bounds().centre(), Vec3(9, 0, 0));
}

using MeshViews = testing_support::EngineTest;

TEST_F(MeshViews, AreVisibleWhileAnyOfThemIsBeforeTheCamera) {
    auto& camera = create().add<Camera>();
    camera.lens = {.perspective = true, .farClip = 50};
    // The camera now looks along x.
    camera.object().rotate({0, 90, 0});
    auto& view = create().add<MeshView>(Model().box(Vec3(2), {}));
    runFrames();
    // The box reaches 1 from its centre, so it can be seen with its centre out of view: at 50.5
    // its near face is at 49.5, inside the far limit of 50, while at 52 it is at 51.
    const std::pair<Vec3, bool> places[]{{{10, 0, 0}, true},    {{-2, 0, 0}, false}, {{10, 7, 0}, true},
                                         {{10, 8, 0}, false},   {{10, 0, 12}, true}, {{10, 0, -13}, false},
                                         {{50.5f, 0, 0}, true}, {{52, 0, 0}, false}};
    for (const auto& [place, visible] : places) {
        view.object().setPosition(place);
        // No frame runs after the move, so visible() has to answer for the new place at once.
        EXPECT_EQ(view.visible(), visible) << place.x << ", " << place.y << ", " << place.z;
    }
}

} // namespace
