#pragma once

#include "engine/scene/component.h"

#include <array>
#include <memory>
#include <optional>

namespace training {

/// Counts down a stretch of a workout across screens: the whole workout, or one session of it.
class GymSessionTimerInterrupt : public engine::Component {
public:
    enum class gymGameTimerType { endingGame, middleGame };

    /// What a slot keeps of its timer. It outlives the timer's object, so that an end is never missed.
    struct State {
        float timer = 0; ///< Seconds left.
        bool timerOn = false;
        bool timerDone = false;
        bool endSeen = false; ///< A watcher has acted on the end.
    };
    struct Slot {
        engine::Handle<GymSessionTimerInterrupt> timer;
        std::shared_ptr<State> state;
    };

    /// By `gymGameTimerType`; made by the first timer that starts.
    static inline std::optional<std::array<Slot, 2>> currentTimerInstance;
    static inline bool enableTimerInGames = true;

    static void setInstance(gymGameTimerType slot, GymSessionTimerInterrupt& timer);
    /// Empty once the timer's object is gone.
    static engine::Handle<GymSessionTimerInterrupt> getInstance(gymGameTimerType slot);
    /// Also after the timer's object is gone.
    static bool isSlotDone(gymGameTimerType slot);
    /// True once for each end of the slot's timer, whenever it is asked after that end.
    static bool takeEnd(gymGameTimerType slot);
    /// Removes that slot's timer and forgets it.
    static void clear(gymGameTimerType slot);
    /// The same for both.
    static void clearAll();
    static std::string printString();
    static void setEnableTimerInGames(bool enable) { enableTimerInGames = enable; }

    /// Puts it into the slot and starts it; its object then survives scene loads.
    void startTimer(float seconds, gymGameTimerType slot);
    void pauseTimer() { state_->timerOn = false; }
    void continueTimer() { state_->timerOn = true; }
    /// Seconds left while it runs, else 0.
    float getCurrentTime() const { return state_->timerOn ? state_->timer : 0; }
    float getTimer() const { return getCurrentTime(); }
    bool isTimerDone() const { return state_->timerDone; }
    bool isTimerOn() const { return state_->timerOn; }
    std::string getMyName() const;

    void onUpdate() override;

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

using GymTimerSlot = GymSessionTimerInterrupt::gymGameTimerType;

} // namespace training
