/*
 * These tests cover the motion games: the level table read from data, then a running MotionRiver
 * scene. Tests either hand spawned objects straight to GameManager, which updates score, health,
 * level, speed and the HUD, or place them ahead of the player and let the scene run into them.
 * GameManager::Instance belongs to the open scene, so a reference taken from it must not be used
 * once another scene or a new game has replaced it.
 */
#include "core/navigation/master_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/services/json.h"
#include "engine/services/time.h"
#include "engine/ui/text.h"
#include "games/motion/camera_moves.h"
#include "games/motion/game_manager.h"
#include "games/motion/motion_hud.h"
#include "games/motion/motion_player_controller.h"
#include "games/motion/pickups.h"
#include "games/motion/template_spawner.h"
#include "support/journey_test.h"

#include <algorithm>

namespace {

using engine::Vec3;
using namespace games::motion;

TEST(MotionLevelTable, TotalsAddUpAllButTheLastRow) {
    std::vector<LevelConfig> levels(3);
    levels[2].totalCollectablesToPass = 42;
    // Rows need 3 collectables by default, so the running totals are 3 and 3 + 3 = 6.
    computeTotals(levels);
    EXPECT_EQ(levels[0].totalCollectablesToPass, 3);
    EXPECT_EQ(levels[1].totalCollectablesToPass, 6);
    EXPECT_EQ(levels[2].totalCollectablesToPass, 42) << "the last row keeps what the data says";
}

TEST(MotionLevelTable, AnEmptyTableOrListIsAnErrorThatNamesTheFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"gameName": "G", "collectables": ["a"], "hazards": ["b"], "levels": []})", "levels"},
        {R"({"gameName": "G", "collectables": [], "hazards": ["b"], "levels": [{}]})", "collectables"},
        {R"({"gameName": "G", "collectables": ["a"], "hazards": [], "levels": [{}]})", "hazards"},
        {R"({"gameName": "G", "collectables": ["a"], "hazards": ["b"]})", "levels"}};
    // The last case leaves the levels field out altogether, which must fail in the same way as an
    // empty list.
    for (const auto& [text, field] : cases) {
        try {
            readMotionGame(engine::Json::parse(text, "games/motion/test.json"), "games/motion/test.json");
            ADD_FAILURE() << "accepted " << text;
        } catch (const engine::JsonError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("games/motion/test.json")) << text;
            EXPECT_THAT(error.what(), testing::HasSubstr(field)) << text;
        }
    }
    // One empty row is enough for a valid table; its fields fall back to their defaults.
    const MotionGameData read = readMotionGame(
        engine::Json::parse(R"({"gameName": "G", "collectables": ["a"], "hazards": ["b"], "levels": [{}]})", "t"), "t");
    EXPECT_EQ(read.levels.at(0).collectablesToPass, 3);
    EXPECT_EQ(read.levels.at(0).hazardPercent, 0.5f);
    EXPECT_EQ(read.playerHealth, 3);
}

class MotionGameTest : public testing_support::JourneyTest {
protected:
    MotionGameTest() { startWithBoard(); }

    // The tutorial flag is static and is set before the scene opens, so the game starts as it does
    // for a player who has already seen the dialog.
    GameManager& open(const std::string& scene = "MotionRiver") {
        GameManager::seenTutorialDialog = true;
        app.open(scene);
        return *GameManager::Instance;
    }

    // Index 0 takes from the main spawner and other values from the alternative one. The object is
    // placed far ahead at z = 200, so that the test's own call to OnCollect counts it rather than
    // a touch.
    static Collectable& collectable(GameManager& game, int index = 0) {
        TemplateSpawner& from = index == 0 ? *game._collectableSpawner : *game._altCollectableSpawner;
        return from.SpawnAt({0, 4, 200})->require<Collectable>();
    }
    static Hazard& hazard(GameManager& game) { return game._hazardSpawner->SpawnAt({0, 4, 200})->require<Hazard>(); }

    // The bar shows progress as the x scale of its fill, so the scale is what gets compared.
    static float barFill(GameManager& game) { return game._uiController->nextLevelBar->_fill->localScale().x; }
};

TEST_F(MotionGameTest, LevelsRiseAtTheRunningTotalsAndTheBarStartsAgainEachTime) {
    GameManager& game = open();
    // A collectablesToPass of -1 marks a level without a goal, the last one.
    game._levelConfigs = {{.collectablesToPass = 3, .speedMultiplier = 1},
                          {.collectablesToPass = 3, .speedMultiplier = 1.5f},
                          {.collectablesToPass = -1, .speedMultiplier = 2}};
    // The totals are derived from the rows, so replacing the rows calls for computing them again.
    // Here level 1 starts at 3 collected and level 2 at 6.
    computeTotals(game._levelConfigs);
    const float start = game._startingSpeed;
    // Each entry holds the number collected, the level index, the speed multiplier and the bar's
    // share. At 4 collected, one of the second level's three is in, so the share is 1/3. From 6 on
    // the last level keeps a full bar.
    const std::tuple<int, int, float, float> afterEach[] = {
        {1, 0, 1, 1.0f / 3}, {2, 0, 1, 2.0f / 3}, {3, 1, 1.5f, 0}, {4, 1, 1.5f, 1.0f / 3}, {6, 2, 2, 1}, {9, 2, 2, 1}};
    int collected = 0;
    for (const auto& [count, level, speed, fill] : afterEach) {
        while (collected < count) {
            game.OnCollect(collectable(game));
            ++collected;
        }
        EXPECT_EQ(game.currentLevel(), level) << count;
        EXPECT_FLOAT_EQ(game.MovementSpeed, speed * start) << count;
        // The share runs between the sliver and 1, so a share of 0 still shows the sliver.
        EXPECT_NEAR(barFill(game), engine::blend(NextLevelBar::sliver, 1.0f, fill), 1e-4f) << count;
    }
    // The label counts from 1, so level index 2 reads "3".
    EXPECT_EQ(game._uiController->levelText->text, "3");
    EXPECT_THAT(app.takeSounds(), testing::Contains("motion/level"));

    game.OnCollect(collectable(game, 1));
    EXPECT_EQ(game.collected(0), 9) << "an extra collectable counts apart from the main ones";
    EXPECT_EQ(game.collected(1), 1);
}

TEST_F(MotionGameTest, TheLastLifeEndsTheGameAndLaterHitsDoNothing) {
    GameManager& game = open();
    // With a single life left, one hit must end the game, and a score of 2 is small enough to show
    // the floor at 0.
    game.Health = 1;
    game.Score = 2;
    Hazard& first = hazard(game);
    game.OnCollideHazard(first);
    EXPECT_EQ(game.Score, 0) << "the score never falls below 0";
    EXPECT_EQ(game.Health, 0);
    EXPECT_EQ(game.MovementSpeed, 0);
    EXPECT_TRUE(game._uiController->endGameUI->object().active());

    game.OnCollideHazard(hazard(game));
    EXPECT_EQ(game.Health, 0) << "a hit after the end must not read as unlimited lives";
    // The rows are counted 3 seconds after the end and again 5 seconds later. An equal count shows
    // that spawning has stopped.
    play("wait 3");
    const auto rows = engine::findAllByTag("Collectable").size() + engine::findAllByTag("Hazard").size();
    play("wait 5");
    EXPECT_EQ(engine::findAllByTag("Collectable").size() + engine::findAllByTag("Hazard").size(), rows)
        << "no rows are spawned once the game is over";
    EXPECT_THAT(texts(), testing::Contains(testing::HasSubstr("Game over")));
    play("wait 10");
    ASSERT_TRUE(GameManager::Instance) << "the countdown starts a new game";
    // The manager is fetched afresh, because game refers to the one from the finished round.
    const GameManager& next = *GameManager::Instance;
    EXPECT_FALSE(next.isOver());
    EXPECT_GT(next.MovementSpeed, 0);
    EXPECT_FALSE(next._uiController->endGameUI->object().active());
}

TEST_F(MotionGameTest, UnlimitedHealthOnlyCostsScoreAndTheIndicationShowsThePenaltyInRed) {
    GameManager& game = open();
    game.Health = GameManager::unlimitedHealth;
    game.Score = 2;
    Hazard& rock = hazard(game);
    game.OnCollideHazard(rock);
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(game.Health, GameManager::unlimitedHealth);
    EXPECT_GT(game.MovementSpeed, 0);
    play("wait 0.05");
    std::vector<ScoreIndicator*> shown = game.indicators->getAllInChildren<ScoreIndicator>();
    ASSERT_EQ(shown.size(), 1u);
    // The label shows the full penalty, even though the score had just 2 points to lose.
    EXPECT_EQ(shown[0]->text->text, "-" + std::to_string(rock._collideScorePenalty));
    // Alpha is set to 1 on both sides, so that a fading label still compares by its colour.
    EXPECT_EQ(shown[0]->text->color.withAlpha(1), shown[0]->_negativeScoreColor.withAlpha(1));

    game.OnCollect(collectable(game));
    play("wait 0.05");
    shown = game.indicators->getAllInChildren<ScoreIndicator>();
    // The penalty's label is still on screen, so the new one comes second.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->text->text, "+10");
    EXPECT_EQ(shown[1]->text->color.withAlpha(1), shown[1]->_positiveScoreColor.withAlpha(1));
}

TEST_F(MotionGameTest, ExtrasComeOnlyBehindCollectablesNeverWithAHazardRow) {
    GameManager& game = open();
    // The assignment resets the other fields to their defaults. No row is chosen as a hazard row
    // at first, but each collectable row is then turned into one, which is the path where an extra
    // could wrongly slip in.
    for (LevelConfig& level : game._levelConfigs)
        level = {.hazardPercent = 0, .replaceCollectableWithHazardPercent = 1};
    // Rows spawned while the scene opened still followed the old settings, so their collectables
    // are removed before the count.
    for (engine::Object* thing : engine::findAllByTag("Collectable"))
        thing->destroy();
    play("wait 8");
    EXPECT_TRUE(engine::findAllByTag("Collectable").empty());
    EXPECT_FALSE(engine::findAllByTag("Hazard").empty());
}

TEST_F(MotionGameTest, TheBankEasesBackToLevelAtTheReferenceSpeed) {
    GameManager& game = open();
    MotionPlayerController& piece = *game._playerController;
    // The first call sets a known starting lane. The second moves half the distance for a full
    // rotation, which gives a tilt of -0.5.
    piece.SetLanePosition(0);
    piece.SetLanePosition(piece._distanceToFullRotation / 2);
    const float banked = piece.tilt();
    EXPECT_NEAR(banked, -0.5f, 1e-4f) << "moving right banks to the right, clockwise on screen";
    const int frames = 15;
    // Repeating the present lane position means no sideways movement, so each call just eases the
    // tilt by _maxSpeedReference times the frame time. No frame runs in between, so that time is
    // the same for all 15 calls.
    for (int i = 0; i < frames; ++i)
        piece.SetLanePosition(piece.lanePosition());
    EXPECT_NEAR(piece.tilt(), banked + frames * piece._maxSpeedReference * engine::time().delta(), 1e-3f);
    // Sixty further calls are more than the rest of the way needs, so an ease that did not stop at
    // 0 would show up as a positive tilt.
    for (int i = 0; i < 60; ++i)
        piece.SetLanePosition(piece.lanePosition());
    EXPECT_NEAR(piece.tilt(), 0, 1e-6f) << "it comes to rest without swinging past level";
}

TEST_F(MotionGameTest, TheCameraTargetStartsThreeQuartersAlongAndAShakeRestartsInFull) {
    GameManager& game = open();
    CameraTargetMover& target = *game._playerController->cameraTarget;
    // Setting the same two transforms again puts the target back at its starting point, whatever
    // the frames since opening did to it.
    target.SetTransforms(target._minTransform, target._maxTransform);
    const Vec3 min = target._minTransform->localPosition(), max = target._maxTransform->localPosition();
    EXPECT_NEAR(glm::distance(target.object().localPosition(), min + (max - min) * 0.75f), 0, 1e-4f);

    ScreenShake& shake = game._cameraHolder->require<ScreenShake>();
    // The rest position is read before the first shake. The second shake begins while the holder
    // is displaced, and must still return it here, not to the displaced spot.
    const Vec3 rest = shake.object().localPosition();
    shake.Shake();
    play("wait 0.2");
    shake.Shake();
    // A restart sets the remaining time to the full duration and does not add to what was left.
    EXPECT_FLOAT_EQ(shake.timeRemaining(), shake._shakeDuration);
    play("wait 0.5");
    EXPECT_EQ(shake.timeRemaining(), 0);
    EXPECT_EQ(shake.object().localPosition(), rest);
}

TEST_F(MotionGameTest, TheBarShowsASliverWhenEmptyAndIsFullForTheLastLevel) {
    GameManager& game = open();
    UIController& ui = *game._uiController;
    // Each entry holds collected, needed and the expected scale. 5 of 3 is capped at 1, a negative
    // number on either side means a full bar, and 0 of 0 gives the sliver instead of a division by
    // zero.
    const std::tuple<int, int, float> cases[] = {
        {0, 3, NextLevelBar::sliver}, {3, 3, 1}, {5, 3, 1}, {4, -1, 1}, {-1, 3, 1}, {0, 0, NextLevelBar::sliver}};
    for (const auto& [collected, needed, scale] : cases) {
        ui.UpdateNextLevelBar(collected, needed);
        EXPECT_FLOAT_EQ(barFill(game), scale) << collected << " of " << needed;
    }
}

TEST_F(MotionGameTest, TheFloorPiecesLeapfrogWithoutAGapAndReachBehindTheCamera) {
    GameManager& game = open();
    // Without unlimited health, hazards met during the 40 seconds could end the game and stop the
    // floor. The tripled speed makes the pieces swap places more often.
    game.Health = GameManager::unlimitedHealth;
    game.MovementSpeed *= 3;
    const auto objects = engine::allObjects();
    const auto named =
        std::ranges::find_if(objects, [](const engine::Object* object) { return object->name == "Floor"; });
    ASSERT_NE(named, objects.end());
    engine::Object& floor = **named;
    ASSERT_EQ(floor.childCount(), 2u);
    // The distance between the two centres at the start is one piece's length, and it has to stay
    // that way after each leap.
    const float length = std::abs(floor.child(1).position().z - floor.child(0).position().z);
    const float camera = game._cameraHolder->position().z;
    for (int second = 0; second < 40; ++second) {
        play("wait 1");
        const float a = floor.child(0).position().z, b = floor.child(1).position().z;
        EXPECT_NEAR(std::abs(a - b), length, 0.01f) << second << " s";
        // The rear piece's back edge is its centre less half a length. It has to lie behind the
        // camera, or the end of the floor would come into view.
        EXPECT_LT(std::min(a, b) - length / 2, camera) << second << " s";
    }
}

TEST_F(MotionGameTest, TouchingAHazardCostsOneLifeOnceAndAPickUpRidesAlongAsItPlaysOut) {
    GameManager& game = open();
    // Hazards from the opening rows go first, so that the one placed below is what costs the life.
    for (engine::Object* thing : engine::findAllByTag("Hazard"))
        thing->destroy();
    engine::Object& piece = game._playerController->object();
    const Vec3 ahead = piece.position() + Vec3{0, 0, 30};
    Hazard& rock = *game._hazardSpawner->SpawnAt(ahead)->get<Hazard>();
    const int lives = game.Health;
    play("wait 0.5");
    EXPECT_EQ(game.Health, lives - 1) << "one hit, however many frames they touch";
    EXPECT_TRUE(rock.collided());
    EXPECT_FALSE(rock._hideOnCollide.at(0)->activeSelf());
    auto& animator = *piece.getInChildren<engine::Animator>();
    EXPECT_TRUE(animator.flag("Damaged"));
    play("wait 1");
    // The flag is raised by the hit and drops by itself within the next second.
    EXPECT_FALSE(animator.flag("Damaged"));

    // The listener lasts as long as the subscription object, so counting has to stay in scope
    // until passed is checked.
    int passed = 0;
    const engine::Subscription counting =
        Collectable::OnCollectablePassedOriginEvent.listen([&passed](Collectable&) { ++passed; });
    // The score is read after the hit, so the penalty does not enter the comparison.
    const int score = game.Score;
    Collectable& lily = *game._collectableSpawner->SpawnAt(ahead)->get<Collectable>();
    play("wait 0.35");
    EXPECT_TRUE(lily.collected());
    // Once picked up, the collectable becomes a descendant of the player's piece, which is what
    // carries it along.
    EXPECT_TRUE(lily.object().isWithin(piece));
    EXPECT_EQ(game.Score, score + lily._collectScore);
    EXPECT_EQ(game.collected(0), 1);
    play("wait 2");
    EXPECT_LE(passed, 2) << "once on reaching the camera's depth and once when picked up";
    EXPECT_GE(passed, 1);
}

TEST_F(MotionGameTest, TheBracketKeysSpeedTimeUpAndDownUntilTheGameIsLeft) {
    open();
    // Each press of the right bracket doubles the scale, 1 to 2 to 4, and the left one halves it
    // to 2. The waits separate the presses.
    play("key BracketRight 0.05\nwait 0.1\nkey BracketRight 0.05\nwait 0.1");
    EXPECT_EQ(engine::time().scale(), 4);
    play("key BracketLeft 0.05\nwait 0.1");
    EXPECT_EQ(engine::time().scale(), 2);
    app.open("MainMenu");
    EXPECT_EQ(engine::time().scale(), 1);
}

TEST_F(MotionGameTest, ATwoPlayerSceneWithTheModeOffLeavesTheSecondPieceAlone) {
    // The mode is a static flag and is set before the scene opens, since the second piece is set
    // up or left out from there.
    core::MasterManager::TwoPlayerModeEnabled = false;
    GameManager& game = open();
    EXPECT_FALSE(game._2playerController->initialized());
    EXPECT_FALSE(game._2playerController->object().active());
}

TEST_F(MotionGameTest, APairWithoutTwoChildrenWarnsAndHoldsNoBounds) {
    GameManager& game = open();
    engine::Object& lonely = engine::activeScene().create("Lonely");
    // The child exists before the pair is added, so the pair finds one child where it needs two.
    // The frames that follow give it time to log the warning.
    lonely.createChild("Only");
    auto& pair = lonely.add<MinMaxTransformPair>();
    play("wait 0.05");
    EXPECT_FALSE(pair.holdsBoth());
    EXPECT_THAT(log.takeLines(), testing::Contains(testing::HasSubstr("..Lonely has 1 children!")));
    (void)game;
}

} // namespace
