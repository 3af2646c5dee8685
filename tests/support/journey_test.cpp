/*
 * Plays scripts of driver commands against the whole app, one line after another, and gathers
 * their answers into one list in order.
 */
#include "support/journey_test.h"

#include <sstream>

namespace testing_support {

drive::Lines JourneyTest::play(std::string_view script) {
    drive::Lines answers;
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        if (drive::isBlank(line))
            continue;
        try {
            for (std::string& answer : drive::runCommand(app, line))
                answers.push_back(std::move(answer));
        } catch (const drive::Failure& failure) {
            // The driver's message alone would not tell where a long script stopped, so the
            // command and the texts on screen are added.
            throw drive::Failure(line + ": " + failure.what() + "; on screen: " + ::testing::PrintToString(texts()));
        }
    }
    return answers;
}

std::vector<std::string> JourneyTest::texts() const {
    std::vector<std::string> shown;
    for (drive::ShownText& text : drive::screenTexts())
        shown.push_back(std::move(text.text));
    return shown;
}

} // namespace testing_support
