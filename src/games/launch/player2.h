#pragma once

#include "core/ui/snackbar.h"
#include "input/board/player2_search_and_connect.h"

namespace games {

class Player2ActionBtn;

/// Looks for a second board, and opens the two-player games once it is connected.
class Player2Manager : public input::SensorStatusUpdate {
public:
    engine::Handle<input::Player2SearchAndConnect> playerTwoScript;
    engine::Handle<Player2ActionBtn> p2FAB; ///< Optional.

    void StartScanningForPlayerTwo() { playerTwoScript->StartScan(); }
    /// The developer need not wait for the link.
    void ConnectPlayerTwo();
    static void ConnectedToPlayerTwo();
    void StatusUpdate(SensorStatus status) override;

    void onStart() override;

private:
    void popUpWindow(bool available);
};

/// The two-player button, which lights up when a second board has been found. It belongs to the main menu's games
/// tab, and hides itself if it is created while another tab is shown.
class Player2ActionBtn : public engine::Component {
public:
    static constexpr int gamesTab = 3;
    static inline bool p2available = false;

    engine::Handle<Player2Manager> p2Manager;
    engine::Handle<core::Snackbar> msg;
    engine::Color enabledColor;
    engine::Color disabledColor; ///< Taken from its `Image` on creation.

    void ActionClick();
    void PopupMsg() { msg->show(); }
    void SetAvailable(bool available);

    void onCreate() override;
    void onEnable() override { recolour(); }

private:
    void recolour();
};

} // namespace games
