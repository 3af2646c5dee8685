#pragma once

#include "engine/animation/poses.h"

#include <deque>
#include <optional>
#include <set>

namespace engine {

struct AnimationEvent {
    float seconds = 0; ///< From the start of the state; at most its length.
    Action action;
};

struct AnimationState {
    std::string name;
    float length = 1; ///< Seconds at speed 1.
    bool loop = false;
    PoseFunction pose;
    std::vector<AnimationEvent> events; ///< Fired when playing forwards, once in each round.
    Action onEnter;
    std::string next; ///< Follows when a state that does not loop ends; without one the last pose stays.
};

/// Plays one of several named states on its object. It begins in the first state added, and again whenever the object
/// is re-activated. While it is disabled, time stands still and the pose stays.
class Animator : public Component {
public:
    /// As the origin of a transition: whichever state is playing.
    static constexpr const char* anyState = "";

    float speed = 1;       ///< 0 holds the pose; below 0 plays backwards.
    bool realTime = false; ///< Plays on while the game is paused.

    Animator& addState(AnimationState state);
    /// Transitions are tried once a frame, in the order they were added. Taking this one uses the trigger up.
    Animator& onTrigger(std::string trigger, std::string from, std::string to);
    /// Taken while the flag has that value, unless `to` is playing already.
    Animator& onFlag(std::string flag, bool value, std::string from, std::string to);

    bool hasState(std::string_view name) const { return indexOf(name).has_value(); }
    /// Changes state; its hook and pose follow in the next animation step. False, and no change, for an unknown name.
    bool play(std::string_view name, float normalisedTime = 0);

    /// Stays set until a transition uses it.
    void setTrigger(const std::string& name) { triggers_.insert(name); }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    void setFlag(const std::string& name, bool value);
    bool flag(const std::string& name) const { return flags_.contains(name); }

    /// Empty, and 0, without states.
    std::string stateName() const { return states_.empty() ? "" : states_[current_].name; }
    float stateLength() const { return states_.empty() ? 0 : states_[current_].length; }
    /// The share of the current round that has been played.
    float normalisedTime() const { return stateLength() > 0 ? seconds_ / stateLength() : 1; }

    void onDisable() override;
    void onAnimate() override;

private:
    struct Transition {
        std::string parameter, from, to;
        std::optional<bool> flagValue; ///< Empty for a trigger.
    };

    std::optional<std::size_t> indexOf(std::string_view name) const;
    void select(std::size_t index, float normalisedTime);
    void follow(const std::string& name);
    void takeTransition();
    void enter();
    void advance(float seconds);
    void fireEvents(float from, float to, bool toIncluded);
    void showPose();

    std::deque<AnimationState> states_; // A hook may add states while its own is in use.
    std::vector<Transition> transitions_;
    std::set<std::string> triggers_, flags_;
    std::size_t current_ = 0;
    float seconds_ = 0;
    bool entering_ = true;
    bool ended_ = false;
};

} // namespace engine
