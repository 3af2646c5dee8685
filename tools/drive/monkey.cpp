#include "drive/monkey.h"

#include "drive/scripted_radio.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/services/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interaction.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

namespace drive {
namespace {

/// Controls that end the app, which a monkey would otherwise find at once.
constexpr std::array<std::string_view, 2> leavesTheApp{"Quit", "CloseApp"};
/// The scene where Escape ends the app, as the system's back key does while a board is being reached.
constexpr std::string_view escapeQuits = "ConnectingScreen";

constexpr std::array keys{engine::Key::Left,      engine::Key::Right, engine::Key::Up,    engine::Key::Down,
                          engine::Key::Escape,    engine::Key::Enter, engine::Key::Space, engine::Key::Tab,
                          engine::Key::Backspace, engine::Key::A,     engine::Key::Digit1};
constexpr std::array<std::string_view, 9> nonsense{
    "Ada",
    "Élodie Ünal",
    "日本語のテキスト",
    "1234",
    "-5",
    "3,5",
    "   ",
    "'; DROP TABLE users; --",
    "a very long name that goes on and on well past the edge of any field that was laid out for it"};
/// What a user would type into a field of each kind, so that a form can succeed.
constexpr std::array<std::string_view, 3> plainTexts{"Grete Berg", "Jonas", "Ana María"};
constexpr std::array<std::string_view, 2> emailTexts{"grete.berg@example.org", "jonas@example.org"};
constexpr std::array<std::string_view, 2> passwordTexts{"steady now", "Balance 2026!"};
constexpr std::array<std::string_view, 3> numberTexts{"1958", "1974", "3"};

/// Taps in a hundred that weigh the controls by what they led to; the others tap any control shown.
constexpr int guided = 80;
/// Times in a hundred that a user types into a field they have just tapped, and that they type what it asks for.
constexpr int typesAtOnce = 70, typesSense = 50;
/// Actions in a hundred, by kind.
constexpr int taps = 54, touches = 9, swipes = 7, presses = 11, typings = 5, leans = 6, plays = 1;
/// Simulated seconds that a user stays and steers, and how long they hold each lean or key of it. One play in
/// `longPlays` lasts as long as a whole gym session.
constexpr float shortestPlay = 20, longestPlay = 120, longestSession = 420, shortestSteer = 0.3f, longestSteer = 3;
constexpr int longPlays = 4;
/// Times in a hundred that a tap into a scene seldom seen, weighing more than `newToThem`, is followed by a play.
constexpr int playsOnArrival = 15;
constexpr double newToThem = 0.5;
/// The most fields of a form that a user fills in one go, moving on with Tab.
constexpr int mostFields = 4;
/// Degrees of a careless lean.
constexpr float widestLean = 20;
/// Boards a user may have switched on; the second one is found by the two-player games.
constexpr int mostBoards = 2;
constexpr std::string_view secondBoard = "ViMo_s2";
constexpr std::array steeringKeys{engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down};
/// Seconds with the clock stopped and nothing to tap, after which a screen counts as stuck. A wait for the network may
/// show nothing but a label for ten.
constexpr double stuckAfter = 30;

template <std::size_t count>
std::string_view pick(const std::array<std::string_view, count>& texts, int roll) {
    return texts[static_cast<std::size_t>(roll) % count];
}

bool leavesTheAppAt(const std::vector<ShownControl>& shown, engine::Vec2 point) {
    return std::ranges::any_of(shown, [&](const ShownControl& control) {
        return std::ranges::find(leavesTheApp, control.name) != leavesTheApp.end() && control.place.contains(point);
    });
}

std::string at(engine::Vec2 point) {
    return std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y));
}

bool isFault(const std::string& line) {
    return line.starts_with("Exception") || line.find("There is no scene named") != std::string::npos;
}

} // namespace

Monkey::Monkey(Session& session, std::uint64_t seed) : session_(session), random_(seed) {}

void Monkey::play(int actions) {
    std::optional<double> stuckSince;
    for (int done = 0; done < actions; ++done) {
        const auto started = std::chrono::steady_clock::now();
        try {
            act();
            session_.wait(between(0.05f, 0.6f));
        } catch (const Failure& failure) {
            report_.faults.push_back("the app ended after " + lastAction_ + ": " + failure.what());
            return;
        }
        // Frames that slow down as a scene grows show here first, long before a run times out.
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        if (took.count() > report_.slowestSeconds) {
            report_.slowestSeconds = took.count();
            report_.slowest = lastAction_;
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
    else if (roll < taps + touches + swipes + presses + typings + leans + plays)
        playOn();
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
    std::size_t chosen = static_cast<std::size_t>(below(static_cast<int>(shown.size())));
    if (below(100) < guided) {
        const std::vector<double> weights = map_.weigh(scene, shown);
        chosen = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_);
    }
    const ShownControl& control = shown[chosen];
    map_.tapped(scene, control.name);
    lastAction_ = "tapping " + control.name + " \"" + control.label + "\" in " + scene;
    session_.touch(control.point);
    const engine::Control* focus = engine::interaction().focus();
    if (focus && focus->takesText() && below(100) < typesAtOnce)
        typeInto(*focus);
    // A user who has just opened a game they hardly know mostly plays it for a while.
    const std::string reached = engine::activeScene().name();
    if (reached != scene && map_.seldom(reached) > newToThem && below(100) < playsOnArrival)
        playOn();
}

void Monkey::touchAnywhere() {
    const engine::Vec2 point = anywhere();
    if (leavesTheAppAt(session_.controls(), point))
        return;
    lastAction_ = "touching " + at(point) + " in " + engine::activeScene().name();
    session_.touch(point);
}

void Monkey::swipeAnywhere() {
    const engine::Vec2 from = anywhere(), to = anywhere();
    const std::vector<ShownControl> shown = session_.controls();
    // Pressed and released on it, a swipe taps a control as well.
    if (leavesTheAppAt(shown, from) && leavesTheAppAt(shown, to))
        return;
    lastAction_ = "swiping from " + at(from) + " to " + at(to) + " in " + engine::activeScene().name();
    session_.drag(from, to);
}

void Monkey::pressAKey() {
    engine::Key key = keys[static_cast<std::size_t>(below(keys.size()))];
    if (key == engine::Key::Escape && engine::activeScene().name() == escapeQuits)
        key = engine::Key::Enter;
    lastAction_ = "pressing a key in " + engine::activeScene().name();
    session_.key(key, below(4) == 0 ? between(0.2f, 1.5f) : 0);
}

void Monkey::typeSomething() {
    const engine::Control* focus = engine::interaction().focus();
    if (focus && focus->takesText())
        return typeInto(*focus);
    // No field has the focus: the user types into nothing.
    lastAction_ = "typing with no field in " + engine::activeScene().name();
}

void Monkey::typeInto(const engine::Control& field) {
    if (below(100) >= typesSense) {
        const std::string_view text = pick(nonsense, below(100));
        lastAction_ = "typing \"" + std::string(text) + "\" in " + engine::activeScene().name();
        session_.type(std::string(text));
    } else
        fillTheForm(field);
    if (below(2) == 0)
        session_.key(engine::Key::Enter);
}

void Monkey::fillTheForm(const engine::Control& first) {
    lastAction_ = "filling in a form in " + engine::activeScene().name() + ":";
    const engine::Control* field = &first;
    for (int filled = 0; filled < mostFields && field && field->takesText(); ++filled) {
        const auto* line = dynamic_cast<const engine::InputField*>(field);
        const std::string_view text = sensible(line ? line->kind : engine::TextKind::Plain);
        lastAction_ += " \"" + std::string(text) + '"';
        session_.type(std::string(text));
        session_.key(engine::Key::Tab);
        field = engine::interaction().focus();
    }
}

std::string_view Monkey::sensible(engine::TextKind kind) {
    const int roll = below(100);
    switch (kind) {
    case engine::TextKind::Email:
        return pick(emailTexts, roll);
    case engine::TextKind::Password:
        return pick(passwordTexts, roll);
    case engine::TextKind::Number:
        return pick(numberTexts, roll);
    case engine::TextKind::Plain:
        break;
    }
    return pick(plainTexts, roll);
}

void Monkey::leanOrLoseTheBoard() {
    const int boards = boardCount();
    if (boards < mostBoards && below(8) == 0) {
        lastAction_ = "switching a board on in " + engine::activeScene().name();
        session_.radio().advertise(boards == 0 ? "ViMo_s1" : std::string(secondBoard));
        return;
    }
    if (boards == 0) {
        lastAction_ = "leaning with no board in " + engine::activeScene().name();
        return;
    }
    const int board = below(boards);
    if (lostBoards_.contains(board) || below(8) > 0)
        return lean(board);
    lastAction_ = "losing board " + std::to_string(board) + " in " + engine::activeScene().name();
    session_.radio().drop(board);
    lostBoards_.insert(board);
}

void Monkey::lean(int board) {
    const float right = between(-widestLean, widestLean), up = between(-widestLean, widestLean);
    lastAction_ = "leaning board " + std::to_string(board) + " " + std::to_string(right) + " right and " +
                  std::to_string(up) + " up in " + engine::activeScene().name();
    session_.radio().tilt(right, up, board);
    lostBoards_.erase(board);
}

void Monkey::playOn() {
    const float seconds =
        below(longPlays) == 0 ? between(longestPlay, longestSession) : between(shortestPlay, longestPlay);
    const int boards = boardCount();
    lastAction_ = "playing on for " + std::to_string(seconds) + " s from " + engine::activeScene().name();
    // Through whatever scenes the game goes on to, as a gym session does.
    for (float played = 0; played < seconds;) {
        const float steer = between(shortestSteer, longestSteer);
        if (boards > 0) {
            session_.radio().tilt(between(-widestLean, widestLean), between(-widestLean, widestLean), below(boards));
            session_.wait(steer);
        } else
            session_.key(steeringKeys[static_cast<std::size_t>(below(steeringKeys.size()))], steer);
        played += steer;
    }
}

int Monkey::boardCount() {
    int count = 0;
    try {
        while (count < mostBoards) {
            session_.radio().board(count);
            ++count;
        }
    } catch (const Failure&) {
        // That is all the boards there are.
    }
    return count;
}

void Monkey::check(const std::string& action) {
    const std::string scene = engine::activeScene().name();
    ++report_.scenes[scene];
    map_.seen(scene);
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
