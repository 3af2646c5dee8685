#pragma once

#include "engine/math/vector.h"

#include <string>

namespace input {

/// How the motion games are set up. Lives in memory only.
struct VimoConfig {
    enum class DirectionType { Horizontal, Vertical };

    struct AppConfiguration {
        bool ShowPoses = true;
        bool ShowExerciseConfig = true;
        std::string GameScene; ///< Loaded after the direction has been chosen.
    };

    /// Ranges hold their minimum in x and their maximum in y.
    struct SensorConfiguration {
        DirectionType SensorDirection = DirectionType::Horizontal;
        bool InvertSensorDirection = false;
        engine::Vec2 SensorActiveRange{-1, 1}; ///< Of the unmapped position.
        engine::Vec2 SensorDefaultRange{-1, 1};
        engine::Vec2 SensorCurrentRange = SensorDefaultRange;

        void Initialize() { SensorCurrentRange = SensorDefaultRange; }
    };

    struct GameplayConfiguration {
        DirectionType Direction = DirectionType::Horizontal;
        bool ChallengeMode = true;
    };

    struct GoniometerConfiguration {
        DirectionType Direction = DirectionType::Horizontal;
        bool IsBaseSet = false;
        float BaseValue = 0;
        bool IsMaxSet = false;
        float MaxValue = 0;
    };

    struct ExerciseConfiguration {
        int Reps = 0;
        int Sets = 0;
        int Rest = 0;
    };

    AppConfiguration AppConfig;
    SensorConfiguration SensorConfig;
    GameplayConfiguration GameplayConfig;
    GoniometerConfiguration GoniometerConfig;
    ExerciseConfiguration ExerciseConfig;

    bool IsHorizontalGame() const { return GameplayConfig.Direction == DirectionType::Horizontal; }
    bool IsHorizontalSensor() const { return SensorConfig.SensorDirection == DirectionType::Horizontal; }
};

} // namespace input
