#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <cstdint>

namespace games::pipe {

/// The distance and speed of one craft, in tenths of a unit.
class HUD : public engine::Component {
public:
    engine::Handle<engine::Text> distanceLabel, velocityLabel;

    void SetValues(float distanceTraveled, float velocity);
};

/// A white screen that fades out, frame by frame, after a crash.
class WhiteFlash : public engine::Component {
public:
    std::uint8_t startingPrecent = 200; ///< Alpha at the start, 0 to 255.
    float blinkSpeed = 12;              ///< Alpha taken off each frame.
    std::uint8_t currentPrecent = 0;

    void Flash() { currentPrecent = startingPrecent; }

    void onUpdate() override;
};

/// Turns its object about its up axis, by so many degrees each frame.
class RotateEffect : public engine::Component {
public:
    float rotateSpeed = 2;

    void onUpdate() override;
};

} // namespace games::pipe
