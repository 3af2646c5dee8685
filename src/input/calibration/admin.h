#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace input {

/// Calibrates the tilt's centre.
class Admin : public engine::Component {
public:
    /// Makes player one's tilt ratio the stored centre. That ratio is measured from the centre in force, so run
    /// `resetCalibration` first.
    void CalibrateCenter();
    void resetCalibration();
    void DeleteStoredSettings();
    void changeScene(std::string_view scene);
};

} // namespace input
