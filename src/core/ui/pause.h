#pragma once

#include "engine/scene/component.h"
#include "engine/services/time.h"

namespace core {

/// Opens its screen paused. The time scale stays as set across scene changes.
class PauseGame : public engine::Component {
public:
    static void Pause() { engine::time().setScale(0); }
    void Resume() { engine::time().setScale(1); }

    void onStart() override { Pause(); }
};

/// Pause and fast-forward buttons. The two do not know of each other: either one released gives normal speed.
class PausePlay : public engine::Component {
public:
    static constexpr float fastForwardScale = 7;

    bool pause = false;
    bool fastf = false;

    void PauseGame() { engine::time().setScale(0); }
    void PlayGame() { engine::time().setScale(1); }
    void FastFGame() { engine::time().setScale(fastForwardScale); }

    void PauseBtnClick() {
        pause = !pause;
        pause ? PauseGame() : PlayGame();
    }
    void FastfBtnClick() {
        fastf = !fastf;
        fastf ? FastFGame() : PlayGame();
    }
};

} // namespace core
