/*
 * Pins down the order in which the state stack calls its states and when it destroys them. Probes
 * append a word to a shared log at each call and at their destruction, so a test compares the
 * whole sequence as one string. A probe may also pop, swap or clear from inside its own update,
 * which is the case where destroying a state too early would leave running code without its
 * object.
 */
#include "ballmaze/shell/state_manager.h"

#include <gmock/gmock.h>

namespace Marblo {
namespace {

/// Writes down what the stack calls on it, and can leave the stack from inside its own update.
class Probe : public BaseState {
public:
    Probe(std::string name, std::string& log) : name_(std::move(name)), log_(log) {}
    ~Probe() override { log_ += name_ + ".gone "; }

    void Initialize() override { log_ += name_ + ".init "; }
    ExitResult Cleanup() override {
        log_ += name_ + ".cleanup ";
        return StateExitValue{typeid(Probe), name_};
    }
    void Suspend() override { log_ += name_ + ".suspend "; }
    void Resume(const ExitResult& results) override {
        // Cleanup hands over the probe's name as a string, so the log shows whose result arrived;
        // an empty result is written as "none".
        log_ += name_ + ".resume(" + (results ? std::any_cast<std::string>(results->data) : "none") + ") ";
    }
    void Update() override {
        if (leave) {
            leave(*manager);
            // Still alive here: the stack keeps a state that left until the call into it returns.
            log_ += name_ + ".after ";
        }
    }

    std::function<void(StateManager&)> leave;

private:
    std::string name_;
    std::string& log_;
};

class StateStack : public testing::Test {
protected:
    std::unique_ptr<Probe> probe(const char* name) { return std::make_unique<Probe>(name, log); }

    // Declared before the stack and so destroyed after it, because probes still on the stack write
    // to the log as they die.
    std::string log;
    StateManager stack;
};

TEST_F(StateStack, PushAndPopSuspendAndResumeWithTheCleanupResult) {
    stack.PushState(probe("a"));
    stack.PushState(probe("b"));
    stack.PopState();
    EXPECT_EQ(log, "a.init a.suspend b.init b.cleanup a.resume(b) b.gone ");
    // One pushed state remains, and the entry at the bottom of a new stack counts as well.
    EXPECT_EQ(stack.Depth(), 2);
}

TEST_F(StateStack, SwapTouchesNeitherStateBelowAndDropsTheResult) {
    stack.PushState(probe("a"));
    stack.PushState(probe("b"));
    log.clear();
    stack.SwapState(probe("c"));
    EXPECT_EQ(log, "b.cleanup c.init b.gone ");
}

TEST_F(StateStack, ClearingResumesEachUncoveredStateAndLeavesOnlyTheNewOne) {
    stack.PushState(probe("a"));
    stack.PushState(probe("b"));
    log.clear();
    stack.ClearStack(probe("c"));
    // The uncovered state is resumed with the result before it is cleaned up in turn, and both are
    // destroyed only after the new state is initialized.
    EXPECT_EQ(log, "b.cleanup a.resume(b) a.cleanup c.init b.gone a.gone ");
    // The bottom entry is gone too, which is why the second clear below finds nothing to resume.
    EXPECT_EQ(stack.Depth(), 1);
    log.clear();
    stack.ClearStack(probe("d"));
    EXPECT_EQ(log, "c.cleanup d.init c.gone ");
}

TEST_F(StateStack, AStateThatLeavesFromItsOwnUpdateLivesUntilTheUpdateReturns) {
    const std::vector<std::pair<const char*, std::function<void(StateManager&)>>> ways{
        {"pop", [](StateManager& manager) { manager.PopState(); }},
        {"swap", [this](StateManager& manager) { manager.SwapState(probe("next")); }},
        {"clear", [this](StateManager& manager) { manager.ClearStack(probe("next")); }},
    };
    for (const auto& [way, leave] : ways) {
        // A stack of its own for each way, so that nothing carries over from the one before.
        StateManager own;
        log.clear();
        own.PushState(probe("base"));
        auto top = probe("top");
        // Set before the push, since the push takes ownership of the probe.
        top->leave = leave;
        own.PushState(std::move(top));
        own.Update();
        EXPECT_THAT(log, testing::HasSubstr("top.after top.gone")) << way;
    }
}

TEST_F(StateStack, TheBottomEntryCannotBePopped) {
    EXPECT_THROW(stack.PopState(), std::logic_error);
}

} // namespace
} // namespace Marblo
