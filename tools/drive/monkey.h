#pragma once

#include "drive/scene_map.h"
#include "drive/session.h"
#include "engine/services/text_entry.h"

#include <map>
#include <random>
#include <set>

namespace engine {
class Control;
}

namespace drive {

/// What a monkey saw.
struct MonkeyReport {
    int actions = 0;
    std::map<std::string, int> scenes; ///< Each scene reached, with how many actions it saw.
    std::vector<std::string> errors;   ///< The app's error lines, with the action that led to each.
    std::vector<std::string> faults;   ///< What no user should meet: a component that threw, a dead end.
    std::string slowest;               ///< The action that took the longest on the machine's clock.
    double slowestSeconds = 0;
};

/// Plays the app as a careless user would, from a seed: taps on whatever is shown, touches and swipes anywhere, keys,
/// text, tilts, boards lost and found again, and a second board switched on. It never taps the app's own Quit. It
/// remembers where each control led, and mostly taps what it has not tried yet on that screen or what once led to a
/// scene that it has seldom seen, so that it wanders off the screens that have many controls. Now and then it stays in
/// a scene and steers for a while, long enough to finish a game; into a text field it types what the field asks for as
/// often as nonsense, so that forms can succeed.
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
    void playOn();
    void typeInto(const engine::Control& field);
    void fillTheForm(const engine::Control& first);
    std::string_view sensible(engine::TextKind kind);
    void lean(int board);
    int boardCount();
    void check(const std::string& action);

    engine::Vec2 anywhere();
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

    Session& session_;
    std::mt19937_64 random_;
    MonkeyReport report_;
    std::string lastAction_;
    SceneMap map_;
    std::set<int> lostBoards_;
};

} // namespace drive
