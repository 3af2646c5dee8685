/*
 * Plays the harvest game from its tile to its results, and checks its sickles, tilt angles, field
 * and state machine. CropTest opens the game on its custom menu with the board connected; two
 * derived fixtures change only how the app gets there. The tests steer with scripted players, raw
 * board tilts, keys or actions sent straight to States. They then read the outcome from the game's
 * single instances and from the objects in the scene.
 */
#include "core/log/manager_script.h"
#include "drive/scripted_player.h"
#include "drive/scripted_radio.h"
#include "engine/animation/shake.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/scene.h"
#include "engine/services/accelerometer.h"
#include "engine/services/key.h"
#include "engine/services/settings.h"
#include "engine/ui/image.h"
#include "games/crop/cooldown.h"
#include "games/crop/crop_settings.h"
#include "games/crop/helper.h"
#include "games/crop/proc_gen.h"
#include "games/crop/sickles.h"
#include "games/crop/states.h"
#include "support/journey_test.h"

#include <algorithm>

namespace {

using namespace games::crop;
using engine::Vec2;
using GameState = States::GameState;
using Action = States::Action;

/// Sideways lean, as a tilt ratio, that puts a sickle out on any difficulty without scraping the ground.
constexpr float reapingLean = 0.21f;

/// From the games carousel to the custom menu, which the game opens on.
class CropTest : public testing_support::JourneyTest {
protected:
    void SetUp() override {
        startWithBoard();
        openGame();
    }

    // Kept apart from SetUp so that the derived fixtures can reach the same menu after another
    // start.
    void openGame() {
        app.tap("Games");
        app.wait(1);
        drive::tapGameTile(app, "Crop");
        app.untilScene("Crop");
        app.wait(1);
        app.tap("TutorialOk");
    }

    // Reads Instance at each call and does not check it for null, so it is for use only once the
    // Crop scene is up. The same goes for field, and for sickle with a name that is not in the
    // scene.
    States& states() const { return *States::Instance; }
    ProcGen& field() const { return *ProcGen::Instance; }
    engine::Object& sickle(const char* name) const { return *engine::findByName(name); }

    /// Leans towards the side of the next crop that is still standing, or stays level.
    Vec2 towardsNextCrop() const {
        const engine::Object* next = nullptr;
        for (const char* tag : {tags::wheat, tags::corn})
            for (engine::Object* crop : engine::findAllByTag(tag)) {
                // A crop whose mesh is missing or switched off no longer counts as standing, so
                // the lean moves on to the next one.
                const auto* stalks = crop->getInChildren<engine::MeshView>();
                const float z = crop->position().z;
                // A crop stays a target until it is 1 unit behind the player, so that the lean is
                // held while the sickle passes through. With the player at 0 and crops at -0.5 and
                // 3 the first is chosen; once it is at -1 or further back, the second.
                if (stalks && stalks->enabled() && z > ProcGen::playerRealPos - 1 && (!next || z < next->position().z))
                    next = crop;
            }
        // The size of the lean is fixed and only its side changes. A crop at exactly 0 counts as
        // left.
        return {next ? (next->position().x > 0 ? reapingLean : -reapingLean) : 0, 0};
    }
};

TEST_F(CropTest, ASlowPlayerReapsAnEasyCustomGameAndSeesItOnTheResults) {
    ASSERT_EQ(states().gameState, GameState::CustomMenu);
    // The time slider's knob, from four minutes to its shortest end.
    play("drag 718 350 440 350\ntap PlayGame");
    // Checks that the drag really reached the one-minute end, since the rest of the test counts on
    // a game of 60 seconds.
    ASSERT_EQ(engine::settings().getInt("Settings_maxPlayTimeSeconds"), 60);
    ASSERT_EQ(states().gameState, GameState::WaitForPlayerCG);
    {
        // The player reads the field while it steers, and lives only in this block, so that
        // another one can take over on the results.
        const drive::ScriptedPlayer player(
            app, [this] { return towardsNextCrop(); }, drive::slowPlayer);
        app.until([this] { return states().gameState == GameState::CG; }, "the game to start", 10);
        app.wait(2);
        // Leaning right swings the right sickle out over the wheat, which lies on the right of the screen.
        app.until([this] { return towardsNextCrop().x > 0; }, "wheat ahead", 30);
        // Gives the slow player time to lean and the sickle time to swing. In these tests a sickle
        // beyond 2 units from the middle is out and one within 1 unit is in.
        app.wait(1);
        EXPECT_GT(sickle("RightSickle").position().x, 2);
        EXPECT_LT(std::abs(sickle("LeftSickle").position().x), 1);
        app.untilText("Harvest done");
        app.wait(1);
    }
    EXPECT_EQ(states().timePlayed, 60);
    const ProcGen& counts = field();
    // Asserted and not just expected, because the percentages below divide by these counts and
    // mean little with only a few crops.
    ASSERT_GT(counts.totalWheatPassed, 10);
    ASSERT_GT(counts.totalCornPassed, 10);
    // The mean of the two percentages, whatever the number of each crop: 38 of 40 wheat and 18 of
    // 20 corn give (95 + 90) / 2 = 92.5, while all crops taken together would give 93.3. The
    // factor 100.0f comes first to keep the division in floating point.
    const float total = (100.0f * counts.totalWheatReaped / counts.totalWheatPassed +
                         100.0f * counts.totalCornReaped / counts.totalCornPassed) /
                        2;
    EXPECT_GE(total, 90);
    const auto shown = texts();
    // The figure is found by its place, as the text right after its caption, so the results must
    // keep that order. stof reads the leading number and ignores what follows it.
    const auto caption = std::ranges::find(shown, "Total");
    ASSERT_LT(caption + 1, shown.end());
    EXPECT_GE(std::stof(caption[1]), 90) << caption[1];
    EXPECT_THAT(app.takeSounds(), testing::Contains("crop/harvest_done"));

    // Nobody taps anything for 15 seconds, and the player only sways: the results close into free ride.
    const drive::ScriptedPlayer swaying(
        app, [] { return Vec2{}; }, drive::slowPlayer);
    // Half a second beyond the limit. This is the step from GameEnd on WaitTooLong in the table of
    // states below.
    app.wait(15.5);
    EXPECT_EQ(states().gameState, GameState::WaitForPlayerFR);
    EXPECT_TRUE(app.shows("Waiting for Player..."));
}

TEST_F(CropTest, AnObstacleBreaksASickleForItsCooldownAndShakesTheCamera) {
    engine::settings().setInt("Settings_gameDifficultyLevel", 1);
    play("tap CropFreeRide");
    // A constant lean keeps the right sickle out, in the way of the rock that is planted next.
    const drive::ScriptedPlayer player(
        app,
        [] {
            return Vec2{reapingLean, 0};
        },
        drive::slowPlayer);
    app.until([this] { return states().gameState == GameState::FR; }, "the ride to start", 10);
    app.wait(1);
    auto& hits = sickle("RightSickle").require<SickleTakeHit>();
    // With a single point left, one hit is enough to break the sickle.
    ASSERT_EQ(hits.hp, 1);
    auto& camera = *engine::find<engine::Shake>();
    // A copy taken before the hit. Later the camera must be back at exactly this position, without
    // drift.
    const engine::Vec3 rest = camera.object().position();

    // Plants the rock itself instead of waiting for the field to bring one, which makes the moment
    // of the hit predictable.
    field().PlantThing({ElementType::RockObs, 0, 2}, true, 4);
    app.until([&] { return hits.hp == 0; }, "the rock to break the sickle", 5);
    EXPECT_THAT(app.takeSounds(), testing::Contains("crop/bang"));
    EXPECT_TRUE(camera.shaking());
    EXPECT_TRUE(hits.icon()->grey->enabled());
    // While it is broken the sickle has no collider, so it can touch nothing until the cooldown
    // ends.
    EXPECT_FALSE(sickle("RightSickle").require<engine::Collider3D>().enabled());

    // Two looks bracket the cooldown: still broken after 2.4 seconds, whole again after 2.8.
    app.wait(2.4);
    EXPECT_EQ(hits.hp, 0);
    EXPECT_EQ(camera.object().position(), rest);
    app.wait(0.4);
    EXPECT_EQ(hits.hp, 1);
    EXPECT_TRUE(sickle("RightSickle").require<engine::Collider3D>().enabled());
    // By then the icon has filled, flown to the board and gone.
    app.wait(1);
    EXPECT_FALSE(hits.icon()->grey->enabled());
    EXPECT_FALSE(hits.icon()->color->enabled());
}

TEST_F(CropTest, OnHardALeanPastTheReapingAngleScrapesTheGroundAndReapsNothing) {
    Settings::Instance->gameDifficultyLevel = Hard;
    // The short tilt counts as the move that starts the ride. The level seconds after it let the
    // tutorial run out, so that the scrape is tested in FR.
    play("tap CropFreeRide\ntilt 3 0\nwait 0.1\ntilt 0 0\nwait 4");
    ASSERT_EQ(states().gameState, GameState::FR);
    // Drops the sounds made so far, so that the scrape found below belongs to this lean.
    app.takeSounds();

    // 28 degrees of the game's angle: past hard's 27, within its cut of 29.
    app.radio().tilt(28.0f / 90 * 19, 0);
    app.wait(0.5);
    // The sickle is still out at this angle, so reaping is stopped by this flag and not by the
    // sickle's place.
    EXPECT_FALSE(states().reapingAllowed);
    EXPECT_GT(sickle("RightSickle").position().x, 2);
    EXPECT_THAT(app.takeSounds(), testing::Contains("crop/scrape"));
    EXPECT_TRUE(sickle("RightSickle").findChild("Sparks")->require<engine::ParticleEmitter>().isPlaying());

    // Less than 9 degrees either way keeps both sickles in.
    app.radio().tilt(-8.0f / 90 * 19, 0);
    app.wait(1);
    // The ban lifts by itself once the lean is back within bounds.
    EXPECT_TRUE(states().reapingAllowed);
    for (const char* name : {"RightSickle", "LeftSickle"})
        EXPECT_LT(std::abs(sickle(name).position().x), 1) << name;
}

TEST_F(CropTest, TheGymAnglesComeStraightFromTheBoardAndAreCutAtTheirOwnLimits) {
    auto& gym = engine::activeScene().create("Gym").add<GymModeHelperI>();
    app.runFrames(1);
    // Drops twelve results and returns the thirteenth, so that an angle which approaches its value
    // over several calls has time to arrive.
    const auto settled = [&] {
        for (int i = 0; i < 12; ++i)
            gym.CalculateFinalTiltAngle();
        return gym.CalculateFinalTiltAngle();
    };
    // On the scale of 19 to 90 degrees, -1.9 is -9 degrees and 0.95 is 4.5.
    app.radio().tilt(-1.9f, 0.95f);
    app.runFrames(2);
    const TiltAngles small = settled();
    EXPECT_NEAR(small.rl, -9, 0.5f);
    EXPECT_NEAR(small.fb, 4.5f, 0.5f) << "no change of sign, unlike the game's own angles";
    // Both would be 90 degrees without a limit. The cut values are compared exactly, and the two
    // directions have different limits: 25 for one, -10 for the other.
    app.radio().tilt(19, -19);
    app.runFrames(2);
    const TiltAngles cut = settled();
    EXPECT_EQ(cut.rl, 25);
    EXPECT_EQ(cut.fb, -10);
}

TEST_F(CropTest, TheFieldStandsStillWhileTheMenuIsOpen) {
    ASSERT_EQ(states().gameState, GameState::CustomMenu);
    // Counts all objects and not only crops, so that anything the field adds under the menu shows
    // up.
    const auto planted = [] { return engine::allObjects().size(); };
    engine::Object& ground = *engine::findByName("Ground");
    const engine::Vec3 at = ground.position();
    const std::size_t before = planted();
    app.wait(5);
    EXPECT_EQ(ground.position(), at);
    EXPECT_EQ(planted(), before);
    EXPECT_EQ(engine::findByName("Barn"), nullptr);
    EXPECT_EQ(engine::findByName("Sheep"), nullptr);
}

TEST_F(CropTest, TheCustomGameButtonWaitsUnderNoPanelAndReopensTheMenu) {
    // Asks for the controls anew at each call, since the same question is put with the menu open,
    // closed and open again.
    const auto offered = [&] {
        return std::ranges::any_of(app.controls(),
                                   [](const auto& control) { return control.name == "CropCustomGame"; });
    };
    ASSERT_EQ(states().gameState, GameState::CustomMenu);
    EXPECT_FALSE(offered()) << "it peeks out from under the open menu";
    play("tap PlayGame\nwait 1");
    ASSERT_TRUE(offered());
    play("tap CropCustomGame\nwait 1");
    EXPECT_EQ(states().gameState, GameState::CustomMenu);
    EXPECT_FALSE(offered());
}

TEST_F(CropTest, StandingStillReturnsToWaitingWithAFreshField) {
    // The tilt wakes the game, and from then on the board lies still.
    play("tap CropFreeRide\ntilt 2 0\nwait 0.5\ntilt 0 0");
    app.until([this] { return states().gameState == GameState::FR; }, "the ride to start", 10);
    // Five seconds of rest must not yet end the ride. The ten that follow must, so the limit lies
    // between the two looks.
    app.wait(5);
    ASSERT_EQ(states().gameState, GameState::FR);
    EXPECT_GT(states().endlessTimePlayed, 3);

    app.wait(10);
    EXPECT_EQ(states().gameState, GameState::WaitForPlayerFR);
    // Both times are cleared: the one of the current field and the one that runs on across
    // free-ride loops.
    EXPECT_EQ(states().endlessTimePlayed, 0);
    EXPECT_EQ(states().timePlayed, 0);
    EXPECT_TRUE(app.shows("Waiting for Player..."));
}

/// The game opened after a while elsewhere in the app.
class CropLateTest : public CropTest {
protected:
    static constexpr double minutesElsewhere = 10;
    void SetUp() override {
        startWithBoard();
        // Lets 600 seconds pass before the scene exists. A field that measured its travel from the
        // start of the app would try to catch up on them.
        app.wait(minutesElsewhere * 60);
        openGame();
    }
};

TEST_F(CropLateTest, TheFieldLaysItsGroundAtItsOwnPaceHoweverLongTheAppHasRun) {
    const auto grounds = [] {
        return std::ranges::count_if(engine::allObjects(),
                                     [](const engine::Object* object) { return object->name == "Ground"; });
    };
    // Taken with the menu still open, while the field stands still. The difference is a net one,
    // as pieces removed in the meantime lower it.
    const auto before = grounds();
    play("tap PlayGame\nwait 5");
    // A piece on each side each `groundBumpUnitLength` that the field travels: a handful in five seconds.
    constexpr int aHandful = 12;
    EXPECT_LE(grounds() - before, aHandful);
}

class CropInputTest : public CropTest {
protected:
    // Does nothing, so that the test can start the app with keys instead of the board and open the
    // game itself.
    void SetUp() override {}
};

TEST_F(CropInputTest, TheArrowKeysAndTheTabletsAccelerometerSwingTheSicklesToo) {
    startWithKeys();
    openGame();
    // A key ramps the lean up too gently to count as a move; letting go of it does.
    play("tap CropFreeRide\nkey Right 1.5\nwait 4");
    EXPECT_EQ(states().gameState, GameState::FR);
    app.key(engine::Key::Right, 0.5);
    EXPECT_GT(sickle("RightSickle").position().x, 2);
    // Held twice as long as Right, because the lean to the right has to be undone first.
    app.key(engine::Key::Left, 1);
    EXPECT_LT(sickle("LeftSickle").position().x, -2);

    // On the console tablet, its own sensor: the board's right edge dips as the tablet's does.
    core::ManagerScript::useKeyBoard = false;
    core::ManagerScript::useAccelerometer = true;
    engine::settings().setInt("Settings_isVimoActive", 0);
    // The cast throws if another accelerometer is provided, so a wrong setup ends the test here.
    auto& tablet = dynamic_cast<engine::StandInAccelerometer&>(engine::accelerometer());
    tablet.held = engine::Vec3{0.2f, 0, -0.5f};
    app.open("Crop");
    play("tap CropFreeRide\nwait 1");
    EXPECT_GT(sickle("RightSickle").position().x, 2);
    tablet.held = engine::Vec3{-0.2f, 0, -0.5f};
    app.wait(1);
    EXPECT_LT(sickle("LeftSickle").position().x, -2);
    // The flag is static and would stay set. The checks above are EXPECTs, so a failed one does
    // not keep the test from getting here.
    core::ManagerScript::useAccelerometer = false;
}

TEST_F(CropTest, TheStatesFollowTheirTable) {
    // The board rests, so that only the actions below move the machine.
    States& machine = states();
    // Brings the machine from wherever the last row left it to the target, by actions alone. The
    // first two end in the custom menu, and from there the path forks. GameEnd, for example, takes
    // CloseButton, TestButton, PlayButton, Move, Finish, Finish.
    const auto reach = [&](GameState target) {
        machine.GotAction(Action::CloseButton);
        machine.GotAction(Action::TestButton);
        // These states lie behind PlayButton, the others behind the closed menu.
        const bool custom = target == GameState::WaitForPlayerCG || target == GameState::TutorialCG ||
                            target == GameState::CG || target == GameState::GameEnd;
        machine.GotAction(custom ? Action::PlayButton : Action::CloseButton);
        // The CloseButton just sent has shut the menu, so it is opened once more.
        if (target == GameState::CustomMenu)
            machine.GotAction(Action::TestButton);
        if (target == GameState::WaitForPlayerFR || target == GameState::WaitForPlayerCG ||
            target == GameState::CustomMenu)
            return;
        machine.GotAction(Action::Move);
        if (target == GameState::TutorialFR || target == GameState::TutorialCG)
            return;
        machine.GotAction(Action::Finish);
        if (target == GameState::GameEnd)
            machine.GotAction(Action::Finish);
    };
    using enum States::GameState;
    // Rows with the same state on both sides check that the action leaves the machine where it is.
    const struct {
        GameState from{};
        Action action{};
        GameState to{};
    } table[]{
        {WaitForPlayerFR, Action::Move, TutorialFR},
        {WaitForPlayerFR, Action::TestButton, CustomMenu},
        {WaitForPlayerFR, Action::NoMove, WaitForPlayerFR},
        {WaitForPlayerCG, Action::Move, TutorialCG},
        {WaitForPlayerCG, Action::TestButton, CustomMenu},
        {TutorialFR, Action::Finish, FR},
        {TutorialFR, Action::TestButton, CustomMenu},
        {TutorialFR, Action::NoMove, WaitForPlayerFR},
        {TutorialCG, Action::Finish, CG},
        {TutorialCG, Action::NoMove, WaitForPlayerFR},
        {FR, Action::Finish, FR},
        {FR, Action::TestButton, CustomMenu},
        {FR, Action::NoMove, WaitForPlayerFR},
        {FR, Action::PlayButton, FR},
        {CG, Action::Finish, GameEnd},
        {CG, Action::NoMove, WaitForPlayerFR},
        {CG, Action::TestButton, CustomMenu},
        {GameEnd, Action::WaitTooLong, WaitForPlayerFR},
        {GameEnd, Action::TryAgainButton, WaitForPlayerCG},
        {GameEnd, Action::Move, GameEnd},
        {CustomMenu, Action::PlayButton, WaitForPlayerCG},
        {CustomMenu, Action::WaitTooLong, WaitForPlayerFR},
        {CustomMenu, Action::Finish, CustomMenu},
    };
    for (const auto& [from, action, to] : table) {
        reach(from);
        // Stops at once if reach went astray, since the row would then test another state.
        ASSERT_EQ(machine.gameState, from) << States::name(from);
        // Both timers get a value other than zero, so a sum of 0 afterwards shows that the action
        // cleared them, even in rows where the state stays the same.
        machine.notMovingTimer = machine.notClickingTimer = 3;
        machine.GotAction(action);
        EXPECT_EQ(machine.gameState, to) << States::name(from) << " + " << States::name(action);
        EXPECT_EQ(machine.notMovingTimer + machine.notClickingTimer, 0);
    }

    // A free-ride loop ends four seconds early and starts a new field, but the ride and its counts go on.
    reach(FR);
    // Marks to tell the two kinds of value apart: the counts must survive the new field, the
    // position must not.
    field().totalWheatReaped = 7;
    field().totalWheatPassed = 9;
    field().playerFakePos = 100;
    // Moving both starts back ages the ride by 296 seconds without waiting, four short of a full
    // loop of 300. The next frame then ends the loop: timePlayed starts at 0 again, while
    // endlessTimePlayed keeps its 296.
    machine.lastGameStartedTime -= 296;
    machine.endlessLastGameStartedTime -= 296;
    app.runFrames(1);
    EXPECT_EQ(machine.gameState, FR);
    EXPECT_EQ(machine.timePlayed, 0);
    EXPECT_GE(machine.endlessTimePlayed, 296);
    EXPECT_EQ(field().totalWheatReaped, 7);
    EXPECT_EQ(field().totalWheatPassed, 9);
    // Below 1 and not exactly 0, which leaves room for what the new field travels within the
    // frame.
    EXPECT_LT(field().playerFakePos, 1);
}

} // namespace
