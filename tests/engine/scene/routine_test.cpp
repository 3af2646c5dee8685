/*
 * Checks how coroutine routines wait, end and fail, next to the delayed calls that the same
 * component can schedule. Walker's routines leave their progress in a shared counter, which the
 * tests read between runs of frames, even after the walker itself is gone. One second is 60 frames
 * here.
 */
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Walker : public Component {
public:
    // Shared, so that a test can hold on to it past the walker's destruction and count who else
    // still does.
    std::shared_ptr<int> stage = std::make_shared<int>(0);
    bool gateOpen = false;

    Routine walk() {
        *stage = 1;
        co_await seconds(1);
        *stage = 2;
        co_await passGate();
        *stage = 4;
        co_await realSeconds(1);
        *stage = 5;
    }

    // Awaited by walk, which goes on to stage 4 one frame after stage 3, once this routine has
    // returned.
    Routine passGate() {
        co_await until([this] { return gateOpen; });
        *stage = 3;
        co_await nextFrame();
    }

    // Taken by value, so the coroutine's frame owns a reference for as long as it exists.
    Routine count(std::shared_ptr<int> counter) {
        for (;; ++*counter)
            co_await nextFrame();
    }

    Routine stumble() {
        co_await nextStep();
        throw std::runtime_error("tripped");
    }
};

using Routines = testing_support::EngineTest;

TEST_F(Routines, WaitForScaledTimeConditionsOtherRoutinesAndRealTime) {
    auto& walker = create().add<Walker>();
    const TaskId task = walker.start(walker.walk());
    runFrames(59);
    EXPECT_EQ(*walker.stage, 1);
    runFrames(1);
    EXPECT_EQ(*walker.stage, 2);

    engine::time().setScale(0);
    runSeconds(1);
    walker.gateOpen = true;
    runFrames(1);
    EXPECT_EQ(*walker.stage, 3);
    // 1.1 s is 66 frames: one ends passGate and 60 make up the real second, which passes although
    // the time scale is zero.
    runSeconds(1.1);
    EXPECT_EQ(*walker.stage, 5);
    EXPECT_FALSE(walker.isPending(task));
}

TEST_F(Routines, DieWithTheirOwnerAsDelayedCallsDo) {
    const std::function<void(Walker&)> endings[]{
        [](Walker& walker) { walker.remove(); },
        [](Walker& walker) { walker.object().destroy(); },
        [](Walker&) { scenes().reload(); },
    };
    load([](Scene&) {});
    for (const auto& end : endings) {
        auto& walker = create().add<Walker>();
        const auto counter = walker.stage;
        walker.start(walker.count(counter));
        walker.after(0.5f, [counter] { *counter = -100; });
        runFrames(2);
        end(walker);
        runSeconds(1);
        // Two frames ran before the ending and one more carried it out, hence 3. A surviving
        // delayed call would have left -100 at 0.5 s.
        EXPECT_EQ(*counter, 3);
        EXPECT_EQ(counter.use_count(), 1) << "the routine's frame or the call was kept";
    }
}

TEST_F(Routines, EndOnDeactivationWhileDelayedCallsGoOn) {
    auto& walker = create().add<Walker>();
    int calls = 0;
    walker.start(walker.count(walker.stage));
    const TaskId repeating = walker.every(0.5f, 1, [&] { ++calls; });
    walker.object().setActive(false);
    runSeconds(2);
    walker.cancel(repeating);
    walker.object().setActive(true);
    runSeconds(2);
    // Calls fall at 0.5 s and 1.5 s while the object is inactive; after the cancel none follow.
    // The routine does not resume on reactivation, so its counter stays at 0.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(*walker.stage, 0);
}

TEST_F(Routines, OneThatThrowsIsLoggedOnce) {
    auto& walker = create().add<Walker>();
    walker.start(walker.stumble());
    runSeconds(1);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("tripped")));
}

} // namespace
