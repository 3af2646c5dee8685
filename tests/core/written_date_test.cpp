/*
 * Pins the exact text that core::writtenDateTime gives for each language tag, comparing whole
 * strings so that order, separators, padding and half-day marks all count.
 */
#include "core/texts/languages.h"
#include "core/texts/written_date.h"

#include <gmock/gmock.h>

#include <map>

namespace {

const engine::DateTime afternoon{2026, 3, 2, 14, 5, 9};

TEST(WrittenDate, FollowsEachLanguageOfTheTexts) {
    const std::map<std::string_view, std::string> expected{
        {"en", "3/2/2026 2:05 PM"},  {"it", "02/03/2026 14:05"}, {"zh-Hans", "2026/3/2 14:05"},
        {"el", "2/3/2026 14:05"},    {"fr", "02/03/2026 14:05"}, {"es", "2/3/2026 14:05"},
        {"ru", "02.03.2026 14:05"},  {"nl", "2-3-2026 14:05"},   {"ja", "2026/03/02 14:05"},
        {"ko", "2026. 3. 2. 14:05"}, {"de", "02.03.2026 14:05"}, {"pt", "02/03/2026 14:05"},
    };
    // The loop runs over core::languages, not over the table, so a language without a row makes
    // at() throw and the test fail.
    for (const core::Language& language : core::languages)
        EXPECT_EQ(core::writtenDateTime(afternoon, language.tag), expected.at(language.tag)) << language.tag;
}

TEST(WrittenDate, KeepsTheEnglishHalfDaysAndFallsBackToEnglish) {
    // Half past midnight is hour 0 and must read 12:30 AM, not 0:30.
    EXPECT_EQ(core::writtenDateTime({2026, 12, 31, 0, 30}, "en"), "12/31/2026 12:30 AM");
    EXPECT_EQ(core::writtenDateTime(afternoon, "tlh"), "3/2/2026 2:05 PM");
    EXPECT_EQ(core::writtenDateTime(afternoon, ""), "3/2/2026 2:05 PM");
}

} // namespace
