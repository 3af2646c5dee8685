#pragma once

#include "training/gym/gym_session.h"
#include "training/gym/score_class.h"

#include <map>
#include <optional>

namespace training {

/// The sessions of the workout and the games' scores. They last for the run.
class GymSessionsManager : public engine::Component {
public:
    static constexpr float noScore = -1;

    static inline int upcomingSessionIndex = 0;
    static inline std::optional<std::vector<GymSession>> gymSessionList; ///< None until the first workout.
    static inline std::map<MenuGame, float> scores;
    /// From a workout's start until it ends or is left. The list and the automatic-training flag outlast it.
    static inline bool workoutRunning = false;

    static bool isIndexOutOfBound(int index = upcomingSessionIndex);
    static int getCurrentIndexAndIncrement();
    /// The one that is running or was just played; null if there is none.
    static GymSession* getPreviousGymSession();
    /// Copies the played tasks' results into that session's tasks.
    static void setPreviousGymSessionTaskQueue(const TaskList& played);

    static void setSessionScore(const ScoreClass& record) { scores[record.game] = record.score; }
    static float getSessionScore(MenuGame game);

    void onStart() override { upcomingSessionIndex = 0; }
};

struct GymModeFunctions {
    /// In the menu modes that have a gym, stores the score and loads the broker. Returns whether it did.
    static bool ifGymThenBackToGymBroker(const ScoreClass& record);
};

} // namespace training
