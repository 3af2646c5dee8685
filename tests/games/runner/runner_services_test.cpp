/*
 * Checks the runner's coin, score and sound services against the stored settings. Some tests store
 * a value before openGame() and others start from a fresh game, so opening is left to each test.
 * The services are reached through their static Instance and stay the same objects over a replay,
 * while the best, the coins and the mute state are written to the settings as they change.
 */
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "games/runner/runner_services.h"
#include "games/runner/tetro_ui_manager.h"
#include "scenes/runner/runner_scenes.h"
#include "support/journey_test.h"

namespace {

using engine::settings;
using namespace games::runner;

class RunnerServicesTest : public testing_support::JourneyTest {
protected:
    RunnerServicesTest() {
        startWithKeys();
        scenes::laneRunnerTutorialSeen = true;
    }

    void openGame() { app.open("LaneRunner"); }
    static ScoreManager& scores() { return *ScoreManager::Instance; }
    static SoundManager& sounds() { return *SoundManager::Instance; }
};

TEST_F(RunnerServicesTest, AFreshInstallShowsAHundredCoinsAndNoBestAndIsNotMuted) {
    openGame();
    app.wait(0.1);
    // The first text under the counter is its caption, so the amount is looked for on the whole
    // screen.
    EXPECT_EQ(engine::findByName("RunnerCoins")->getInChildren<engine::Text>()->text, "Coins");
    EXPECT_TRUE(app.shows("100"));
    EXPECT_EQ(scores().HighScore, 0);
    EXPECT_EQ(CoinManager::Instance->Coins, CoinManager::INITIAL_COINS);
    EXPECT_FALSE(SoundManager::IsMuted());
}

TEST_F(RunnerServicesTest, OnlyAStoredOneMutes) {
    // Muting needs a stored integer of exactly 1. IsMuted() reads the setting anew at each call
    // and needs no open game.
    const std::pair<int, bool> cases[] = {{1, true}, {-1, false}, {0, false}, {7, false}};
    for (const auto& [stored, muted] : cases) {
        settings().setInt(SoundManager::MUTE_PREF_KEY, stored);
        EXPECT_EQ(SoundManager::IsMuted(), muted) << stored;
    }
    settings().setText(SoundManager::MUTE_PREF_KEY, "1");
    EXPECT_FALSE(SoundManager::IsMuted()) << "a value of another type";
}

TEST_F(RunnerServicesTest, ANewBestIsStoredTheMomentTheScorePassesIt) {
    // Stored before the game opens, so that the score service starts from a best of 3. Points 1 to
    // 3 leave it alone; 4 and 5 each store and announce a new best.
    settings().setInt(ScoreManager::HIGHSCORE, 3);
    openGame();
    std::vector<int> bests;
    const engine::Subscription heard = ScoreManager::HighscoreUpdated.listen([&](int best) { bests.push_back(best); });
    for (int point = 0; point < 3; ++point)
        scores().AddScore(1);
    EXPECT_FALSE(scores().HasNewHighScore) << "an equal score is no new best";
    EXPECT_TRUE(bests.empty());
    scores().AddScore(1);
    scores().AddScore(1);
    EXPECT_EQ(settings().getInt(ScoreManager::HIGHSCORE), 5);
    EXPECT_EQ(bests, (std::vector<int>{4, 5}));

    app.open("LaneRunner");
    EXPECT_EQ(scores().Score, 0) << "a new game";
    EXPECT_EQ(scores().HighScore, 5);
}

TEST_F(RunnerServicesTest, TheServicesAndTheirCountsOutliveAReplay) {
    openGame();
    const ScoreManager* first = ScoreManager::Instance.get();
    CoinManager::Instance->AddCoins(1);
    EXPECT_EQ(settings().getInt(CoinManager::COINS), 101);
    engine::find<TetroUIManager>()->ReplayButton();
    app.runFrames(3);
    // The pointer alone would not show a second service left beside the first, so the instances
    // are counted too.
    EXPECT_EQ(ScoreManager::Instance.get(), first);
    EXPECT_EQ(engine::findAll<ScoreManager>().size(), 1u);
    EXPECT_EQ(engine::findAll<CoinManager>().size(), 1u);
    EXPECT_EQ(engine::findAll<SoundManager>().size(), 1u);
    EXPECT_EQ(CoinManager::Instance->Coins, 101);
}

TEST_F(RunnerServicesTest, AnEighthCopyOfOneSoundAtOnceIsDropped) {
    openGame();
    app.takeSounds();
    for (int copy = 0; copy < 8; ++copy)
        sounds().PlaySound(sounds().hitItem);
    // The eighth call changes neither this count nor the sounds heard. Each copy gives its place
    // back after the clip's length, which brings the count down to 0.
    EXPECT_EQ(sounds().hitItem.simultaneousPlayCount, 7);
    app.runFrames(1);
    EXPECT_EQ(app.takeSounds().size(), 7u);
    app.wait(sounds().hitItem.clip.length());
    EXPECT_EQ(sounds().hitItem.simultaneousPlayCount, 0);
}

TEST_F(RunnerServicesTest, TheSoundButtonShowsTheStateItLeadsToAndStoresIt) {
    openGame();
    auto& screen = *engine::find<TetroUIManager>();
    std::vector<bool> heard;
    const engine::Subscription listening =
        SoundManager::MuteStatusChanged.listen([&](bool muted) { heard.push_back(muted); });
    // With sound on unMuteButton shows, and with sound off muteButton. Each click swaps them,
    // stores the state and announces it once.
    screen.EnableButton();
    EXPECT_TRUE(screen.unMuteButton->active());
    EXPECT_FALSE(screen.muteButton->active());
    screen.SoundClick();
    EXPECT_TRUE(screen.muteButton->active());
    EXPECT_FALSE(screen.unMuteButton->active());
    EXPECT_EQ(settings().getInt(SoundManager::MUTE_PREF_KEY), SoundManager::MUTED);
    EXPECT_TRUE(sounds().audioSource->mute);
    screen.SoundClick();
    EXPECT_EQ(settings().getInt(SoundManager::MUTE_PREF_KEY), SoundManager::UN_MUTED);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

} // namespace
