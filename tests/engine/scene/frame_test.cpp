/*
 * Drives the engine frame by frame and checks when components are created, started, stepped,
 * updated and destroyed. Probes write "name:step" entries into one shared journal, and a test
 * compares that list, whole or filtered through take, with the expected order. Tests on the
 * fixture set up objects or post input, run frames, then read the results; the journal keeps
 * growing until take empties it. The last two tests do without the fixture: one has to end an
 * engine itself, the other needs no engine.
 */
#include "engine/scene/template.h"
#include "engine/services/input.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::Probe;

/// A base of its own, so that the journal outlives the engine's destruction steps.
struct Journal {
    std::vector<std::string> journal;
};

// Bases are destroyed in reverse order, so Journal must stay listed before EngineTest; otherwise
// probes would write their destroy entries into a vector that is already gone.
class Frame : protected Journal, public testing_support::EngineTest {
protected:
    Probe& probe(Object& object) { return object.add<Probe>(journal); }

    /// Empties the journal and returns its entries for these steps.
    std::vector<std::string> take(std::initializer_list<std::string_view> steps) {
        // Entries that match none of the steps are dropped too, so a later take sees just what
        // came after this one. A step is compared with the end of an entry: "update" picks the
        // updates of all probes, "d:update" narrows it to one object.
        auto entries = std::exchange(journal, {});
        std::erase_if(entries, [&](const std::string& entry) {
            return std::ranges::none_of(steps, [&](std::string_view step) { return entry.ends_with(step); });
        });
        return entries;
    }
};

// Within a phase the order is that of the probes, not of their objects: b exists first, but a's
// probe is added first. Steps are 0.02 s apart, so 0.041 s holds two. The delayed call runs
// between update and animate, and its requests wait: a still goes through animate, late and gui,
// and the next scene is created and started at the end of the same frame.
TEST_F(Frame, RunsItsPhasesInOrderAndEachPhaseInCreationOrder) {
    app.scenes.add("Next", [&](Scene& scene) { probe(scene.create("next")); });
    Object& parent = create("b");
    auto& first = probe(parent.createChild("a"));
    probe(parent);
    first.after(0, [&] {
        first.note("call");
        first.object().destroy();
        scenes().load("Next");
    });

    app.runFrame(0.041);

    EXPECT_THAT(journal,
                ElementsAre("a:create", "b:create", "a:start", "b:start", "a:step", "b:step", "a:step", "b:step",
                            "a:update", "b:update", "a:call", "a:animate", "b:animate", "a:late", "b:late", "a:gui",
                            "b:gui", "a:destroy", "b:destroy", "next:create", "next:start"));
}

TEST_F(Frame, StepsFollowScaledTimeAndAreBounded) {
    probe(create());
    runSeconds(2);
    EXPECT_NEAR(take({"step"}).size(), 100, 1);

    engine::time().setScale(0);
    runSeconds(1);
    EXPECT_THAT(take({"step"}), IsEmpty());

    engine::time().setScale(7);
    runSeconds(1);
    EXPECT_NEAR(take({"step"}).size(), 350, 1);

    // At scale 7 a minute would ask for 60 * 7 / 0.02 = 21,000 steps, so the steps of a single
    // frame must be capped.
    app.runFrame(60);
    EXPECT_LE(take({"step"}).size(), 20U);
}

TEST_F(Frame, AKeyPressReachesOneUpdateAndOneStep) {
    std::vector<std::string> seenIn;
    probe(create()).during = [&](std::string_view step) {
        if ((step == "step" || step == "update") && input().pressed(Key::N))
            seenIn.emplace_back(step);
    };
    input().post(KeyEvent{Key::N, true});
    app.runFrame(0.001); // Too short for a step.
    // The short frame's update has already seen the press. It is kept for the first step of this
    // frame and hidden from the later steps and from this update.
    app.runFrame(0.1);
    EXPECT_THAT(seenIn, ElementsAre("update", "step"));
}

TEST_F(Frame, KeyAxesRampSoThatATapTiltsALittle) {
    input().post(KeyEvent{Key::Left, true});
    runSeconds(0.1);
    EXPECT_NEAR(input().axis("Horizontal"), -0.15, 0.05);
    runSeconds(1);
    EXPECT_EQ(input().keyAxes(), Vec2(-1, 0));
    input().releaseKeys();
    runSeconds(0.5);
    EXPECT_EQ(input().keyAxes(), Vec2());
}

TEST_F(Frame, ASceneIsBuiltWholeAndInactiveObjectsWait) {
    Handle<Object> sleeper;
    load([&](Scene& scene) {
        probe(scene.create("a"));
        spawn({"b", [&](Object& copy) { probe(copy); }});
        sleeper = scene.create("c");
        sleeper->setActive(false);
        probe(sleeper->createChild("d"));
        EXPECT_THAT(journal, IsEmpty());
    });
    EXPECT_THAT(take({"create", "start"}), ElementsAre("a:create", "b:create", "a:start", "b:start"));

    sleeper->setActive(true);
    // Activation creates the probe at once, between frames, while its start waits for the next
    // frame.
    EXPECT_THAT(take({"create", "start"}), ElementsAre("d:create"));
    runFrames();
    EXPECT_THAT(take({"start", "d:update"}), ElementsAre("d:start", "d:update"));
}

TEST_F(Frame, ACopyIsCreatedAtOnceAndStartsInTheNextFrame) {
    auto& maker = probe(create("maker"));
    maker.after(0, [&] {
        probe(create("unfinished")); // Its fields might be set after the spawn.
        spawn({"copy", [&](Object& copy) { probe(copy); }});
        maker.note("returned");
    });
    runFrames();
    // No copy:start or copy:late shows up: the copy is created inside spawn but sits out the rest
    // of this frame.
    EXPECT_THAT(take({"create", "returned", "copy:start", "copy:late"}),
                ElementsAre("maker:create", "copy:create", "maker:returned", "unfinished:create"));
    runFrames();
    EXPECT_THAT(take({"copy:start", "copy:update"}), ElementsAre("copy:start", "copy:update"));
}

TEST_F(Frame, HandlesEmptyAtTheEndOfTheFrameAndStayEmpty) {
    const Handle<Object> parent = create();
    const Handle<Probe> component = probe(parent->createChild("child"));
    parent->destroy(0.5f);
    runSeconds(0.4);
    EXPECT_TRUE(parent && component);
    runSeconds(0.2);

    // New objects come before the checks, so that a handle that looked at its slot alone would now
    // find a newcomer.
    probe(create().createChild("takes the freed slots"));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(component);
    EXPECT_THROW(parent->setActive(false), std::logic_error);
}

TEST_F(Frame, AnExceptionAbandonsOnlyItsStep) {
    probe(create("faulty")).during = [](std::string_view step) {
        if (step == "update")
            throw std::runtime_error("boom");
    };
    probe(create("sound"));
    runFrames();
    EXPECT_THAT(take({"update", "late"}), ElementsAre("faulty:update", "sound:update", "faulty:late", "sound:late"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(AllOf(HasSubstr("Probe on \"faulty\""), HasSubstr("boom"))));
}

TEST_F(Frame, TheLastLoadWinsAndAnUnknownNameChangesNothing) {
    for (const char* name : {"A", "B"})
        app.scenes.add(name, [](Scene&) {});
    const Handle<Object> kept = create(), dropped = create();
    kept->keepAcrossScenes();

    scenes().load("A");
    scenes().loadInBackground("B");
    // The failed request leaves the pending one for B in place.
    scenes().load("Nowhere");
    runFrames();
    EXPECT_TRUE(dropped);
    runFrames();

    EXPECT_EQ(activeScene().name(), "B");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST(Quitting, RunsTheDestructionStepsOfKeptObjectsToo) {
    std::vector<std::string> journal;
    {
        Engine app;
        activeScene().create("kept").add<Probe>(journal).object().keepAcrossScenes();
        activeScene().create("plain").add<Probe>(journal);
        app.runFrame();
        // Drops the create and start entries, so what remains comes from the engine's destruction
        // at the end of this block.
        journal.clear();
    }
    EXPECT_THAT(journal, ElementsAre("plain:destroy", "kept:destroy"));
}

TEST(Signals, ListenersLeaveWithTheirSubscriptionEvenDuringAnEmit) {
    Signal<int> signal;
    std::vector<int> heard;
    Subscription second;
    // Runs before the second listener's turn, so -1 must be missing from what is heard.
    const Subscription first = signal.listen([&](int) { second.reset(); });
    second = signal.listen([&](int value) { heard.push_back(-value); });
    signal.add([&](int value) { heard.push_back(value); });
    signal.emit(1);
    EXPECT_THAT(heard, ElementsAre(1));
}

} // namespace
