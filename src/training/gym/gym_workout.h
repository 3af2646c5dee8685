#pragma once

namespace training {

/// The end of a workout, however it comes.
struct GymWorkout {
    /// Removes its timers and clears the automatic-training flag, so that no later screen leaves for the score
    /// screen or hands its results to the gym. The scores stay, for the score screen.
    static void end();
    /// Makes every return to a menu end the running workout.
    static void endOnReturnToMenu();
};

} // namespace training
