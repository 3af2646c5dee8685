#pragma once

#include "core/ui/hide_show_go.h"
#include "engine/audio/audio_clip.h"
#include "engine/services/date_time.h"
#include "engine/ui/text.h"

/// The egg-bump game: a bar tilts with the board, and the ball that rolls on it bumps an egg.
namespace games::eggbump {

/// The play scene's panels and ways out.
class eggManager : public engine::Component {
public:
    static inline engine::Handle<eggManager> instance;
    static inline bool seenTutorialDialog = false;

    int finalLevel = 3; ///< Finishing it shows the result.
    int levelFinishScore = 10;
    engine::Handle<engine::Object> wellDoneScreen, mainscreen;
    engine::Handle<engine::Text> endTimeLabel;
    engine::Handle<engine::Object> tutorialDialog;
    engine::Handle<core::HideShowGO> obscuringSpirtes; ///< Hidden while the tutorial shows.
    engine::AudioClip winSound;

    static void Retry();
    static void Menu();
    /// Shows the result, or hides it and plays again.
    void EndGame(bool show) { showWellDone(show); }
    void showWellDone(bool show);
    /// After the tutorial: the sprites come back and the clock starts from now.
    void tutorialDone();

    void onCreate() override { instance = *this; }
    void onStart() override;
    void onUpdate() override;
};

/// The wall-clock time played, less the pauses.
class eggTimer : public engine::Component {
public:
    static inline engine::Handle<eggTimer> instance;

    engine::DateTime timeStart, pauseStart;
    double timer = 0; ///< Seconds.
    engine::Handle<engine::Text> label, pauseTimeLabel;

    /// "mm:ss" of a time span: its minutes and seconds parts, so an hour and a minute shows "01:00".
    static std::string format(double seconds);
    double elapsed() const;
    void pauseTimer();
    void backFromPause();
    /// Stores the time played so far as the game's result.
    void storeTime() const;

    void onCreate() override { instance = *this; }
    void onStart() override;
    void onStep() override;
};

} // namespace games::eggbump
