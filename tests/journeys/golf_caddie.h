#pragma once

#include "engine/math/vector.h"

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// Finds a way for a golf ball round the obstacles of the course on show, to each switch still to be touched and then
/// to the hole, and says which way to tilt. It looks afresh every few frames, so moving obstacles and opened gates
/// are seen as they come.
class GolfCaddie {
public:
    /// Names the ball's object.
    explicit GolfCaddie(std::string ball = "Ball") : ball_(std::move(ball)) {}

    /// The tilt ratio to lean by now; level when there is no ball.
    engine::Vec2 steer();

private:
    struct Cell {
        int column, row;
        bool operator==(const Cell&) const = default;
    };

    /// A place that a moving circle will reach, seconds after the last plan.
    struct Danger {
        engine::Vec2 centre;
        float radius, when;
    };

    void plan(engine::Vec2 from, engine::Vec2 goal);
    /// For each cell, the one it is cheapest reached from on the way from `start`, as far as `end`; -1 where none.
    std::vector<int> cheapestWays(Cell start, Cell end, const std::vector<float>& risk) const;
    /// Whether the way ahead, taken at full speed, meets no moving circle.
    bool clearAhead(engine::Vec2 from, float speed, float howFar) const;
    /// The first point of the way ahead that a moving circle will cross, and the way's heading there.
    struct Crossing {
        engine::Vec2 point, heading;
    };
    std::optional<Crossing> firstDanger(engine::Vec2 from) const;
    engine::Vec2 goal(engine::Vec2 from) const;
    bool blocked(Cell cell) const;
    /// Where the cell stands in the lists of cells, row after row.
    static int indexOf(Cell cell);
    engine::Vec2 centreOf(Cell cell) const;
    Cell cellAt(engine::Vec2 point) const;
    Cell nearestFree(Cell cell) const;

    std::string ball_;
    std::vector<bool> blocked_;
    std::vector<engine::Vec2> path_;
    std::vector<Danger> dangers_;
    int dashFrames_ = 0;                 ///< Still to go at full speed past a moving circle.
    std::optional<engine::Vec2> waitAt_; ///< Where it waits for a moving circle to pass, once it has chosen.
    int framesToPlan_ = 0;
};

} // namespace testing_support
