#include "drive/commands.h"
#include "engine/scene/scene.h"
#include "engine/services/time.h"
#include "journeys/soak_games.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <numeric>
#include <set>
#include <sstream>

namespace {

using testing_support::SoakGame;
using Memory = SoakGame::Memory;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitized = true;
#else
constexpr bool addressSanitized = false;
#endif

/// Simulated minutes of play in all; VIMO_SOAK_MINUTES asks for a longer run, never for a shorter one, in which the
/// games would have too little time to pass a level.
double minutesAsked(double atLeast) {
    const char* asked = std::getenv("VIMO_SOAK_MINUTES");
    return asked ? std::max(atLeast, std::atof(asked)) : atLeast;
}

/// Every game, or only those that VIMO_SOAK_GAMES names, separated by commas.
std::vector<SoakGame> gamesAsked() {
    std::vector<SoakGame> games = testing_support::soakGames();
    const char* asked = std::getenv("VIMO_SOAK_GAMES");
    if (asked)
        std::erase_if(games, [named = "," + std::string(asked) + ","](const SoakGame& game) {
            return named.find("," + game.name + ",") == std::string::npos;
        });
    return games;
}

/// The kernel's account of the memory that this process holds now.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    return 0;
}

/// Plays every game in turn, round after round, with a restart of the app on the same data folder after the first
/// round, and notes what no user should meet: a game whose memory is lost or never grows, a component that threw, an
/// error line, a screen stuck with the clock stopped and nothing to tap, and memory that grows from round to round.
class SoakJourney : public ::testing::Test {
protected:
    static constexpr const char* secondBoard = "ViMo_s2";

    void startApp() {
        app.emplace(drive::Options{.dataFolder = data.path()});
        app->startWithBoard();
        run(std::string("board ") + secondBoard + "\nwait 5");
    }

    void run(std::string_view script) {
        std::istringstream lines{std::string(script)};
        for (std::string line; std::getline(lines, line);)
            if (!drive::isBlank(line))
                try {
                    drive::runCommand(*app, line);
                } catch (const drive::Failure& failure) {
                    throw drive::Failure(line + ": " + failure.what() + ", in " + scene() +
                                         ", on screen: " + testing::PrintToString(shownTexts()));
                }
    }

    static std::string scene() { return engine::activeScene().name(); }
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> shown;
        for (drive::ShownText& text : drive::screenTexts())
            shown.push_back(std::move(text.text));
        return shown;
    }
    bool offers(std::string_view control) const {
        return std::ranges::any_of(app->controls(),
                                   [&](const auto& shown) { return shown.name == control || shown.label == control; });
    }

    void fault(const SoakGame& game, const std::string& what) { faults.push_back(game.name + ": " + what); }

    /// For a place in a high-score table. The field may hold the last name given, which the new one then extends.
    void giveAName() {
        if (offers("ScoreName"))
            run("tap ScoreName\ntype Ada\ntap SaveScore\nwait 0.5");
    }

    /// Meets whatever a game shows between plays: a tutorial, a name to give for the high scores, a new game to start.
    void tend(const SoakGame& game) {
        giveAName();
        for (const char* onwards : {"TutorialOk", "OK", "PlayAgain", "PipeFlyNow"})
            if (offers(onwards))
                run(std::string("tap ") + onwards + "\nwait 0.5");
        if (const auto again = game.again.find(scene()); again != game.again.end())
            run(chosen(again->second));
    }

    void checkTheClock(const SoakGame& game) {
        if (engine::time().scale() == 0 && app->controls().empty())
            fault(game, "the clock stopped with nothing to tap in " + scene());
        if (scene() == "MainMenu" && engine::time().scale() != 1)
            fault(game, "the main menu with the clock at " + std::to_string(engine::time().scale()));
    }

    void takeErrors(const SoakGame& game) {
        app->takeErrors();
        for (const std::string& line : log.takeErrors())
            fault(game, "logged " + line);
    }

    void backToTheMainMenu(const SoakGame& game) {
        constexpr int mostSteps = 8;
        for (int step = 0; step < mostSteps && scene() != "MainMenu"; ++step) {
            giveAName();
            constexpr std::array ways{"PauseLeave", "Back", "ExitGame", "ExitButton", "Pause", "OK"};
            const auto way = std::ranges::find_if(ways, [&](const char* name) { return offers(name); });
            run(way != ways.end() ? std::string("tap ") + *way : std::string("key Escape"));
            run("wait 1");
        }
        if (scene() != "MainMenu")
            fault(game, "no way back to the main menu from " + scene());
    }

    void standStillUntilOver(const SoakGame& game) {
        constexpr double patience = 5 * 60;
        const auto over = [&] {
            return scene() == game.over || app->shows(game.over) || offers(game.over) || offers("ScoreName");
        };
        for (double waited = 0; !over(); ++waited) {
            if (waited > patience)
                return fault(game, "no end in " + std::to_string(patience) + " seconds of standing still");
            run("wait 1");
            checkTheClock(game);
        }
        if (game.tableAtTheEnd && !app->shows(std::to_string(static_cast<long>(game.remembered()))))
            fault(game, "the end shows no best of " + std::to_string(game.remembered()) + " among " +
                            testing::PrintToString(shownTexts()));
        tend(game);
    }

    /// What a visit saw of a game's memory and progress.
    struct Visit {
        double entry = 0, peak = 0, left = 0;
        double progressFrom = 0, progressPeak = 0;
        std::string playedIn; ///< The scene.
    };

    /// The script with the way of playing chosen for this visit in place of each `$`.
    std::string chosen(std::string script) const {
        for (std::size_t at = script.find('$'); at != std::string::npos; at = script.find('$', at + variant.size()))
            script.replace(at, 1, variant);
        return script;
    }

    void visit(const SoakGame& game, int round, double seconds) {
        variant = game.variants.empty() ? "" : game.variants[static_cast<std::size_t>(round) % game.variants.size()];
        if (game.memory == Memory::Best || game.memory == Memory::Kept)
            if (const auto left = lastLeft.find(game.name); left != lastLeft.end() && game.remembered() != left->second)
                fault(game, "it remembered " + std::to_string(left->second) + " and now shows " +
                                std::to_string(game.remembered()));
        run(chosen(game.enter) + "\nwait 0.5");
        tend(game);
        run(chosen(game.start));
        const double began = engine::time().now();
        Visit seen = play(game, seconds);
        if (!game.over.empty())
            standStillUntilOver(game);
        run(game.leave);
        backToTheMainMenu(game);
        simulatedSeconds += engine::time().now() - began;
        checkTheClock(game);
        takeErrors(game);
        if (game.memory != Memory::None)
            seen.left = lastLeft[game.name] = game.remembered();
        judge(game, seen, seconds);
    }

    Visit play(const SoakGame& game, double seconds) {
        Visit seen;
        if (game.memory != Memory::None)
            seen.entry = seen.peak = game.remembered();
        if (game.progress)
            seen.progressFrom = seen.progressPeak = game.progress();
        const SoakGame::Players players = game.play(*app);
        for (double played = 0; played < seconds; ++played) {
            run("wait 1");
            app->timeFrames(1); // Drawn too, so that what drawing keeps counts in the memory.
            if (played == 0)
                seen.playedIn = scene();
            tend(game);
            checkTheClock(game);
            if (game.memory != Memory::None)
                seen.peak = std::max(seen.peak, game.remembered());
            if (game.progress)
                seen.progressPeak = std::max(seen.progressPeak, game.progress());
        }
        return seen;
    }

    void judge(const SoakGame& game, const Visit& seen, double seconds) {
        std::cout << "  " << game.name << (variant.empty() ? "" : " " + variant) << " in " << seen.playedIn;
        if (game.progress)
            std::cout << ": in play " << seen.progressFrom << " to " << seen.progressPeak;
        if (game.memory != Memory::None)
            std::cout << ": stored " << seen.entry << " to " << seen.left << ", " << seen.peak << " at most";
        std::cout << '\n';
        if (game.progress && seen.progressPeak > seen.progressFrom)
            grew.insert(game.name);
        if (game.memory == Memory::Reached && seen.peak <= seen.entry)
            fault(game, "no level passed in " + std::to_string(seconds) + " seconds");
        if (game.memory == Memory::Best && seen.left < seen.entry)
            fault(game, "its best fell from " + std::to_string(seen.entry) + " to " + std::to_string(seen.left));
        if (game.memory != Memory::None && seen.left > seen.entry)
            grew.insert(game.name);
    }

    void restart(const std::vector<SoakGame>& games) {
        std::map<std::string, double> before;
        for (const SoakGame& game : games)
            if (game.memory != Memory::None)
                before[game.name] = game.remembered();
        app.reset();
        startApp();
        for (const SoakGame& game : games)
            if (game.memory != Memory::None && game.remembered() != before[game.name])
                fault(game, "a restart turned " + std::to_string(before[game.name]) + " into " +
                                std::to_string(game.remembered()));
    }

    testing_support::LogCapture log;
    const testing_support::TemporaryFolder data;
    std::optional<drive::Session> app;
    std::vector<std::string> faults;
    std::map<std::string, double> lastLeft; ///< By game, what it remembered when it was last left.
    std::string variant;                    ///< Of the game on the screen, how it is played on this visit.
    std::set<std::string> grew;             ///< The games whose memory or progress grew at least once.
    double simulatedSeconds = 0;            ///< In the games, from the main menu back to it.
};

TEST_F(SoakJourney, EveryGameRoundAfterRoundKeepsItsLevelsAndNeitherStallsNorGrowsInMemory) {
    constexpr double boundedMinutes = 20, minutesARound = 10, megabytesOfGrowth = 48;
    const double minutes = minutesAsked(boundedMinutes);
    const int rounds = std::max(3, static_cast<int>(std::round(minutes / minutesARound)));
    const std::vector<SoakGame> games = gamesAsked();
    const double weights = std::accumulate(games.begin(), games.end(), 0.0,
                                           [](double sum, const SoakGame& game) { return sum + game.weight; });
    const double secondsAWeight = std::max(1.0, minutes * 60 / rounds / weights);

    startApp();
    std::vector<double> memory;
    for (int round = 0; round < rounds; ++round) {
        if (round == 1)
            restart(games);
        for (const SoakGame& game : games) {
            SCOPED_TRACE(game.name + " in round " + std::to_string(round + 1));
            visit(game, round, std::ceil(secondsAWeight * game.weight));
        }
        memory.push_back(residentMegabytes());
        std::cout << "round " << round + 1 << " of " << rounds << ": " << memory.back() << " MB resident\n"
                  << std::flush;
    }

    std::cout << simulatedSeconds / 60 << " simulated minutes in the games\n";
    EXPECT_EQ(faults, std::vector<std::string>{});
    for (const SoakGame& game : games)
        if (game.memory == Memory::Best || game.memory == Memory::Reached || game.progress) {
            EXPECT_TRUE(grew.contains(game.name)) << game.name << " never got on";
        }
    // The first round fills the caches, and the restart starts the app afresh. The address sanitizer holds freed
    // memory back for a while, some hundreds of megabytes, so that only a plain build can show growth.
    if (!addressSanitized) {
        EXPECT_LT(memory.back() - memory.at(1), megabytesOfGrowth) << testing::PrintToString(memory);
    }
}

} // namespace
