/*
 * Decides which item stands where on a freshly shaped piece. Each placer walks the rings, picks a
 * slot round the tube and leaves the angles to ringAngle() and slotAngle() and the building to
 * PipeItem.
 */
#include "games/pipe/pipe_placers.h"

#include "engine/services/random.h"
#include "games/pipe/pipe.h"

namespace games::pipe {

namespace {

// Ring 0 is the start of the piece and the last ring lies one step before its end, so two joined
// pieces do not both fill the joint. With 60 degrees and 6 rings, ring 3 is at 30.
float ringAngle(const Pipe& pipe, int ring) {
    return pipe.curveAngle / static_cast<float>(pipe.curveSegmentCount) * static_cast<float>(ring);
}

// The half slot moves the item from the edge of a quad to its middle: with 12 quads, slot 3 is at
// 3.5 * 30 = 105 degrees.
float slotAngle(const Pipe& pipe, float slot) {
    return (slot + 0.5f) * 360.0f / static_cast<float>(pipe.pipeSegmentCount);
}

float randomSlot(const Pipe& pipe) {
    return static_cast<float>(engine::random().integer(0, pipe.pipeSegmentCount));
}

void place(Pipe& pipe, const std::vector<PipeItemTemplate>& kinds, int ring, float tubeAngle) {
    if (kinds.empty())
        return;
    const PipeItemTemplate& kind = engine::random().pick(kinds);
    PipeItem::create(pipe.object(), kind).Position(pipe, ringAngle(pipe, ring), tubeAngle);
}

} // namespace

void RandomPlacer::GenerateItems(Pipe& pipe) const {
    for (int ring = 0; ring < pipe.curveSegmentCount; ++ring)
        place(pipe, itemPrefabs, ring, slotAngle(pipe, randomSlot(pipe)));
}

void SpiralPlacer::GenerateItems(Pipe& pipe) const {
    auto& random = engine::random();
    const float start = randomSlot(pipe);
    const float direction = random.unit() < 0.5f ? 1.0f : -1.0f;
    // The slot may go below 0 or past the last one. The angle then leaves 0 to 360, which as a
    // rotation comes to the same place.
    for (int ring = 0; ring < pipe.curveSegmentCount; ++ring)
        place(pipe, itemPrefabs, ring, slotAngle(pipe, start + direction * static_cast<float>(ring)));
}

void PickUpPlacer::GenerateItems(Pipe& pipe) const {
    // A piece of fewer than three rings has no inner ring for the pick-up: it then gets obstacles only.
    const int pickUpRing = pipe.curveSegmentCount >= 3 ? engine::random().integer(1, pipe.curveSegmentCount - 1) : -1;
    for (int ring = 0; ring < pipe.curveSegmentCount; ++ring) {
        if (ring != pickUpRing) {
            place(pipe, obstaclePrefabs, ring, slotAngle(pipe, randomSlot(pipe)));
        } else if (pickUpPrefab) {
            PipeItem::create(pipe.object(), *pickUpPrefab).Position(pipe, ringAngle(pipe, ring), 0);
        }
    }
}

} // namespace games::pipe
