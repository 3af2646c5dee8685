#include "drive/monkey.h"

#include "drive/scripted_radio.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/services/time.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace drive {
namespace {

/// Controls that end the app, which a monkey would otherwise find at once.
constexpr std::array<std::string_view, 2> leavesTheApp{"Quit", "CloseApp"};
/// The scene where Escape ends the app, as the system's back key does while a board is being reached.
constexpr std::string_view escapeQuits = "Connecting";

constexpr std::array keys{engine::Key::Left,      engine::Key::Right, engine::Key::Up,    engine::Key::Down,
                          engine::Key::Escape,    engine::Key::Enter, engine::Key::Space, engine::Key::Tab,
                          engine::Key::Backspace, engine::Key::A,     engine::Key::Digit1};
constexpr std::array<std::string_view, 9> texts{
    "Ada",
    "Élodie Ünal",
    "日本語のテキスト",
    "1234",
    "-5",
    "3,5",
    "   ",
    "'; DROP TABLE users; --",
    "a very long name that goes on and on well past the edge of any field that was laid out for it"};

/// Taps in a hundred that go to a control not tapped yet on that screen, while there is one.
constexpr int prefersFresh = 70;
/// Actions in a hundred, by kind.
constexpr int taps = 55, touches = 10, swipes = 8, presses = 12, typings = 5, leans = 6;
/// Seconds with the clock stopped and nothing to tap, after which a screen counts as stuck. A wait for the network may
/// show nothing but a label for ten.
constexpr double stuckAfter = 30;

bool isFault(const std::string& line) {
    return line.starts_with("Exception") || line.find("There is no scene named") != std::string::npos;
}

} // namespace

Monkey::Monkey(Session& session, std::uint64_t seed) : session_(session), random_(seed) {}

void Monkey::play(int actions) {
    std::optional<double> stuckSince;
    for (int done = 0; done < actions; ++done) {
        try {
            act();
            session_.wait(between(0.05f, 0.6f));
        } catch (const Failure& failure) {
            report_.faults.push_back("the app ended after " + lastAction_ + ": " + failure.what());
            return;
        }
        ++report_.actions;
        check(lastAction_);
        const bool nothingToDo = engine::time().scale() == 0 && session_.controls().empty();
        if (!nothingToDo)
            stuckSince.reset();
        else if (!stuckSince)
            stuckSince = engine::time().realNow();
        else if (engine::time().realNow() - *stuckSince > stuckAfter) {
            report_.faults.push_back("stuck with the clock stopped and nothing to tap in " +
                                     engine::activeScene().name() + " (after " + lastAction_ + ")");
            stuckSince.reset();
        }
    }
}

void Monkey::act() {
    const int roll = below(100);
    if (roll < taps)
        tapSomething();
    else if (roll < taps + touches)
        touchAnywhere();
    else if (roll < taps + touches + swipes)
        swipeAnywhere();
    else if (roll < taps + touches + swipes + presses)
        pressAKey();
    else if (roll < taps + touches + swipes + presses + typings)
        typeSomething();
    else if (roll < taps + touches + swipes + presses + typings + leans)
        leanOrLoseTheBoard();
    else {
        const float seconds = between(1, 6);
        lastAction_ = "waiting " + std::to_string(seconds) + " s";
        session_.wait(seconds);
    }
}

void Monkey::tapSomething() {
    std::vector<ShownControl> shown = session_.controls();
    std::erase_if(shown, [](const ShownControl& control) {
        return std::ranges::find(leavesTheApp, control.name) != leavesTheApp.end();
    });
    if (shown.empty())
        return touchAnywhere();
    const std::string scene = engine::activeScene().name();
    std::set<std::string>& tappedHere = tapped_[scene];
    std::vector<ShownControl> fresh;
    std::ranges::copy_if(shown, std::back_inserter(fresh),
                         [&](const ShownControl& control) { return !tappedHere.contains(control.name); });
    const std::vector<ShownControl>& choices = !fresh.empty() && below(100) < prefersFresh ? fresh : shown;
    const ShownControl& chosen = choices[static_cast<std::size_t>(below(static_cast<int>(choices.size())))];
    tappedHere.insert(chosen.name);
    lastAction_ = "tapping " + chosen.name + " \"" + chosen.label + "\" in " + scene;
    session_.touch(chosen.point);
}

void Monkey::touchAnywhere() {
    const engine::Vec2 point = anywhere();
    for (const ShownControl& control : session_.controls())
        if (std::ranges::find(leavesTheApp, control.name) != leavesTheApp.end() && control.place.contains(point))
            return;
    lastAction_ =
        "touching " + std::to_string(point.x) + " " + std::to_string(point.y) + " in " + engine::activeScene().name();
    session_.touch(point);
}

void Monkey::swipeAnywhere() {
    lastAction_ = "swiping in " + engine::activeScene().name();
    session_.drag(anywhere(), anywhere());
}

void Monkey::pressAKey() {
    engine::Key key = keys[static_cast<std::size_t>(below(keys.size()))];
    if (key == engine::Key::Escape && engine::activeScene().name() == escapeQuits)
        key = engine::Key::Enter;
    lastAction_ = "pressing a key in " + engine::activeScene().name();
    session_.key(key, below(4) == 0 ? between(0.2f, 1.5f) : 0);
}

void Monkey::typeSomething() {
    const std::string_view text = texts[static_cast<std::size_t>(below(texts.size()))];
    lastAction_ = "typing \"" + std::string(text) + "\" in " + engine::activeScene().name();
    try {
        session_.type(std::string(text));
    } catch (const Failure&) {
        // No field had the focus: the user typed into nothing.
    }
}

void Monkey::leanOrLoseTheBoard() {
    ScriptedRadio& radio = session_.radio();
    try {
        if (boardLost_ || below(8) > 0) {
            const float right = between(-20, 20), up = between(-20, 20);
            lastAction_ = "leaning " + std::to_string(right) + " right and " + std::to_string(up) + " up in " +
                          engine::activeScene().name();
            radio.tilt(right, up);
            boardLost_ = false;
        } else {
            lastAction_ = "losing the board in " + engine::activeScene().name();
            radio.drop();
            boardLost_ = true;
        }
    } catch (const Failure&) {
        // There is no board: the user plays from the keys.
    }
}

void Monkey::check(const std::string& action) {
    const std::string scene = engine::activeScene().name();
    ++report_.scenes[scene];
    for (const std::string& line : session_.takeErrors()) {
        report_.errors.push_back(line + " (after " + action + ")");
        if (isFault(line))
            report_.faults.push_back(line + " (after " + action + ")");
    }
    if (scene == "MainMenu" && engine::time().scale() != 1)
        report_.faults.push_back("the main menu with the clock at " + std::to_string(engine::time().scale()) +
                                 " (after " + action + ")");
}

engine::Vec2 Monkey::anywhere() {
    return {between(0, engine::screenSize.x), between(0, engine::screenSize.y)};
}

} // namespace drive
