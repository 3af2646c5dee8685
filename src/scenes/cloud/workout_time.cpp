/*
 * Adds an object with a time counter to the scene and gives it the prefix.
 */
#include "scenes/cloud/workout_time.h"

#include "training/workout/workout_time_counter.h"

namespace scenes {

void recordWorkoutTime(engine::Scene& scene, std::string prefix) {
    scene.create("WorkoutTimeCounter").add<training::WorkoutTimeCounter>().taskPrefix = std::move(prefix);
}

} // namespace scenes
