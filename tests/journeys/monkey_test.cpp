#include "drive/monkey.h"
#include "support/journey_test.h"

#include <cstdlib>
#include <iostream>

namespace {

/// Actions a run; VIMO_MONKEY_ACTIONS asks for a longer one, VIMO_MONKEY_SEED for another seed.
int actionsAsked(int otherwise) {
    const char* asked = std::getenv("VIMO_MONKEY_ACTIONS");
    return asked ? std::max(1, std::atoi(asked)) : otherwise;
}

std::uint64_t seedAsked(std::uint64_t otherwise) {
    const char* asked = std::getenv("VIMO_MONKEY_SEED");
    return asked ? std::strtoull(asked, nullptr, 10) : otherwise;
}

void tell(const drive::MonkeyReport& report) {
    std::cout << report.actions << " actions in " << report.scenes.size() << " scenes, " << report.errors.size()
              << " error lines\n";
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
    EXPECT_EQ(monkey.report().faults, std::vector<std::string>{});
    EXPECT_GT(monkey.report().scenes.size(), 8u) << "it should wander well beyond the main menu";
}

INSTANTIATE_TEST_SUITE_P(BoardOrKeys, MonkeyJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithABoard" : "OnTheKeys"; });

} // namespace
