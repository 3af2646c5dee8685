/*
 * Opens the app's fullest screens in each language and checks that no text is drawn smaller than
 * 20. The language is chosen on its own screen as a user would, and the small command then lists
 * the texts below a size, so an empty answer is a pass.
 */
#include "core/texts/languages.h"
#include "support/journey_test.h"

#include <string>
#include <vector>

namespace {

using testing::IsEmpty;
using testing::Not;

std::vector<std::string_view> everyLanguage() {
    std::vector<std::string_view> codes;
    codes.reserve(core::languages.size());

    for (const core::Language& language : core::languages)
        codes.push_back(language.code);
    // The views point into core::languages, so no text is copied.
    return codes;
}

/// Screens laid out for English, where longer words would shrink first.
constexpr std::string_view crowdedScreens[]{"SettingsNew",    "SettingsAdvanced", "Stats",   "Protocols",
                                            "CustomTraining", "EggMenu",          "GymStart"};

constexpr int smallestTextSize = 20;

class Languages : public testing_support::JourneyTest, public testing::WithParamInterface<std::string_view> {
protected:
    Languages() { startWithKeys(); }

    void choose(std::string_view code) {
        // The entry is tapped by the language's own name, looked up from its code.
        const auto& language = core::languages[core::languageIndex(code)];
        play("open Language\nwait 1\ntap " + std::string(language.ownName) + "\nwait 1");
    }

    drive::Lines smallTexts() { return play("wait 1\nsmall " + std::to_string(smallestTextSize)); }
};

// Shows that the command does find small texts; otherwise the empty answers in the other test
// would prove nothing.
TEST_F(Languages, SmallListsOnlyTextsDrawnBelowTheSize) {
    play("open MainMenu");
    EXPECT_THAT(play("small 1"), IsEmpty());
    EXPECT_THAT(play("small 200"), Not(IsEmpty())) << "every text of the menu is smaller than that";
}

TEST_P(Languages, KeepTheirTextsAtReadableSizes) {
    choose(GetParam());
    // The main menu's three tabs, then the screens that are fullest in English.
    for (const char* tab : {"touch 272 56", "touch 453 56", "touch 635 56"})
        EXPECT_THAT(play(std::string("open MainMenu\nwait 1\n") + tab + "\nwait 1\nsmall 20"), IsEmpty()) << tab;
    // Six chosen joints are named on the start card, and the protocols card changes its note.
    play("open MainMenu\nwait 1\ntouch 272 56\nwait 1");
    // Joints are tapped by object name, which stays the same in each language.
    for (const char* joint : {"Ankle_Right", "Ankle_Left", "Knee_Right", "Knee_Left", "Hip_Right", "Hip_Left"})
        play(std::string("tap ") + joint);
    EXPECT_THAT(smallTexts(), IsEmpty()) << "six joints chosen";
    for (std::string_view screen : crowdedScreens) {
        play("open " + std::string(screen));
        EXPECT_THAT(smallTexts(), IsEmpty()) << screen;
    }
}

// One run for each language, named by its code.
INSTANTIATE_TEST_SUITE_P(Every, Languages, testing::ValuesIn(everyLanguage()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
