#include "drive/scripted_player.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/services/settings.h"
#include "games/tower/tower_game_manager.h"
#include "games/tower/tower_hud.h"
#include "support/journey_test.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using engine::Vec2;
using games::TowerGameManager;
using games::TowerLayers;

constexpr float halfFloor = 2, ballRadius = 0.4f, wallInside = 12.2f;

/// Where the floors at the ball's feet, with those too close together to fall between, run from and to.
std::optional<std::pair<float, float>> platformUnder(const engine::Object& ball) {
    const engine::Vec3 at = ball.position();
    std::vector<std::pair<float, float>> spans;
    for (engine::Object* floor : engine::findAllByTag("floor")) {
        const engine::Vec3 top = floor->position();
        if (std::abs(at.y - top.y - 0.65f) < 0.2f)
            spans.emplace_back(top.x - halfFloor, top.x + halfFloor);
    }
    std::ranges::sort(spans);
    std::optional<std::pair<float, float>> under;
    for (const auto& [from, to] : spans) {
        if (under && from < under->second + 2 * ballRadius)
            under->second = std::max(under->second, to);
        else if (under && under->first - ballRadius < at.x && at.x < under->second + ballRadius)
            break;
        else
            under.emplace(from, to);
    }
    if (under && under->first - ballRadius < at.x && at.x < under->second + ballRadius)
        return under;
    return std::nullopt;
}

/// Rolls off the floor by its nearer end, unless a wall closes that end.
Vec2 rollOff() {
    const engine::Object* ball = engine::findByTag("Player");
    const auto platform = ball ? platformUnder(*ball) : std::nullopt;
    if (!platform)
        return {};
    const float x = ball->position().x;
    const bool leftOpen = platform->first > -wallInside + 2 * ballRadius;
    const bool rightOpen = platform->second < wallInside - 2 * ballRadius;
    const bool nearerLeft = x - platform->first < platform->second - x;
    return {(nearerLeft && leftOpen) || !rightOpen ? -1.0f : 1.0f, 0};
}

class TowerJourney : public testing_support::JourneyTest {
protected:
    /// From the games carousel into a game, past its tutorial.
    void startGame() {
        play("tap Games\nwait 1");
        drive::tapGameTile(app, "Tower");
        play("until scene TowerMenu\ntap PlayGame\nuntil scene TowerGame\nwait 0.5");
        if (app.shows("Drop through the gaps"))
            play("tap TutorialOk");
    }

    engine::Object& ball() const { return *engine::findByTag("Player"); }
    float points() const { return engine::settings().getFloat(games::TowerKeys::points); }
};

TEST_F(TowerJourney, ASlowPlayerScoresAndOneWhoStandsStillReachesTheTable) {
    startWithBoard();
    startGame();
    {
        const drive::ScriptedPlayer player(app, rollOff, drive::slowPlayer);
        app.untilScene(games::TowerKeys::scene);
    }
    const float slowPoints = points();
    const float slowSeconds = engine::settings().getFloat(games::TowerKeys::time);
    EXPECT_GT(slowPoints, 50);
    EXPECT_GT(slowSeconds, 15);

    play("tap ScoreName\ntype Slow\ntap SaveScore\ntap OK\nuntil scene TowerMenu\ntap PlayGame\nuntil scene TowerGame");
    app.untilScene(games::TowerKeys::scene);
    EXPECT_LT(points(), slowPoints);
    EXPECT_LT(engine::settings().getFloat(games::TowerKeys::time), 15);
}

TEST_F(TowerJourney, ItCanBeLeftPausedOrNotAndPlayedAgainAfresh) {
    startWithKeys();
    startGame();
    play("wait 3\ntap Pause\ntap PauseLeave\nuntil scene MainMenu");
    EXPECT_EQ(engine::time().scale(), 1);

    startGame();
    EXPECT_EQ(games::Points::points, 0);
    EXPECT_LT(TowerGameManager::speed, TowerGameManager::startingSpeed + games::Points::speedUpPerPoint);
    play("wait 2\ntap Back\nuntil scene MainMenu");
    EXPECT_TRUE(engine::findAllByTag("floor").empty());
}

TEST_F(TowerJourney, TheArrowKeysSteerTheBall) {
    startWithKeys();
    startGame();
    const float start = ball().position().x;
    app.key(engine::Key::Left, 0.3);
    const float left = ball().position().x;
    app.key(engine::Key::Right, 0.6);
    EXPECT_LT(left, start - 1);
    EXPECT_GT(ball().position().x, left + 1);
}

TEST_F(TowerJourney, ANewGameLetsTheBallLandAgainAfterASuperModeThatNeverEnded) {
    startWithKeys();
    engine::physics2D().setLayersCollide(TowerLayers::ball, TowerLayers::floors, false);
    startGame();
    EXPECT_TRUE(engine::physics2D().layersCollide(TowerLayers::ball, TowerLayers::floors));
    play("wait 1");
    EXPECT_FALSE(TowerGameManager::ballInAir);
}

} // namespace
