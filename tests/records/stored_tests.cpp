/*
 * Fills the database with a user and finished tests, so that screens and reports have something to
 * show. It moves the simulated clock back, then forward a day before each save, and ends at the
 * time it began with.
 */
#include "records/stored_tests.h"

#include "accounts/user.h"
#include "engine/services/clock.h"
#include "records/database/sql_helper.h"
#include "training/tasks/task_vimo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace testing_support {

using records::SQLhelper;

training::Trace wobble(int seconds) {
    constexpr float period = 0.05f;
    training::Trace trace;
    // Multiplying the index avoids the error that adding up periods would gather. Without the test
    // for seconds above zero, a length of 0 would still give the sample at time 0.
    for (int i = 0; i * period <= static_cast<float>(seconds) && seconds > 0; ++i) {
        const float time = static_cast<float>(i) * period;
        trace.push_back({time, 0.3f * std::sin(time), 0.2f * std::cos(1.3f * time)});
    }
    return trace;
}

void signInWithTests(std::string_view name, const std::vector<StoredTest>& tests) {
    ASSERT_TRUE(SQLhelper::registerUser(name, "1950"));
    accounts::SignedInUser::currentUser = SQLhelper::getUser(name);
    ASSERT_TRUE(accounts::SignedInUser::currentUser);
    // Valid only while the engine runs on a simulated clock, as the cast is unchecked.
    auto& clock = static_cast<engine::SimulatedClock&>(engine::clock());
    constexpr int day = 24 * 60 * 60;
    const engine::DateTime today = clock.now();
    // With two tests the clock goes back two days, and they are saved at yesterday and today.
    clock.set(today.plusSeconds(-day * static_cast<int>(tests.size())));
    for (const StoredTest& test : tests) {
        clock.set(clock.now().plusSeconds(day));
        const int kind = test.dynamic ? training::TaskVimo::dynamicTestId : training::TaskVimo::staticTestId;
        ASSERT_TRUE(SQLhelper::saveTaskScore(*accounts::SignedInUser::currentUser, kind, test.score, test.level, 1,
                                             true, wobble(test.seconds), test.dynamic ? "Dynamic test" : "Static test",
                                             test.footing));
    }
}

} // namespace testing_support
