/*
 * These tests build the endless pipe from single pieces and as a chain. A Pipe generates a bent
 * tube, AlignWith turns it to fit the piece before, and PipeSystem recycles a fixed number of
 * pieces while moving the chain so that the current one stays at the origin. Placers then put a
 * PipeItem on the rings. Objects are created and removed with the frames, so the tests run some
 * before they count items, and since shapes and twists are random, they check properties over many
 * rounds.
 */
#include "engine/graphics/mesh_view.h"
#include "engine/scene/scene.h"
#include "games/pipe/pipe_placers.h"
#include "games/pipe/pipe_system.h"
#include "support/engine_test.h"

#include <cmath>
#include <numbers>

namespace {

using namespace games::pipe;
using engine::Vec3;

// The limit for seams and origin drift is absolute, so errors that build up over a thousand pieces
// would exceed it.
constexpr float closeEnough = 2e-3f;

// The mesh is empty because the tests look at an item's place and tag, not its shape.
PipeItemTemplate marker(std::string tag = "obstacle") {
    return {"Marker", std::move(tag), engine::SharedMesh(engine::Mesh{}), 0.2f, 0.3f};
}

// Random placement puts one item on each ring, so a piece's item count can be compared with its
// ring count.
PipeTemplate look(int segments, int minRings = 4, int maxRings = 9) {
    PipeTemplate made;
    made.pipeSegmentCount = segments;
    made.minCurveSegmentCount = minRings;
    made.maxCurveSegmentCount = maxRings;
    auto everyRing = std::make_shared<RandomPlacer>();
    everyRing->itemPrefabs = {marker()};
    made.generators = {everyRing};
    return made;
}

std::vector<PipeItem*> itemsOf(const Pipe& pipe) {
    std::vector<PipeItem*> items;
    // A child that is no longer live is skipped, as a cleared item can still hang under the pipe.
    for (engine::Object* child : pipe.object().children())
        if (auto* item = child->get<PipeItem>(); item && item->live())
            items.push_back(item);
    return items;
}

/// Degrees round the tube of an item's rotater.
float tubeAngle(const PipeItem& item) {
    // Turns the up axis by the rotater and measures its angle from +y towards +z, folded into -180
    // to 180. An upright rotater gives 0.
    const Vec3 up = item.rotater->localRotation() * engine::axis::up;
    return std::remainder(std::atan2(up.z, up.y) * 180 / std::numbers::pi_v<float>, 360.0f);
}

class PipeChainTest : public testing_support::EngineTest {
protected:
    PipeSystem& chain(std::vector<PipeTemplate> looks, int count = 4, int empty = 2) {
        auto& made = create("PipeSystem").add<PipeSystem>();
        made.pipePrefabs = std::move(looks);
        made.pipeCount = count;
        made.emptyPipeCount = empty;
        runFrames();
        return made;
    }
    Pipe& piece(int segments = 12, int minRings = 4, int maxRings = 9) {
        auto& made = create("Pipe").add<Pipe>(look(segments, minRings, maxRings));
        runFrames();
        return made;
    }
};

TEST_F(PipeChainTest, APieceIsABendOfFourCorneredQuadsThatFaceIn) {
    Pipe& pipe = piece(10);
    pipe.Generate(false);
    const auto quads = static_cast<std::size_t>(10 * pipe.curveSegmentCount);
    // Quads share no vertices, so each has four of its own and six indices. Ten quads make a ring
    // of 40 vertices, which is the stride of the loop below.
    ASSERT_EQ(pipe.vertices().size(), 4 * quads);
    EXPECT_EQ(pipe.triangles().size(), 6 * quads);
    EXPECT_NEAR(pipe.CurveAngle(),
                pipe.ringDistance / pipe.CurveRadius() * pipe.CurveSegmentCount() * 180 / std::numbers::pi_v<float>,
                1e-3f);
    // Each ring starts where the one before ended, so the tube has no gaps along its length.
    for (std::size_t i = 40; i < pipe.vertices().size(); i += 4)
        EXPECT_EQ(pipe.vertices()[i], pipe.vertices()[i - 40 + 2]) << i;

    const engine::Mesh& mesh = *pipe.object().require<engine::MeshView>().mesh;
    // Checks every seventh vertex. The nearest point of the bend's centre line lies in the xy
    // plane at curveRadius from the origin, and the normal has to lean towards it.
    for (std::size_t i = 0; i < mesh.positions.size(); i += 7) {
        const Vec3 p = mesh.positions[i];
        const Vec3 centreLine = glm::normalize(Vec3(p.x, p.y, 0)) * pipe.curveRadius;
        EXPECT_GT(glm::dot(mesh.normals[i], centreLine - p), 0) << "vertex " << i << " faces out";
    }
}

TEST_F(PipeChainTest, TheTwistIsAWholeNumberOfQuadsBelowTheRingCount) {
    Pipe& first = piece(12);
    Pipe& second = piece(12, 3, 5);
    first.Generate(false);
    // The ring count and the twist are drawn anew each time, so many rounds are needed to reach
    // the limits.
    for (int i = 0; i < 200; ++i) {
        second.Generate(false);
        second.AlignWith(first);
        // Twelve quads round the tube make 30 degrees each, so a twist of 90 is 3 quads and is
        // allowed from a ring count of 4 upwards.
        const float quads = second.RelativeRotation() / 30;
        EXPECT_FLOAT_EQ(quads, std::round(quads));
        EXPECT_GE(quads, 0);
        EXPECT_LT(quads, second.CurveSegmentCount());
    }
}

TEST_F(PipeChainTest, OnlyPiecesPastTheEmptyOnesGetItems) {
    PipeSystem& system = chain({look(12)}, 4, 2);
    system.SetupFirstPipe();
    runFrames();
    // Pieces 0 to 2 stay empty: the first one plus the two that emptyPipeCount asks for. Piece 3
    // is the first with items.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(itemsOf(*system.pipes[i]).empty(), i <= 2) << "piece " << i;
    for (int added = 0; added < 3; ++added) {
        system.SetupNextPipe();
        runFrames();
        EXPECT_EQ(itemsOf(*system.pipes.back()).size(), system.pipes.back()->CurveSegmentCount());
    }

    // Setting up again reuses the pieces and clears what they carried.
    system.SetupFirstPipe();
    runFrames();
    EXPECT_TRUE(itemsOf(*system.pipes[1]).empty());
}

TEST_F(PipeChainTest, TheWorldLookChangesEverySoManyPiecesAndComesRound) {
    PipeSystem& system = chain({look(10), look(12), look(14)});
    system.changeWorldEveryPipes = 10;
    system.SetupFirstPipe();
    for (int serial = 1; serial <= 31; ++serial) {
        system.SetupNextPipe();
        runFrames();
        // The division is in whole numbers: piece 9 gives 0 and 10 segments, piece 10 gives 1 and
        // 12, piece 20 gives 2 and 14, and piece 30 comes round to 10.
        const int expected = 10 + 2 * (serial / 10 % 3);
        EXPECT_EQ(system.pipes.back()->pipeSegmentCount, expected) << "piece " << serial;
        EXPECT_EQ(system.pipeSerialNumber, serial);
    }
    system.SetupFirstPipe();
    EXPECT_EQ(system.pipeSerialNumber, 0);
}

TEST_F(PipeChainTest, PiecesMeetWithoutASeamAndTheCurrentOneStaysAtTheOriginOverAThousandPieces) {
    PipeSystem& system = chain({look(12), look(12, 5, 12)}, 5, 1);
    system.changeWorldEveryPipes = 3;
    system.SetupFirstPipe();
    for (int serial = 1; serial <= 1000; ++serial) {
        system.SetupNextPipe();
        if (serial % 50 == 0)
            runFrames();
        // The current piece's first ring is round the origin, heading along +x.
        const Pipe& current = *PipeSystem::currentPipe;
        // The point at curveRadius on the pipe's own y axis is the centre of its first ring.
        ASSERT_LT(glm::length(current.object().toWorld({0, current.curveRadius, 0})), closeEnough) << serial;
        for (std::size_t i = 1; i < system.pipes.size(); ++i) {
            const Pipe& before = *system.pipes[i - 1];
            const Pipe& after = *system.pipes[i];
            const float bend = before.curveAngle * std::numbers::pi_v<float> / 180;
            // Three of the twelve corners, 0, 5 and 10, are enough to notice a shift or a tilt at
            // the joint.
            for (int v = 0; v < 12; v += 5) {
                const float around = static_cast<float>(v) * 2 * std::numbers::pi_v<float> / 12;
                const Vec3 end = before.object().toWorld(before.pointOnTorus(bend, around));
                // The twist decides which corner meets which, so the end point is compared with
                // all twelve corners of the next piece's first ring.
                float nearest = 1e9f;
                for (int w = 0; w < 12; ++w)
                    nearest = std::min(nearest, glm::distance(end, after.object().toWorld(after.pointOnTorus(
                                                                       0, w * 2 * std::numbers::pi_v<float> / 12))));
                ASSERT_LT(nearest, closeEnough) << "seam after piece " << serial << ", joint " << i;
            }
        }
    }
}

TEST_F(PipeChainTest, PlacersPutTheirItemsRingByRing) {
    // Equal limits fix the piece at exactly six rings.
    Pipe& pipe = piece(12, 6, 6);
    pipe.Generate(false);
    const float slot = 30;
    // An item is turned by minus its bend about z, so the sign is flipped and the angle divided by
    // the bend of one ring. Rounding absorbs the error of the conversion.
    const auto ringOf = [&](const PipeItem& item) {
        const float bend = -engine::toEuler(item.object().localRotation()).z;
        return static_cast<int>(std::lround(std::remainder(bend, 360.0f) / (pipe.curveAngle / 6)));
    };

    SpiralPlacer spiral;
    spiral.itemPrefabs = {marker()};
    spiral.GenerateItems(pipe);
    runFrames();
    std::vector<PipeItem*> items = itemsOf(pipe);
    ASSERT_EQ(items.size(), 6);
    // The spiral may run either way, so the step is 30 or -30 degrees. Folding keeps a step across
    // the 180 mark from reading as 330.
    const float step = std::remainder(tubeAngle(*items[1]) - tubeAngle(*items[0]), 360.0f);
    EXPECT_NEAR(std::abs(step), slot, 1e-2f);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(ringOf(*items[i]), static_cast<int>(i));
        EXPECT_NEAR(std::remainder(tubeAngle(*items[i]) - tubeAngle(*items[0]) - step * i, 360.0f), 0, 1e-2f);
        EXPECT_NEAR(std::remainder(tubeAngle(*items[i]) - slot / 2, slot), 0, 1e-2f) << "mid-slot";
    }

    // Generating again clears the spiral's items, and the frames let them go before the next
    // placer is counted.
    pipe.Generate(false);
    runFrames();
    PickUpPlacer pickUps;
    pickUps.pickUpPrefab = marker("PickUp");
    pickUps.obstaclePrefabs = {marker()};
    pickUps.GenerateItems(pipe);
    runFrames();
    int found = 0;
    for (const PipeItem* item : itemsOf(pipe))
        if (item->rotater->findChild("Look")->tag == "PickUp") {
            ++found;
            EXPECT_NEAR(tubeAngle(*item), 0, 1e-3f);
            // Of rings 0 to 5 the first and last are ruled out for the pick-up.
            EXPECT_GE(ringOf(*item), 1);
            EXPECT_LE(ringOf(*item), 4);
        }
    EXPECT_EQ(found, 1);
    EXPECT_EQ(itemsOf(pipe).size(), 6);
}

TEST_F(PipeChainTest, APickUpPlacerOnAPieceTooShortForItPlacesObstaclesOnly) {
    // Two rings are just a first and a last, with none between them for a pick-up.
    Pipe& pipe = piece(12, 2, 2);
    pipe.Generate(false);
    PickUpPlacer pickUps;
    pickUps.pickUpPrefab = marker("PickUp");
    pickUps.obstaclePrefabs = {marker()};
    pickUps.GenerateItems(pipe);
    runFrames();
    const std::vector<PipeItem*> items = itemsOf(pipe);
    ASSERT_EQ(items.size(), 2);
    for (const PipeItem* item : items)
        EXPECT_EQ(item->rotater->findChild("Look")->tag, "obstacle");
}

TEST_F(PipeChainTest, AnItemStandsOnTheInnerWall) {
    Pipe& pipe = piece(12);
    pipe.Generate(false);
    PipeItem& item = PipeItem::create(pipe.object(), marker());
    item.Position(pipe, pipe.curveAngle / 2, 75);
    const Vec3 local = pipe.object().toLocal(item.rotater->findChild("Look")->position());
    const Vec3 centreLine = glm::normalize(Vec3(local.x, local.y, 0)) * pipe.curveRadius;
    EXPECT_NEAR(glm::distance(local, centreLine), pipe.pipeRadius, 1e-3f);
    // The bend is measured from +y towards +x, hence x as the first argument.
    EXPECT_NEAR(std::atan2(local.x, local.y) * 180 / std::numbers::pi_v<float>, pipe.curveAngle / 2, 1e-2f);
}

} // namespace
