#pragma once

#include "drive/session.h"

#include <map>
#include <random>
#include <set>

namespace drive {

/// What a monkey saw.
struct MonkeyReport {
    int actions = 0;
    std::map<std::string, int> scenes; ///< Each scene reached, with how many actions it saw.
    std::vector<std::string> errors;   ///< The app's error lines, with the action that led to each.
    std::vector<std::string> faults;   ///< What no user should meet: a component that threw, a dead end.
};

/// Plays the app as a careless user would, from a seed: taps on whatever is shown, touches and swipes anywhere, keys,
/// text, tilts, and boards lost and found again. It never taps the app's own Quit, and mostly taps what it has not
/// tapped yet on that screen, so that it wanders off the screens that have many controls.
///
/// Its faults: an exception out of a component, a way to a scene that does not exist, the main menu reached with the
/// game clock stopped, and a stopped clock with nothing on the screen to tap.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed);

    /// Runs that many actions; the report gathers over all runs.
    void play(int actions);
    const MonkeyReport& report() const { return report_; }

private:
    void act();
    void tapSomething();
    void touchAnywhere();
    void swipeAnywhere();
    void pressAKey();
    void typeSomething();
    void leanOrLoseTheBoard();
    void check(const std::string& action);

    engine::Vec2 anywhere();
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

    Session& session_;
    std::mt19937_64 random_;
    MonkeyReport report_;
    std::string lastAction_;
    std::map<std::string, std::set<std::string>> tapped_; ///< By scene, the controls tapped there already.
    bool boardLost_ = false;
};

} // namespace drive
