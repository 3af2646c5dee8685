#include "core/texts/languages.h"
#include "records/stored_tests.h"
#include "support/journey_test.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The queries that find a text that cannot be read, with what each finds.
constexpr std::pair<std::string_view, std::string_view> checks[]{
    {"clipped", "cut off"},
    {"overlaps", "overlapping"},
    {"missing glyphs", "lacking a glyph"},
    {"small 20", "shrunk below 20 points"},
};

/// Dialogs and views that a screen shows once a control is tapped.
constexpr std::pair<std::string_view, std::string_view> openedByATap[]{
    {"SettingsNew", "RestoreDefaults"}, {"EggMenu", "HighScores"},         {"TowerMenu", "HighScores"},
    {"Protocols", "protocolAthlete"},   {"Protocols", "protocolEveryday"}, {"Login", "NewUser"},
    {"Login", "CloudAccount"},          {"GymStart", "Minutes10"},
};

/// Screens that only show the kit's and the engine's pieces to their developers.
bool isGallery(std::string_view scene) {
    return scene.starts_with("Gallery");
}

/// Each language's every screen in the state in which a user first sees it, a game also in play, and the screens that
/// fill up with what a user has done. Every fault names the language, the screen and the text.
class EveryScreen : public testing_support::JourneyTest, public testing::WithParamInterface<std::string_view> {
protected:
    EveryScreen() {
        startWithKeys();
        const core::Language& language = core::languages[core::languageIndex(GetParam())];
        play("open Language\nwait 1\ntap " + std::string(language.ownName) + "\nwait 1");
    }

    /// The time that each screen is given to settle: its panels slide in within it.
    static constexpr double settleSeconds = 1;

    /// How long a game is played before it is looked at again: VIMO_LAYOUT_PLAY_SECONDS, to see further into each.
    static double playSeconds() {
        constexpr double usual = 5;
        const char* asked = std::getenv("VIMO_LAYOUT_PLAY_SECONDS");
        const double seconds = asked ? std::atof(asked) : usual;
        return seconds > 0 ? seconds : usual;
    }

    void inspect(const std::string& screen) {
        for (const auto& [query, fault] : checks)
            for (const std::string& line : play(std::string(query)))
                faults.push_back(fmt::format("{}, {}: {}: {}", GetParam(), screen, fault, line));
    }

    /// First as it opens; then, past a tutorial card, a while later, as a game stands in play; then paused.
    void openAndInspect(const std::string& scene) {
        app.open(scene);
        app.wait(settleSeconds);
        inspect(scene);
        // The tutorial card, then a game's own menu.
        for (const char* onwards : {"TutorialOk", "PlayGame", "PipeFlyNow", "PlayButton"})
            if (hasControl(onwards))
                app.tap(onwards);
        app.wait(playSeconds());
        inspect(scene + ", a while later");
        if (hasControl("Pause")) {
            app.tap("Pause");
            app.wait(settleSeconds);
            inspect(scene + ", paused");
        }
    }

    bool hasControl(const std::string& control) const {
        return std::ranges::any_of(app.controls(), [&](const drive::ShownControl& shown) {
            return shown.name == control || shown.label == control;
        });
    }

    /// Runs until the control shows, for at most that many simulated seconds.
    void waitFor(const std::string& control, double seconds) {
        app.until([&] { return hasControl(control); }, control, seconds);
    }

    std::vector<std::string> faults;
};

TEST_P(EveryScreen, ShowsItsTextsWholeApartAndLegible) {
    // A finished test's results, from the main menu's tab of tests.
    play("open MainMenu\nwait 1\ntouch 453 56\nwait 1\ntap Static\ntap BothFeet\ntap ChooseLevel\nwait 1\ntap Easy\n"
         "tap StartTest");
    constexpr double longestTest = 10 * 60;
    waitFor("Replay", longestTest);
    app.wait(settleSeconds);
    inspect("TrainingGame, its results");

    for (const std::string& scene : play("scenes"))
        if (!isGallery(scene))
            openAndInspect(scene);
    log.takeErrors(); // Opened cold, some screens rightly say that what they need is missing.

    for (const auto& [scene, control] : openedByATap) {
        play(fmt::format("open {}\nwait 1\ntap {}\nwait 1", scene, control));
        inspect(fmt::format("{}, after {}", scene, control));
    }

    // The main menu's three tabs.
    for (const char* tab : {"272 56", "453 56", "635 56"}) {
        play(std::string("open MainMenu\nwait 1\ntouch ") + tab + "\nwait 1");
        inspect(std::string("MainMenu, tab at ") + tab);
    }

    // A user with a history of tests, on the screens that show it. (A name of two dozen letters would shrink on the
    // main menu's user button, as a name may.)
    testing_support::signInWithTests("Eva Lindqvist", {{},
                                                       {.dynamic = true, .level = 1, .footing = 1, .score = 100},
                                                       {.level = 2, .footing = 2, .score = 90},
                                                       {.score = 70}});
    for (const char* scene : {"MainMenu", "Stats", "RawData", "UserDetails", "Login", "Admin"}) {
        app.open(scene);
        app.wait(settleSeconds);
        inspect(std::string(scene) + ", signed in");
    }
    for (const char* kind : {"StaticEasy", "DynamicMedium", "StaticHard"}) {
        play(fmt::format("open Stats\nwait 1\ntap {}\nwait 1", kind));
        inspect(fmt::format("Stats, signed in, the tests of {}", kind));
    }
    log.takeErrors();

    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << fmt::format("{}", fmt::join(faults, "\n"));
}

std::vector<std::string_view> everyLanguage() {
    std::vector<std::string_view> codes;
    codes.reserve(std::size(core::languages));
    for (const core::Language& language : core::languages)
        codes.push_back(language.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Every, EveryScreen, testing::ValuesIn(everyLanguage()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
