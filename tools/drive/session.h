#pragma once

#include "drive/screen_texts.h"
#include "engine/graphics/screen.h"
#include "engine/scene/engine.h"
#include "engine/services/date_time.h"
#include "engine/services/key.h"

#include <filesystem>
#include <stdexcept>

namespace drive {

class ScriptedRadio;

/// What a command throws when it cannot be carried out.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    std::filesystem::path dataFolder; ///< Empty: a temporary one.
    std::uint64_t seed = 1;
    engine::DateTime date{2026, 3, 2, 10};
    engine::Vec2 size = engine::screenSize; ///< Of the imagined window, in pixels.
};

struct ShownControl {
    std::string name;
    std::string label;
    engine::Rect place; ///< Screen points.
    engine::Vec2 point; ///< Where a touch reaches it.
};

/// Milliseconds.
struct FrameTimes {
    double logicMedian, logicP99, frameMedian, frameP99;
};

/// The real app on simulated time, played as a user would. Points are screen points, counted from the bottom left.
/// The app keeps state for the whole run, so a second session in one process is no fresh start.
class Session {
public:
    /// Starts the app and runs the frame that loads its first scene.
    explicit Session(Options options = {});
    /// Quits the app in order.
    ~Session();

    const std::filesystem::path& dataFolder() const;
    engine::Letterbox letterbox() const;

    /// Throws once the app has quit.
    void runFrames(int count);
    void wait(double seconds);
    /// Runs until it holds; throws after that many simulated seconds.
    void until(const std::function<bool()>& condition, const std::string& what, double patience = 15 * 60);
    void untilScene(const std::string& name);
    void untilText(const std::string& text);
    void open(const std::string& scene);

    /// From the first scene to "MainMenu", as a user goes: with board 0 connected and level, or on the key axes.
    /// If the menu asks for an account, they create this one.
    static constexpr const char *accountAddress = "ada@example.org", *accountPassword = "steady now";
    void startWithBoard(const std::string& name = "ViMo_s1");
    void startWithKeys();
    /// The scripted boards, of drive/scripted_radio.h.
    ScriptedRadio& radio();

    /// Taps the topmost visible control with that label or object name.
    void tap(const std::string& labelOrName);
    /// Taps past a game's tutorial, which shows only the first time that a run opens the game.
    void passTutorial();
    void touch(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void type(const std::string& text);
    void key(engine::Key key, double seconds = 0);

    /// Whether a visible text contains it.
    bool shows(std::string_view text) const;
    std::vector<ShownControl> controls() const;
    /// Those since the last call.
    std::vector<std::string> takeErrors();
    std::vector<std::string> takeSounds();

    /// These need a display.
    void shot(const std::filesystem::path& file);
    FrameTimes timeFrames(int count);

    /// Before each frame, however it is run: the place for a scripted player.
    engine::Signal<> beforeFrame;

private:
    void passLanguageScreen();
    void reachMainMenu();

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace drive
