/*
 * Lets a seeded, careless user loose on the app, once with a board and once on the keys, and fails
 * on faults or on too few scenes reached. The environment can lengthen the run or change its seed.
 * A second test feeds SceneMap a made-up history and checks the order in which it weighs the
 * controls.
 */
#include "drive/monkey.h"
#include "support/journey_test.h"

#include <cstdlib>
#include <iostream>

namespace {

/// Actions a run; VIMO_MONKEY_ACTIONS asks for a longer one, VIMO_MONKEY_SEED for another seed.
int actionsAsked(int otherwise) {
    const char* asked = std::getenv("VIMO_MONKEY_ACTIONS");
    // Text that is no number reads as 0 and is raised to 1, so a run has at least one action.
    return asked ? std::max(1, std::atoi(asked)) : otherwise;
}

std::uint64_t seedAsked(std::uint64_t otherwise) {
    const char* asked = std::getenv("VIMO_MONKEY_SEED");
    // Text that is no number gives seed 0, not the default.
    return asked ? std::strtoull(asked, nullptr, 10) : otherwise;
}

void tell(const drive::MonkeyReport& report) {
    std::cout << report.actions << " actions in " << report.scenes.size() << " scenes, " << report.errors.size()
              << " error lines\n";
    std::cout << "  slowest: " << report.slowest << ", " << report.slowestSeconds << " s\n";
    for (const auto& [scene, actions] : report.scenes)
        std::cout << "  " << scene << ": " << actions << '\n';
    for (const std::string& line : report.errors)
        std::cout << "  error: " << line << '\n';
}

class MonkeyJourney : public testing_support::JourneyTest, public testing::WithParamInterface<bool> {};

TEST_P(MonkeyJourney, ACarelessUserMeetsNoFaultAndNoDeadEnd) {
    const bool withBoard = GetParam();
    withBoard ? startWithBoard() : startWithKeys();
    drive::Monkey monkey(app, seedAsked(withBoard ? 7 : 11));
    monkey.play(actionsAsked(1500));
    tell(monkey.report());
    log.takeErrors(); // Told above; only the faults fail the run.
    // Compared with an empty list so that a failure prints the faults themselves.
    EXPECT_EQ(monkey.report().faults, std::vector<std::string>{});
    // Over a dozen seeds, 1,500 actions reached 27 to 44 scenes.
    EXPECT_GE(monkey.report().scenes.size(), 20u) << "it should wander well beyond the main menu";
}

TEST(SceneMap, FavoursTheUntriedThenWhatLedToScenesSeldomSeen) {
    drive::SceneMap map;
    const std::vector<drive::ShownControl> shown{{.name = "Slider"}, {.name = "Back"}, {.name = "Help"}};
    constexpr int longStay = 200;
    for (int action = 0; action < longStay; ++action)
        map.seen("Settings");
    // The scene seen right after a tap counts as where it led: Slider stays in Settings, Back goes
    // to Menu, and Help is left untried.
    map.tapped("Settings", "Slider");
    map.seen("Settings");
    map.tapped("Settings", "Back");
    map.seen("Menu");

    const std::vector<double> weights = map.weigh("Settings", shown);
    EXPECT_FALSE(map.tried("Settings", "Help"));
    EXPECT_GT(weights[2], weights[1]) << "what was never tapped comes first";
    EXPECT_GT(weights[1], weights[0]) << "then the way out of the scene it keeps staying in";
    EXPECT_GT(weights[0], 0) << "and a careless user may still tap anything";

    // Raises Menu from one sighting to 401, past the 201 of Settings.
    for (int action = 0; action < longStay * 2; ++action)
        map.seen("Menu");
    EXPECT_LT(map.weigh("Settings", shown)[1], weights[1]) << "a destination seen often draws less";
}

INSTANTIATE_TEST_SUITE_P(BoardOrKeys, MonkeyJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithABoard" : "OnTheKeys"; });

} // namespace
