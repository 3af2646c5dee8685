/*
 * Reads the options, opens one session and runs standard input through it line by line. Each
 * command's answer goes to standard output and ends in "ok" or an "error: " line; a failed command
 * does not stop the script, but it changes the exit status.
 */
#include "drive/commands.h"
#include "platform/services.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr std::string_view usage =
    "Usage: vimo-drive [--data DIR] [--seed N] [--date \"2026-03-02 10:00:00\"] [--size 1280x720] < script\n"
    "Plays the app from a script; docs/driver.md lists the commands.\n";

constexpr int usageError = 2;

engine::Vec2 parseSize(std::string text) {
    constexpr float largest = 8192;
    std::ranges::replace(text, 'x', ' ');
    drive::Arguments sides(text);
    // Braces evaluate their items from left to right, so "1280x720", by now "1280 720", gives
    // width 1280 and height 720.
    const engine::Vec2 size{sides.integer(), sides.integer()};
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > largest)
        throw drive::Failure("that is no size for a window");
    return size;
}

engine::DateTime parseMoment(const std::string& text) {
    const auto moment = engine::parseDate(text, "yyyy-MM-dd HH:mm:ss");
    if (!moment)
        throw drive::Failure("\"" + text + "\" is not a date and time");
    return *moment;
}

drive::Options parseOptions(const std::vector<std::string>& words) {
    drive::Options options;
    // Options come in pairs of name and value: with three words, the name at index 2 has no
    // partner and fails. A repeated option keeps its last value.
    for (std::size_t i = 0; i < words.size(); i += 2) {
        if (i + 1 == words.size())
            throw drive::Failure(words[i] + " needs a value");
        const std::string& value = words[i + 1];
        if (words[i] == "--data")
            options.dataFolder = value;
        else if (words[i] == "--seed")
            options.seed = drive::Arguments(value).integer();
        else if (words[i] == "--date")
            options.date = parseMoment(value);
        else if (words[i] == "--size")
            options.size = parseSize(value);
        else
            throw drive::Failure("unknown option " + words[i]);
    }
    return options;
}

bool answer(drive::Session& session, const std::string& line) {
    try {
        for (const std::string& answered : drive::runCommand(session, line))
            std::cout << answered << '\n';
        // The flush lets a program that drives this one through a pipe read each answer before it
        // sends the next line.
        std::cout << "ok" << std::endl;
        return true;
    } catch (const std::exception& failure) {
        std::cout << "error: " << failure.what() << std::endl;
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (std::ranges::count(words, "--help") > 0) {
        std::cout << usage;
        return EXIT_SUCCESS;
    }
    try {
        const drive::Options options = parseOptions(words);
        platform::connectLog();
        drive::Session session(options);
        bool allWell = true;
        for (std::string line; std::getline(std::cin, line);)
            if (!drive::isBlank(line))
                allWell &= answer(session, line);
        return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "vimo-drive: " << failure.what() << '\n' << usage;
        // Failures of the options or of the session's setup end here, apart from failed commands,
        // which answer() has already caught.
        return usageError;
    }
}
