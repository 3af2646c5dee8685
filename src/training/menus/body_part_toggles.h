#pragma once

#include "core/body_parts.h"
#include "engine/ui/toggle.h"

namespace training {

/// Selects a body part with its object's `Toggle`. The object is tagged "bodyPartToggle".
class PartToggleScript : public engine::Component {
public:
    core::bodyPartsEnum bodyPart = core::bodyPartsEnum::Ankle_Right;
    engine::Handle<engine::Object> label; ///< Shown while the part is selected.

    void onClick();
};

/// Shows the selection that the menu was left with.
class MainMenuManToggleset : public engine::Component {
public:
    std::array<engine::Handle<engine::Toggle>, core::bodyPartCount> bodyPartsToggles;

    void onStart() override;
};

struct ManSelectBodyParts {
    static inline std::vector<engine::Handle<engine::Toggle>> partsToggles;
};

} // namespace training
