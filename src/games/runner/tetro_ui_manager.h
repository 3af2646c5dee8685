#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace games::runner {

class CameraController;
class GroundManager;

/// The runner's screen: a point a second while the piece runs, the score, best and coin labels, the thresholds that
/// narrow the strip and turn the view, and the sound and replay buttons at the end.
class TetroUIManager : public engine::Component {
public:
    /// Seconds: between points, after the game's end before the buttons show, and the guard of the thresholds.
    static constexpr float tickPeriod = 1, buttonDelay = 1.5f, guardWait = 2;

    engine::Handle<GroundManager> groundManager;
    engine::Handle<CameraController> cameraController;
    engine::Handle<engine::Text> score, bestScore, gold;
    engine::Handle<engine::Object> muteButton, unMuteButton, replayButton; ///< Hidden at first.
    int scoreToScaleGround = 15;                                           ///< Every multiple narrows the strip.
    int scoreToRotateCamera = 20;                                          ///< Every multiple turns the view.
    int scoreToScaleGroundIncrease = 15;                                   ///< Added at each turn.
    int scoreToRotateCameraIncrease = 20;                                  ///< Added at each turn.
    bool enableCheck = true;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    /// Shows the face of the state that the tap leads to, then mutes or unmutes.
    void SoundClick();
    /// Plays this scene afresh; the coins, the best score and the mute choice stay.
    void ReplayButton();
    /// Shows the replay button and the face of the current sound state.
    void EnableButton();
    engine::Routine WaitAndEnableCheck();

private:
    void tick();
    void showFace(bool muted);

    engine::TaskId buttons_{};
};

} // namespace games::runner
