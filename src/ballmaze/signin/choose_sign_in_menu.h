#pragma once

#include "ballmaze/shell/state_manager.h"
#include "ballmaze/signin/sign_in_menus.h"
#include "engine/services/cloud_auth.h"

namespace Marblo {

namespace States {
/// Offers the ways to sign in, over the main menu. It closes once somebody is signed in, or when the player would
/// rather not sign in.
class ChooseSignInMenu : public BaseState {
public:
    static constexpr float kInactiveTextAlpha = 0.3f;

    engine::CloudAuth* auth = nullptr;
    engine::Handle<ChooseSignInGUI> dialogComponent;

    void Initialize() override;
    void InitializeGameCenterUI();
    /// A button that does not react shows its text faintly.
    static void SetButtonActive(const engine::Handle<engine::Object>& button, bool active);

    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    void Resume(const ExitResult& results) override;
    void Suspend() override { HideUI(); }
    ExitResult Cleanup() override;
};
} // namespace States
using States::ChooseSignInMenu;

} // namespace Marblo
