#pragma once

#include "training/tasks/task_vimo.h"

namespace engine {
class Json;
}

namespace training {

/// The exercises, tests and templates of data/tasks. Every load makes new, unplayed records.
struct TaskCatalogue {
    TaskList tasks; ///< The first is the title-only opening of a training.
    /// Nine each, at footing x 3 + difficulty.
    TaskList staticTests, dynamicTests;
    /// What a body-part training draws, by difficulty.
    std::array<DifficultyTemplate, difficultyCount> templates;

    /// Throws `engine::JsonError`, naming the file and the field.
    static TaskCatalogue load();

    /// The exercise or test of that `taskName`, or null.
    TaskPtr find(std::string_view name) const;
    /// The tasks that a list of names in another data file stands for; an unknown name is that file's error.
    TaskList named(const engine::Json& names) const;
};

/// From a list such as ["Easy", "Easy", "Medium"].
DifficultyTemplate readTemplate(const engine::Json& list);

} // namespace training
