/*
 * Flies the pipe game's real scenes by script and checks the countdown, the score, shields,
 * crashes and the flash. Time passes as a test plays its waits or runs frames, so the expected
 * speeds and countdowns are sums of the waits played so far. A touch is made by handing a freshly
 * tagged collider straight to the avatar's trigger handler. A crash then runs through
 * deathCountdown to the menu, whose overlay counts down and starts the next flight.
 */
#include "accounts/local/login_helper.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/scene.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/pipe/avatar.h"
#include "games/pipe/pipe_menu.h"
#include "games/pipe/pipe_player.h"
#include "support/engine_test.h"
#include "support/journey_test.h"

namespace {

using namespace games::pipe;
using engine::Vec2;

/// The real scene, with the craft steered from here rather than by a board.
class PipeFlightTest : public testing_support::JourneyTest {
protected:
    PipeFlightTest() {
        startWithKeys();
        app.open("Pipe");
        play("tap TutorialOk");
        player = engine::find<Player>();
        menu = engine::find<MainMenu>();
        avatar = engine::find<Avatar>();
        player->tilt = [this] { return lean; };
        // A signed-in user's best goes straight into the table, without the name dialog that stops time.
        accounts::LoginHelper::currentUser.emplace("ADA", 1, engine::DateTime());
    }

    /// Past the first countdown, into the flight.
    void takeOff() { play("wait 5.1"); }
    bool overlayShown() const { return menu->object().active(); }
    /// Something that the craft touches, as the physics would report it.
    engine::Collider3D& thing(const std::string& tag) {
        // The 0.02 s is played before the collider is added, so no physics step meets it before
        // the caller hands it to the trigger handler. Each call moves the flight on by 0.02 s,
        // which the speeds expected below include.
        engine::Object& made = engine::activeScene().create(tag);
        made.tag = tag;
        play("wait 0.02");
        return made.add<engine::Collider3D>();
    }
    // Speed after that many seconds of flight with no shield running. The boost from leaning is
    // left out because velocity does not keep it.
    float speedAt(float seconds) const { return player->startVelocity + player->acceleration * seconds; }

    Vec2 lean;
    engine::Handle<Player> player;
    engine::Handle<MainMenu> menu;
    engine::Handle<Avatar> avatar;
};

TEST_F(PipeFlightTest, TheCountdownShowsFiveToZeroAndTheFlightStartsWithTheZero) {
    EXPECT_EQ(menu->countDownText->text, "5");
    // After 4.5 s half a second is left, and the label shows it rounded up as 1.
    play("wait 4.5");
    EXPECT_EQ(menu->countDownText->text, "1");
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(player->distanceTraveled, 0);
    play("wait 0.6");
    EXPECT_EQ(menu->countDownText->text, "0");
    EXPECT_FALSE(overlayShown());
    EXPECT_FALSE(engine::device().screen.pointerVisible);
    EXPECT_GT(player->distanceTraveled, 0);
}

TEST_F(PipeFlightTest, ANewCountdownReplacesARunningOneSoTwoLostCraftsStartOneFlight) {
    takeOff();
    play("wait 0.5");
    player->setEnabled(false); // holds the distance, which only a new start sets back to 0
    menu->EndGame(1);
    // The two countdowns overlap: 2 s + 3.5 s puts the later check 5.5 s after the first EndGame
    // but only 3.5 s after the second. A start from the first would show as a distance of 0.
    play("wait 2");
    menu->EndGame(2);
    EXPECT_TRUE(engine::device().screen.pointerVisible);
    play("wait 3.5");
    EXPECT_TRUE(overlayShown());
    EXPECT_GT(player->distanceTraveled, 0) << "the first countdown no longer starts a flight";
    play("wait 7"); // a second best in a row waits ten seconds
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(player->distanceTraveled, 0);
}

TEST_F(PipeFlightTest, TheScoreIsTenTimesTheDistanceAndANewBestWaitsTenSeconds) {
    takeOff();
    // Both labels show ten times the value with the rest cut off, not rounded: 12.34 gives 123,
    // and 5.67 gives 56 rather than 57.
    player->hud->SetValues(12.34f, 5.67f);
    EXPECT_EQ(player->hud->distanceLabel->text, "123");
    EXPECT_EQ(player->hud->velocityLabel->text, "56");

    // Removing the user whom the constructor signed in brings up the name dialog, which stops
    // time.
    accounts::LoginHelper::currentUser.reset();
    menu->EndGame(12.34f);
    EXPECT_EQ(menu->scoreLabel->text, "123");
    EXPECT_EQ(engine::settings().getInt(MainMenu::scoreKey), 123);
    EXPECT_EQ(menu->countDownText->text, "10");
    // Nobody is signed in, so the table asks for a name and time stands still until it is given.
    EXPECT_EQ(engine::time().scale(), 0);
    play("wait 0.2\ntap SaveScore");
    EXPECT_EQ(engine::time().scale(), 1);
    play("wait 0.5");
    EXPECT_TRUE(app.shows("123"));
    EXPECT_TRUE(app.shows("Guest"));
}

TEST_F(PipeFlightTest, LeaningUpBoostsAndLeaningDownBrakesWithoutChangingTheSpeed) {
    player->boostFactor = 10;
    takeOff();
    struct Case {
        float leanUp;
        bool forwards;
    };
    // Leaning adds boostFactor times the lean to the way flown, but not to velocity. At a velocity
    // of 2, half a second would give (2 + 10) * 0.5 = 6 forwards and (2 - 10) * 0.5 = -4
    // backwards. The tolerance leaves room for the speed gained meanwhile.
    for (const auto [leanUp, forwards] : {Case{1, true}, Case{-1, false}}) {
        lean = {0, leanUp};
        const float distance = player->distanceTraveled, velocity = player->velocity;
        const int pieces = player->pipeSystem->pipeSerialNumber;
        play("wait 0.5");
        const float flown = player->distanceTraveled - distance;
        EXPECT_NEAR(flown, (velocity + player->boostFactor * leanUp) * 0.5f, 0.2f) << leanUp;
        EXPECT_NEAR(player->velocity, velocity + player->acceleration * 0.5f, 0.01f) << "the boost is not kept";
        if (!forwards) {
            EXPECT_LT(flown, 0) << "a strong brake flies backwards";
            EXPECT_EQ(player->pipeSystem->pipeSerialNumber, pieces) << "but takes no piece back";
        }
    }
}

TEST_F(PipeFlightTest, AShieldSmashesObstaclesAndItsExtraSpeedEndsBeforeItsInvincibility) {
    const auto& power = *engine::find<PowerUp_Shield>(engine::Search::Everything);
    // The checks below need a stretch in which the extra speed has ended while the first shield,
    // picked up about a second before the other, still runs.
    ASSERT_LT(power.secondsToSlowDown + 1, power.secondsToCancel);
    takeOff();
    const float before = player->velocity;
    avatar->onTriggerEnter3D(thing("PickUp"));
    EXPECT_NEAR(player->velocity, before + power.sheildExtraSpeed, 0.01f);
    play("wait 1");
    avatar->onTriggerEnter3D(thing("PickUp"));
    // 1.04 s is 0.02 + 1 + 0.02, from the two calls of thing() and the wait between them.
    EXPECT_NEAR(player->velocity, speedAt(1.04f) + 2 * power.sheildExtraSpeed, 0.05f) << "two shields stack";

    engine::Collider3D& rock = thing("obstacle");
    // The handle turns false once the collider is destroyed, whereas the reference would dangle,
    // so the check goes through the handle.
    const engine::Handle<engine::Collider3D> smashed = rock;
    avatar->onTriggerEnter3D(rock);
    play("wait 0.02");
    EXPECT_FALSE(smashed) << "smashed";
    EXPECT_LT(avatar->deathCountdown, 0);

    play("wait " + std::to_string(power.secondsToSlowDown));
    // More than secondsToSlowDown has passed since either pick-up, so both extras are taken off
    // again and the plain acceleration is left.
    EXPECT_NEAR(player->velocity, speedAt(power.secondsToSlowDown + 1.1f), 0.05f);
    EXPECT_TRUE(avatar->isInvincible);
    play("wait " + std::to_string(power.secondsToCancel - power.secondsToSlowDown));
    EXPECT_FALSE(avatar->isInvincible);
}

TEST_F(PipeFlightTest, ACrashLosesTheCraftAfterItsExplosionAndBuildsTheChainAgain) {
    takeOff();
    play("wait 1");
    const float flown = player->distanceTraveled;
    auto oldPiece = player->currentPipe;
    avatar->onTriggerEnter3D(thing("obstacle"));
    EXPECT_NEAR(avatar->deathCountdown, avatar->explosion1->lifetime.max, 0.01f);
    EXPECT_EQ(player->velocity, 0);
    EXPECT_FALSE(player->ufo->active());
    EXPECT_GT(player->flash->currentPrecent, 0);
    EXPECT_TRUE(avatar->explosion1->isPlaying());
    avatar->onTriggerEnter3D(thing("obstacle"));
    EXPECT_NEAR(avatar->deathCountdown, avatar->explosion1->lifetime.max, 0.05f) << "one crash at a time";

    play("wait " + std::to_string(avatar->explosion1->lifetime.max + 0.1f));
    EXPECT_TRUE(overlayShown());
    // The distance was read before thing() played its 0.02 s, so the stored score may be a little
    // higher. The tolerance of 20 is two units of distance.
    EXPECT_NEAR(engine::settings().getInt(MainMenu::scoreKey), flown * 10, 20);
    EXPECT_FALSE(oldPiece) << "the chain is built anew";
    EXPECT_EQ(player->pipeSystem->pipeSerialNumber, 0);
    EXPECT_FALSE(player->pipeWorld->active());
    EXPECT_TRUE(avatar->trail1->emitting);
}

TEST_F(PipeFlightTest, AShieldRunningAtACrashOrARestartTakesNoSpeedFromTheNextFlight) {
    const auto& power = *engine::find<PowerUp_Shield>(engine::Search::Everything);
    takeOff();
    avatar->onTriggerEnter3D(thing("PickUp"));
    play("wait 0.5");
    // StartCountDown(0) starts the next flight without a wait. The shield was picked up 0.5 s
    // earlier, so its slow-down falls due inside the new flight, where taking off the extra speed
    // would leave the craft too slow.
    menu->StartCountDown(0);
    play("wait " + std::to_string(power.secondsToSlowDown));
    EXPECT_NEAR(player->velocity, speedAt(power.secondsToSlowDown + 0.02f), 0.05f) << "after a restart";
    EXPECT_FALSE(avatar->isInvincible);

    avatar->onTriggerEnter3D(thing("PickUp"));
    avatar->isInvincible = false; // as when an earlier shield runs out first
    avatar->onTriggerEnter3D(thing("obstacle"));
    play("wait " + std::to_string(power.secondsToSlowDown));
    // The slow-down falls due while the craft stands at velocity 0, where a subtraction would make
    // it negative.
    EXPECT_GE(player->velocity, 0) << "after a crash";
    play("wait " + std::to_string(avatar->explosion1->lifetime.max));
    menu->StartCountDown(0);
    play("wait 1");
    EXPECT_NEAR(player->velocity, speedAt(1.02f), 0.05f);
}

using PipeFlashTest = testing_support::EngineTest;

TEST_F(PipeFlashTest, TheFlashFadesFrameByFrame) {
    auto& flash = create("Flash").add<WhiteFlash>();
    flash.startingPrecent = 40;
    flash.blinkSpeed = 12.5f;
    runFrames();
    flash.Flash();
    std::vector<int> seen;
    for (int frame = 0; frame < 5; ++frame) {
        runFrames();
        seen.push_back(flash.currentPrecent);
    }
    // Each frame takes off 12: 40 goes to 28, 16 and 4, and then stops at 0 instead of -8. The 40
    // itself is not seen, since frames run before each reading.
    EXPECT_THAT(seen, testing::ElementsAre(28, 16, 4, 0, 0));
}

} // namespace

namespace {

using PipeSecondCraftTest = testing_support::JourneyTest;

TEST_F(PipeSecondCraftTest, AnythingItTouchesCrashesItAndItsLossLeavesTheChainStanding) {
    startWithKeys();
    app.open("Pipe2Players");
    play("tap TutorialOk\nwait 5.1");
    auto& second = *engine::find<PipePlayer2>();
    auto& body = *engine::find<AvatarPlayer2>();
    ASSERT_GT(second.distanceTraveled, 0);
    // A copy of the handles from before the loss; a chain built again would hold other pieces.
    const std::vector<engine::Handle<Pipe>> chain = second.pipeSystem->pipes;

    engine::Object& orb = engine::activeScene().create("PickUp");
    orb.tag = "PickUp";
    body.onTriggerEnter3D(orb.add<engine::Collider3D>());
    EXPECT_GE(body.deathCountdown, 0) << "even a pick-up";
    EXPECT_EQ(second.velocity, 0);
    EXPECT_FALSE(second.ufo->active());

    play("wait " + std::to_string(body.explosion1->lifetime.max + 0.1f));
    EXPECT_TRUE(engine::find<MainMenu>()->object().active());
    EXPECT_EQ(second.pipeSystem->pipes, chain) << "only the first craft's loss builds the chain again";
    EXPECT_FALSE(second.pipeWorld->active());
}

} // namespace
