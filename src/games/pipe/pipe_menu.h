#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/text.h"
#include "games/scores/pipe_high_score.h"

namespace games::pipe {

class Player;
class PipePlayer2;

/// The overlay between flights: the last score, the table, and a countdown that starts the next flight by itself.
class MainMenu : public engine::Component {
public:
    static constexpr int startSeconds = 5;
    static constexpr int afterHighScoreSeconds = 10;
    static constexpr const char* scoreKey = "InfiPipeScore";

    engine::Handle<Player> player;
    engine::Handle<PipePlayer2> player2;
    engine::Handle<engine::Text> scoreLabel, countDownText;
    engine::Handle<PipeHighScore> highScore;
    engine::AudioClip bestSound; ///< For a score that enters the table.
    int count = startSeconds;

    /// Counts down afresh, in place of any countdown that is running.
    void StartCountDown() { StartCountDown(startSeconds); }
    void StartCountDown(int seconds);
    /// A craft is lost, having flown that far.
    void EndGame(float distance);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void countDown();
    void StartGame(int mode);

    engine::TaskId pending_{};
};

/// A plainer overlay, which starts one flight at once.
class PipeGameManager : public engine::Component {
public:
    engine::Handle<Player> player;

    void EndGame() { object().setActive(true); }

    void onStart() override;
};

} // namespace games::pipe
