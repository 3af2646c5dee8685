/*
 * Checks how a key becomes text, with its arguments filled in and English as the fallback, and how
 * the debug flag mutes the log. The fixture supplies two small language files; the second lacks a
 * key and holds a broken pattern, so a fallback and a failed format can be told apart.
 */
#include "core/log/manager_script.h"
#include "core/texts/localization_manager.h"
#include "core/texts/text.h"
#include "support/engine_test.h"

namespace {

using core::LocalizationManager;
using core::text;
using testing::ElementsAre;

class Texts : public testing_support::EngineTest {
protected:
    Texts() {
        resources.put("texts/localizedText_en.json",
                      R"({"items": [{"key": "Hi", "value": "Hello {0}"}, {"key": "Go", "value": "Go"}]})");
        resources.put("texts/localizedText_ge.json", R"({"items": [{"key": "Hi", "value": "Hallo {1"}]})");
    }
};

TEST_F(Texts, AreEnglishUntilALanguageIsChosenWithoutChoosingIt) {
    EXPECT_EQ(text("Hi", "Ada"), "Hello Ada");
    create().add<LocalizationManager>();
    runFrames();
    EXPECT_EQ(text("Hi", 3), "Hello 3");
    EXPECT_EQ(LocalizationManager::getCurrentLangCode(), "");
    EXPECT_FALSE(LocalizationManager::getInstance().GetIsReady());
}

// Go is absent from the chosen language and comes from English, while Stop is in neither. The
// unclosed brace in Hi makes formatting fail, so the raw pattern is returned and one error is
// logged.
TEST_F(Texts, FallBackToEnglishAndSurviveABadPattern) {
    EXPECT_EQ(LocalizationManager::getInstance().getCurrentLangCode(), "en");
    LocalizationManager::getInstance().setCurrentLang("ge");
    EXPECT_EQ(text("Go"), "Go");
    EXPECT_EQ(text("Stop"), "key missing");
    EXPECT_EQ(text(""), "");
    EXPECT_EQ(text("Hi", "Ada"), "Hallo {1");
    EXPECT_EQ(log.takeErrors().size(), 1u);
}

TEST_F(Texts, ADamagedResourceIsAMissingOne) {
    LocalizationManager& manager = LocalizationManager::getInstance();
    // The last content has a good entry for Go, yet the English text is shown: one bad entry
    // discards the whole file.
    for (const std::optional<std::string>& content : std::vector<std::optional<std::string>>{
             std::nullopt, "{\"items\": [", "[]", R"({"items": [{"key": "Go", "value": "Los"}, {"key": 1}]})"}) {
        resources.put("texts/localizedText_ge.json", content);
        manager.resetLanguagePreference();
        manager.setCurrentLang("ge");
        EXPECT_THAT(log.takeErrors(), ElementsAre("VIMO####error couldnt load file"));
        EXPECT_FALSE(manager.GetIsReady());
        EXPECT_EQ(text("Go"), "Go");
    }
}

TEST_F(Texts, TheDebugFlagSilencesTheLog) {
    // Info lines are switched on first, so the later silence can come only from the debug flag.
    engine::log::setInfoEnabled(true);
    core::ManagerScript::logcat("score {}", 3);
    core::ManagerScript::debug = false;
    core::ManagerScript::logcat("unseen");
    core::ManagerScript::logcatError("unseen");
    EXPECT_THAT(log.takeLines(), ElementsAre("VIMO#### score 3"));
}

} // namespace
