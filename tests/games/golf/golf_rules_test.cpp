/*
 * Plays golf courses through the real scenes and checks how they finish, what they are built of
 * and how their parts move. openCourse stores the course and difficulty, opens the scene and gets
 * past the tutorial; after that the tests reach into the live GameSetup and Sphere. Courses are
 * numbered from zero, so the eighteenth is 17. Settings carry the course and times from scene to
 * scene, and statics hold the player mode, the tutorial flag and the start time, so tests set
 * those they depend on.
 */
#include "core/navigation/master_manager.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scenes.h"
#include "engine/services/clock.h"
#include "engine/services/input.h"
#include "engine/services/settings.h"
#include "games/golf/globals.h"
#include "games/golf/sphere.h"
#include "support/journey_test.h"

#include <fmt/format.h>

namespace {

using engine::settings;
using engine::Vec2;
namespace golf = games::golf;

class GolfRules : public testing_support::JourneyTest {
protected:
    GolfRules() { startWithKeys(); }

    /// Opens a course past its tutorial, with the ball at rest: no key leans it.
    void openCourse(int level, int difficulty = 0, const char* scene = "Golf") {
        // The settings come before the open, since the scene builds its course from them.
        play(fmt::format("set level int {}\nset difficulty int {}\nopen {}", level, difficulty, scene));
        // The dialog is tapped only while it still holds the course back; once it has been seen, a
        // course may be built without it.
        if (!golf::GameSetup::seenTutorialDialog || !setup().isBuilt())
            play("tap TutorialOk");
    }

    static golf::GameSetup& setup() { return *engine::find<golf::GameSetup>(); }
    static golf::Sphere& ball() { return *engine::find<golf::Sphere>(); }
    // The default of -1 keeps a missing entry from passing as course 0.
    static int level() { return settings().getInt("level", -1); }
};

TEST_F(GolfRules, EachBandEndsAfterItsLastCourseAndAFreeRideAfterTheEighteenth) {
    struct Row {
        int difficulty, level, next;
        const char* scene;
    };
    // The bands are courses 0 to 5, 6 to 11 and 12 to 17, and each last course leads back to the
    // first of its band. Difficulty 0 runs through all eighteen, so course 5 simply leads on to 6.
    for (const Row& row : {Row{1, 5, 0, "GolfGameOver"}, Row{2, 11, 6, "GolfGameOver"}, Row{3, 17, 12, "GolfGameOver"},
                           Row{0, 17, 0, "GolfGameOver"}, Row{0, 5, 6, "GolfWellDone"}, Row{2, 0, 1, "GolfWellDone"},
                           Row{3, 13, 14, "GolfWellDone"}}) {
        SCOPED_TRACE(fmt::format("difficulty {}, course {}", row.difficulty, row.level));
        openCourse(row.level, row.difficulty);
        ball().levelCompleted();
        app.runFrames(3);
        EXPECT_EQ(level(), row.next);
        EXPECT_EQ(scene(), row.scene);
    }
}

TEST_F(GolfRules, ACourseCompletesOnceWhenBothBallsAndTheKeysFinishItInOneStep) {
    core::MasterManager::TwoPlayerModeEnabled = true;
    settings().setFloat("totaltime", 30);
    openCourse(3, 1, "Golf2Players");
    app.wait(2);
    // Drops the sounds made so far, so that the count below covers only the finish.
    app.takeSounds();
    // The keys go down together and are held for one frame. Their release is only posted, and runs
    // with the frames after both balls have completed as well.
    for (const bool down : {true, false}) {
        engine::input().post(engine::KeyEvent{engine::Key::N, down});
        engine::input().post(engine::KeyEvent{engine::Key::E, down});
        if (down)
            app.runFrames(1);
    }
    for (golf::Sphere* each : engine::findAll<golf::Sphere>())
        each->levelCompleted();
    app.runFrames(3);

    EXPECT_EQ(level(), 4);
    // The 30 stored seconds plus the 2 waited, added once.
    EXPECT_NEAR(settings().getFloat("score"), 32, 0.1);
    EXPECT_EQ(std::ranges::count(app.takeSounds(), "golf/hole"), 1);
    EXPECT_EQ(scene(), "GolfWellDone");
}

TEST_F(GolfRules, UntilTheCourseIsBuiltTheBallRestsAndNoTimeCounts) {
    // Opened without openCourse, which would tap the tutorial away.
    play("set level int 0\nopen Golf");
    const Vec2 start = ball().object().position();
    play("key Right 3");
    EXPECT_EQ(Vec2(ball().object().position()), start) << "behind the tutorial";
    EXPECT_EQ(ball().TimeLabelUI->text, "00:00");

    play("tap TutorialOk\nkey Right 1.2");
    EXPECT_GT(ball().object().position().x, start.x + 0.1f);
    // Only the 1.2 seconds after the tap count; with the 3 before it the clock would show 00:04.
    EXPECT_EQ(ball().TimeLabelUI->text, "00:01");
}

TEST_F(GolfRules, TheClockShowsMinutesAndSecondsOfTheHour) {
    for (const auto& [seconds, shown] : std::initializer_list<std::pair<double, std::string>>{
             {0, "00:00"}, {59.9, "00:59"}, {60, "01:00"}, {3600 + 65, "01:05"}})
        EXPECT_EQ(golf::Sphere::clockText(seconds), shown) << seconds;
}

TEST_F(GolfRules, EachCoursePutsTheBallAndTheHoleInTheirPlaces) {
    struct Row {
        int level;
        Vec2 ball, hole;
        bool holeMoves, upAndDown;
    };
    for (const Row& row : {Row{0, {-6.7f, 0}, {6, -1.92f}, false, false}, Row{1, {6.7f, 0}, {-6, 0.04f}, false, false},
                           Row{6, {-6.7f, 0}, {6, 3.9f}, true, true}, Row{16, {6.7f, 0}, {-6, 0.04f}, true, false},
                           Row{25, {7.6f, 0}, {0, 0}, true, false}}) {
        SCOPED_TRACE(row.level);
        openCourse(row.level);
        const auto& hole = *engine::find<golf::Finish>();
        EXPECT_EQ(ball().PrimaryBallStartLocation, row.ball);
        EXPECT_EQ(hole.isRun, row.holeMoves);
        EXPECT_EQ(hole.isRunY, row.upAndDown);
        if (row.level != 25) {
            EXPECT_NEAR(hole.object().position().x, row.hole.x, 0.3f);
        }
        if (row.upAndDown) {
            app.runFrames(20);
            // Twenty frames at 0.1 bring the hole down by about 2 from 3.9. The tolerance allows
            // for a frame or two more or less.
            EXPECT_NEAR(hole.object().position().y, 3.9f - 1.9f, 0.25f) << "down at 0.1 a frame";
        }
    }
}

TEST_F(GolfRules, AllSwitchesOpenTheGatesAndARingClosesThemAgain) {
    openCourse(14);
    auto& gate = *setup().cubes.front();
    auto& switches = *setup().Rhombuss;
    ASSERT_EQ(switches.size(), 9u);
    for (std::size_t i = 0; i < 8; ++i)
        switches[i]->touch();
    EXPECT_TRUE(gate.boxCollider2D->enabled()) << "eight of nine touched";
    switches[8]->touch();
    EXPECT_FALSE(gate.boxCollider2D->enabled());
    EXPECT_FALSE(gate.CubeBackground->enabled());

    openCourse(17);
    auto& circles = setup().circles;
    const auto open = [&] {
        return std::ranges::count_if(circles, [](const auto& circle) { return !circle->circleCollider2D->enabled(); });
    };
    (*setup().Rhombuss)[0]->touch();
    // On this course two switches are enough: the first alone opens nothing, and the second opens
    // the six rings 3 to 8.
    EXPECT_EQ(open(), 0);
    (*setup().Rhombuss)[1]->touch();
    EXPECT_EQ(open(), 6);
    for (const int gateIndex : {3, 4, 5, 6, 7, 8})
        EXPECT_FALSE(circles[static_cast<std::size_t>(gateIndex)]->circleCollider2D->enabled()) << gateIndex;

    auto& body = ball().object().require<engine::Body2D>();
    // Away from the start and moving, so that the return to the start and the kept velocity can
    // both be seen.
    ball().object().setPosition({-1, 0, 0});
    body.velocity = {0.5f, 0.25f};
    // The first ring is not one of the gates. Touching it closes them, clears every switch and
    // puts the ball back.
    ball().onTriggerEnter(*circles.front()->circleCollider2D);
    EXPECT_EQ(open(), 0);
    for (const auto& rhombus : *setup().Rhombuss) {
        EXPECT_FALSE(rhombus->IsTach);
        EXPECT_FALSE(rhombus->filledSprite->object().active()) << "a cleared switch looks untouched";
    }
    EXPECT_EQ(Vec2(ball().object().position()), ball().PrimaryBallStartLocation);
    EXPECT_EQ(body.velocity, (Vec2{0.5f, 0.25f}));
}

TEST_F(GolfRules, TheBallIsTooBigToSlipPastAClosedGate) {
    struct Row {
        int level;
        Vec2 gap; ///< The widest gap beside the closed gate.
        bool hazard;
    };
    for (const Row& row :
         {Row{10, {3, 0}, false}, Row{10, {3, 2.35f}, false}, Row{11, {2.99f, 3.3f}, false}, Row{14, {5, 4.45f}, false},
          Row{14, {5, -4.45f}, false}, Row{17, {-2, 3.025f}, true}, Row{17, {-2, 4.4f}, true}}) {
        SCOPED_TRACE(fmt::format("course {} at ({}, {})", row.level, row.gap.x, row.gap.y));
        openCourse(row.level);
        const float radius = ball().object().require<engine::Collider2D>().as<engine::shapes::Circle>().radius;
        // A circle of the ball's own radius is laid in the gap and must overlap something there.
        // On course 17 the obstacles are triggers, which the query reports only when asked.
        const auto touched =
            engine::physics2D().overlapping(engine::shapes::Circle{radius}, row.gap, 0, {.triggers = row.hazard});
        // The ball itself may lie in the overlap and does not count as an obstacle.
        EXPECT_TRUE(std::ranges::any_of(
            touched, [](const engine::Collider2D* collider) { return collider->object().tag != "Player"; }));
    }
}

TEST_F(GolfRules, ARingOnALineWalksItsStepsToAndFro) {
    openCourse(12);
    const auto walker = std::ranges::find_if(setup().circles, [](const auto& circle) { return circle->isGoTO; });
    ASSERT_NE(walker, setup().circles.end());
    const golf::Circle& circle = **walker;
    ASSERT_EQ(circle.points.size(), 120u) << "points 0 to 118, then the far point";
    // The line is 7.7 long, so a step is about 0.064. Point 118 lies at about 0.47, and the last
    // point is set to the far end at 0.6 exactly.
    const float step = (0.6f + 7.1f) / 120;
    EXPECT_NEAR(circle.points[118].x, -7.1f + 118 * step, 1e-4f);
    EXPECT_EQ(circle.points.back(), (Vec2{0.6f, 1.8f}));

    int highest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        app.runFrames(1);
        highest = std::max(highest, circle.indexGoto);
    }
    // 240 frames are enough to reach the last index, 119, and turn back.
    EXPECT_EQ(highest, 119);
    EXPECT_LT(circle.indexGoto, 119) << "on its way back";
}

TEST_F(GolfRules, ASwingingBarTurnsEightAndAHalfDegreesEachWay) {
    openCourse(8);
    const auto& bar = *setup().cubes.front();
    float least = bar.rotationz, most = bar.rotationz;
    // Long enough for the bar to reach both ends of its swing, whichever way it starts.
    for (int frame = 0; frame < 500; ++frame) {
        app.runFrames(1);
        least = std::min(least, bar.rotationz);
        most = std::max(most, bar.rotationz);
    }
    EXPECT_NEAR(least, 120, 0.01f);
    EXPECT_NEAR(most, 128.5f, 0.01f);
}

TEST_F(GolfRules, TheWellDoneScreenAddsTheCourseAndGoesOnToTheSameKindOfCourse) {
    for (const bool twoPlayers : {false, true}) {
        core::MasterManager::TwoPlayerModeEnabled = twoPlayers;
        settings().setFloat("totaltime", 100);
        // The start is set 75 seconds back in place of waiting. With the 100 stored that makes
        // 175, shown as 02:55.
        golf::GameSetup::levelTimeStart = engine::clock().now().plusSeconds(-75);
        app.open("GolfWellDone");
        EXPECT_TRUE(app.shows("01:15"));
        EXPECT_TRUE(app.shows("02:55"));
        EXPECT_NEAR(settings().getFloat("totaltime"), 175, 0.1);
        // The screen moves on by itself, with no tap.
        app.wait(2.2);
        EXPECT_EQ(scene(), twoPlayers ? "Golf2Players" : "Golf");
    }
}

} // namespace
