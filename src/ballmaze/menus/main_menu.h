#pragma once

#include "ballmaze/shell/gui_button.h"
#include "ballmaze/shell/state_manager.h"
#include "engine/services/async_task.h"

#include <mutex>
#include <stack>

namespace Marblo {

namespace Menus {
struct MainMenuGUI : BaseMenu {
    engine::Handle<engine::Object> PlayButton, EditorButton, AccountButton, SharedLevelsButton, BonusLevelsButton,
        SettingsButton, LicenseButton, SignInButton;
    /// Back to the app's own main menu.
    engine::Handle<engine::Object> ExitButton;
};
} // namespace Menus
using Menus::MainMenuGUI;

namespace States {
/// The game's main menu.
class MainMenu : public BaseState {
public:
    std::stack<std::unique_ptr<BaseState>> statesToShow;
    std::mutex stateStackLock;
    engine::Handle<MainMenuGUI> menuComponent;

    void Initialize() override;
    void InitializeUI();
    void Resume(const ExitResult& results) override;
    void Suspend() override { HideUI(); }
    ExitResult Cleanup() override;
    void Update() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    /// May be called from any thread; the state is pushed in a later frame.
    void QueueState(std::unique_ptr<BaseState> state);
    static void HandleConversionResult(const engine::AsyncTask& task);

    /// What leaving the game does; the scene sets it.
    static inline std::function<void()> leaveGame;
};
} // namespace States
using States::MainMenu;

} // namespace Marblo
