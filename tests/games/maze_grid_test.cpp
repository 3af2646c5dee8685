/*
 * These tests load mazes from JSON text and check the grid that results, the errors for malformed
 * levels and the order of the packaged levels. The fixture wraps rows in a one-level file held by
 * the test resources, so parsing takes the same path as for a real file.
 */
#include "engine/services/json.h"
#include "games/maze/maze_grid.h"
#include "support/engine_test.h"

namespace {

using games::MazeGrid;

class MazeGridTest : public testing_support::EngineTest {
protected:
    // Both arguments are pasted in as raw JSON, so rows must bring its own quotes and commas.
    std::vector<MazeGrid> load(const std::string& rows, const std::string& cell = "64") {
        resources.put("maze.json", R"({"levels": [{"cell": )" + cell + R"(, "rows": [)" + rows + "]}]}");
        return games::loadMazeLevels("maze.json");
    }
};

// A 3 x 2 maze: the start at the top left, a wall to its right, the finish at the bottom right.
//   #######
//   # #   #
//   # # # #
//   #   #F#
//   #######
const std::string small = R"("#######", "# #   #", "# # # #", "#   #F#", "#######")";

TEST_F(MazeGridTest, ReadsCellsTheirOpeningsAndTheWallsAsStraightPieces) {
    const MazeGrid grid = load(small).front();
    // Cells sit at the odd characters of the odd rows, with walls and posts between them: 7
    // characters give (7 - 1) / 2 = 3 columns.
    EXPECT_EQ(grid.columns(), 3);
    EXPECT_EQ(grid.cellRows(), 2);
    EXPECT_EQ(grid.finish(), (MazeGrid::Cell{2, 1}));
    EXPECT_FALSE(grid.opens({0, 0}, {1, 0}));
    EXPECT_TRUE(grid.opens({0, 0}, {0, 1}));
    EXPECT_FALSE(grid.opens({0, 0}, {1, 1}));
    // From the middle of the bottom row the ways left and up are open, while a wall stands before
    // the finish.
    EXPECT_EQ(grid.neighbours({1, 1}).size(), 2u);
    // Y runs downwards as negative values. With cells of 64, column 2 is centred at 2.5 * 64 = 160
    // and row 1 at -1.5 * 64 = -96.
    EXPECT_EQ(grid.centre({2, 1}), (engine::Vec2{160, -96}));
    EXPECT_EQ(grid.cellAt({160, -96}), (MazeGrid::Cell{2, 1}));

    // The frame's four sides and the two inner walls, each from post to post.
    const std::vector<engine::Rect> walls = grid.walls();
    EXPECT_EQ(walls.size(), 6u);
    EXPECT_THAT(walls, testing::Contains(engine::Rect{{0, -128}, {192, -128}}));
    EXPECT_THAT(walls, testing::Contains(engine::Rect{{64, -64}, {64, 0}}));
}

TEST_F(MazeGridTest, AFaultyLevelIsRefusedWithTheFieldAtFault) {
    // Each entry pairs the rows with a part of the message they must cause.
    const std::vector<std::pair<std::string, std::string>> faults{
        {R"("#####", "# #F#")", "odd number of rows"},
        {R"("#######", "# #   #", "# # # #", "#   # #", "#######")", "one finish"},
        {R"("#######", "# #   #", "# # # #", "#   #F ", "#######")", "open at the edge"},
        {R"("#######", "# #   #", "# # # #", "#   #F#", "######")", "differs in length"},
        {R"("#######", "# # x #", "# # # #", "#   #F#", "#######")", "holds 'x'"},
        {R"("#######", "###   #", "# # # #", "#   #F#", "#######")", "wall in a cell"},
    };
    for (const auto& [rows, problem] : faults) {
        try {
            load(rows);
            ADD_FAILURE() << "accepted " << rows;
        } catch (const engine::JsonError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("maze.json: levels[0].rows"));
            EXPECT_THAT(error.what(), testing::HasSubstr(problem));
        }
    }
    EXPECT_THROW(load(small, "0"), engine::JsonError);
}

TEST_F(MazeGridTest, ThePackagedMazesAreFifteenAndGrowHarder) {
    const std::vector<MazeGrid> levels = games::loadMazeLevels();
    ASSERT_EQ(levels.size(), 15u);
    // Neighbouring levels may share a cell size, so the check after the loop makes sure that it
    // shrinks at least once.
    for (std::size_t next = 1; next < levels.size(); ++next)
        EXPECT_LE(levels[next].cell, levels[next - 1].cell) << next;
    EXPECT_LT(levels.back().cell, levels.front().cell);
}

} // namespace
