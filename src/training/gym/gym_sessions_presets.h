#pragma once

#include "engine/scene/component.h"
#include "training/gym/gym_session.h"
#include "training/tasks/task_catalogue.h"

namespace engine {
class Json;
}

namespace training {

using GymSessionList = std::vector<GymSession>;

/// The nine workouts that can be chosen, by difficulty and length.
class GymSessionsPresets : public engine::Component {
public:
    static constexpr std::array workoutSeconds{360, 480, 600};

    GymSessionList gymSessionListEasy6, gymSessionListEasy8, gymSessionListEasy10;
    GymSessionList gymSessionListMedium6, gymSessionListMedium8, gymSessionListMedium10;
    GymSessionList gymSessionListHard6, gymSessionListHard8, gymSessionListHard10;

    /// Those of data/gym/presets.json. Throws `engine::JsonError`, naming the file and the field.
    void load(const TaskCatalogue& catalogue);
    /// From a document of the same form.
    void read(const engine::Json& file, const TaskCatalogue& catalogue);

    /// For 360, 480 or 600 seconds and a level of 0, 1 or 2; any other choice gets the easy 6 minutes.
    const GymSessionList& pick(int seconds, int level) const;
    GymSessionList& list(std::size_t level, std::size_t length);

private:
    /// By level, then by length.
    static constexpr std::array lists{
        &GymSessionsPresets::gymSessionListEasy6,   &GymSessionsPresets::gymSessionListEasy8,
        &GymSessionsPresets::gymSessionListEasy10,  &GymSessionsPresets::gymSessionListMedium6,
        &GymSessionsPresets::gymSessionListMedium8, &GymSessionsPresets::gymSessionListMedium10,
        &GymSessionsPresets::gymSessionListHard6,   &GymSessionsPresets::gymSessionListHard8,
        &GymSessionsPresets::gymSessionListHard10,
    };
};

} // namespace training
