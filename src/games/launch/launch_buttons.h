#pragma once

#include "core/settings/launch_keys.h"
#include "engine/ui/text.h"

namespace games {

/// Opens a game, with the launch settings that it carries.
class TemplateBtnScript : public engine::Component, public core::LaunchSettings {
public:
    TemplateBtnScript() = default;
    explicit TemplateBtnScript(const LaunchSettings& values) : LaunchSettings(values) {}

    void ClickWithSettings(const std::string& scene) const;
    static void changeScene(const std::string& scene);
    /// Stores nothing, and opens the motion games' menu, which then loads that scene.
    static void LoadMotionGame(const std::string& scene);
};

/// Starts a free ride from its first level, and says who is playing.
class SaveBtnScript : public engine::Component {
public:
    engine::Handle<engine::Text> userText;

    static void goBackToFreeRide(const std::string& scene);

    void onStart() override;
};

} // namespace games
