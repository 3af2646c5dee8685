/*
 * Reads the preset workouts from JSON, grouped by level and then by length in minutes, checks
 * their sessions on the way and hands out one list on request. Loading and picking find a list by
 * the same sum, level times the number of lengths plus the length's position, so the table of
 * lists must keep that order.
 */
#include "training/gym/gym_sessions_presets.h"

#include "engine/services/json.h"

#include <fmt/format.h>

namespace training {
namespace {

using Level = core::MasterManager::difficultyEnum;

GymSession readSession(const engine::Json& entry, Level level, const TaskCatalogue& catalogue) {
    GymSession session;
    // The file says "golf" for what the code calls minigolf.
    session.gymGame = entry["game"].choice<MenuGame>(
        {{"training", MenuGame::training}, {"balance", MenuGame::balance}, {"golf", MenuGame::minigolf}});
    session.difficulty = level;
    session.duration = entry["seconds"].number(0);
    if (session.duration < 0)
        entry["seconds"].fail("expected 0, for a session that ends by itself, or more");
    if (entry["template"].exists())
        session.difficultyTemplate = readTemplate(entry["template"]);
    if (entry["tasks"].exists())
        session.gymTasksQueue = catalogue.named(entry["tasks"]);
    // Training needs a template even if it names tasks, and balance needs named tasks; golf needs
    // neither.
    if (session.gymGame == MenuGame::training && session.difficultyTemplate.empty())
        entry["template"].fail("expected the levels of the tasks to draw");
    if (session.gymGame == MenuGame::balance && session.gymTasksQueue.empty())
        entry["tasks"].fail("expected the tasks of the balance session");
    return session;
}

GymSessionList readList(const engine::Json& entries, Level level, const TaskCatalogue& catalogue) {
    GymSessionList sessions;
    for (const engine::Json& entry : entries.items()) {
        // Only the workout's own end stops a golf session without a time of its own.
        if (!sessions.empty() && sessions.back().gymGame == MenuGame::minigolf && sessions.back().duration <= 0)
            entry.fail("expected nothing after a golf session without seconds");
        // The check above looks at the entry before this one, so a golf session without seconds
        // passes as the last of its list.
        sessions.push_back(readSession(entry, level, catalogue));
    }
    if (sessions.empty())
        entries.fail("expected at least one session");
    return sessions;
}

} // namespace

void GymSessionsPresets::load(const TaskCatalogue& catalogue) {
    read(engine::Json::load("gym/presets.json"), catalogue);
}

void GymSessionsPresets::read(const engine::Json& file, const TaskCatalogue& catalogue) {
    // The position of a level's name is cast to the enum below, so the names must stand in the
    // enum's order.
    for (std::size_t level = 0; level < difficultyCount; ++level) {
        const engine::Json group = file[difficultyNames[level]];
        for (std::size_t length = 0; length < workoutSeconds.size(); ++length) {
            // The file's keys are whole minutes, so 360 seconds are looked up as "6". Two lengths
            // within the same minute would read the same group.
            const auto minutes = fmt::format("{}", workoutSeconds[length] / 60);
            list(level, length) = readList(group[minutes], static_cast<Level>(level), catalogue);
        }
    }
}

const GymSessionList& GymSessionsPresets::pick(int seconds, int level) const {
    // An unknown length gives the end of the array, so its position equals the size, which the
    // next test catches.
    const auto length = std::ranges::find(workoutSeconds, seconds) - workoutSeconds.begin();
    // Unknown choices get the easy six-minute list, so the caller has a list to use whatever was
    // stored.
    if (level < 0 || level >= static_cast<int>(difficultyCount) || length == std::ssize(workoutSeconds))
        return gymSessionListEasy6;
    // With three lengths, level 1 and the third length give 1 * 3 + 2 = 5.
    return this->*lists[static_cast<std::size_t>(level) * workoutSeconds.size() + static_cast<std::size_t>(length)];
}

GymSessionList& GymSessionsPresets::list(std::size_t level, std::size_t length) {
    // Unlike the lookup in pick, which has tested its numbers, this one lets at() throw on a
    // position outside the table.
    return this->*lists.at(level * workoutSeconds.size() + length);
}

} // namespace training
