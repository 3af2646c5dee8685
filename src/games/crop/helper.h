#pragma once

#include "core/utilities/mono_base.h"
#include "engine/math/vector.h"

#include <string_view>
#include <vector>

namespace games::crop {

/// The game's own log lines, which go to the engine's debug log.
void cropLog(std::string_view text);

/// The sideways (RL) and forward/back (FB) angles in degrees, averaged over the last few readings.
struct TiltAngles {
    float rl = 0, fb = 0;
};

/// Turns the board's or the tablet's tilt into the game's angles.
class Helper : public core::MonoSingleton<Helper> {
public:
    static constexpr const char* LOGTAG = "AgroVimo LOG";

    std::vector<float> accelValuesRL, accelValuesFB;
    std::size_t valPointerRL = 0, valPointerFB = 0;

    void onStart() override { UpdateAccelSmoothing(); }

    /// Takes one more reading and returns the averaged, offset and clamped angles.
    TiltAngles CalculateFinalTiltAngle();
    float GetCurrentTiltRL() { return CalculateFinalTiltAngle().rl; }
    float GetCurrentTiltFB() { return CalculateFinalTiltAngle().fb; }
    /// Forgets the readings.
    void UpdateAccelSmoothing();
    static void MyDebugPrint(std::string_view text) { cropLog(text); }

protected:
    /// Adds the reading to its ring and returns the ring's mean.
    static float addAndAverage(std::vector<float>& ring, std::size_t& next, float sample);
};

/// The angles straight from a board's tilt ratio, for either player, without offsets.
class GymModeHelperI : public Helper {
public:
    bool isPlayer2 = false;
    float tiltSensitivityRL = 90, tiltSensitivityFB = 90;
    int tiltSmoothFactor = 12; ///< Kept for reference; the rings take the game's length.

    /// Leaves `Helper::Instance` to the game's own helper.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): skipping `Helper::onCreate` is the point.
    void onCreate() override { MonoBase::onCreate(); }

    TiltAngles CalculateFinalTiltAngle();
    float GetCurrentTiltRL() { return CalculateFinalTiltAngle().rl; }
    float GetCurrentTiltFB() { return CalculateFinalTiltAngle().fb; }
};

} // namespace games::crop
