#pragma once

#include "input/board/device_object.h"

namespace input {

/// The tilt ratio: how far the board leans from its calibrated centre, as a share of the maximum angle. x is right,
/// y is up the screen, and the length is at most 1. The key axes or the tablet's accelerometer may take the board's
/// place; both players then read the same.
struct AccelManagerNew {
    static inline engine::Vec2 fixCenter; ///< Degrees.
    static inline int vimoMaxAngle = 0;   ///< Degrees; 0 until it is loaded.

    static engine::Vec2 getClampedAngleAsRatio();
    /// Level while the second board is not linked, unless the keys or the accelerometer stand in for both.
    static engine::Vec2 getClampedAngleAsRatioPlayer2();
    static engine::Vec2 getClampedAngleAsRatio(const Board& device);

    /// Zero without a board.
    static engine::Vec3 getRawAccel(const Board& device) { return device ? device->xyz : engine::Vec3{}; }

    /// Reloads the maximum angle and sets the centre as a share of it. A later change of that angle leaves it alone.
    static void setFixCenter(engine::Vec2 ratio);
    /// `setFixCenter` with the centre in the stored settings.
    static void applyStoredCenter();
    /// Reloads the maximum angle from the stored settings.
    static void UpdateVimoMaxAngle();

private:
    static void UpdateVimoMaxAngle(int degrees);
};

} // namespace input
