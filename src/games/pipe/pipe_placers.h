#pragma once

#include "games/pipe/pipe_item.h"

#include <optional>
#include <vector>

namespace games::pipe {

/// Puts obstacles and pick-ups on a newly shaped piece. Placers hold no state of a game, so pieces share them.
class PipeItemGenerator {
public:
    virtual ~PipeItemGenerator() = default;
    virtual void GenerateItems(Pipe& pipe) const = 0;
};

/// One item on every ring, each at a slot of its own draw.
class RandomPlacer : public PipeItemGenerator {
public:
    std::vector<PipeItemTemplate> itemPrefabs;

    void GenerateItems(Pipe& pipe) const override;
};

/// One item on every ring, a slot further round each time, so that they wind round the tube.
class SpiralPlacer : public PipeItemGenerator {
public:
    std::vector<PipeItemTemplate> itemPrefabs;

    void GenerateItems(Pipe& pipe) const override;
};

/// A pick-up at the top of one inner ring, and an obstacle at a random slot on every other ring. Needs three rings.
class PickUpPlacer : public PipeItemGenerator {
public:
    std::optional<PipeItemTemplate> pickUpPrefab;
    std::vector<PipeItemTemplate> obstaclePrefabs;

    void GenerateItems(Pipe& pipe) const override;
};

} // namespace games::pipe
