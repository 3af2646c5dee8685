#pragma once

#include "engine/scene/component.h"

#include <string>

namespace input {

/// Searches for player one's board, and opens the connecting screen on the first one found.
class WelcomeScreenScript : public engine::Component {
public:
    enum class Search { Running, BluetoothOff, BluetoothUnavailable };

    static inline bool ble_init = false;
    static inline bool retried_init = false; ///< The run's one automatic retry, after Bluetooth was off, is used up.
    static inline bool scanStarted = false;
    static inline bool vimoConnected = false;

    /// For the screen to show.
    engine::Signal<Search> searchChanged;

    /// Begins afresh, after a pause. Does nothing on the console tablet.
    void StartScanning();
    void InitScan();
    void StartScan();
    void StopScan();
    static void NextScreen();

    /// Chooses the key axes as the input and opens the main menu.
    static void continueWithoutBoard();
    /// Lets go of every board and of the key axes, and opens the welcome screen.
    static void searchAgain();

    void onDestroy() override;

private:
    void initializeAfterPause();
    void onInitialized();
    void onRadioError(const std::string& error);
    void onFound(const std::string& address, const std::string& name);

    engine::TaskId pause_{};
    bool scanning_ = false;
};

/// Lets the search begin once the location service, which some systems need for scanning, is on.
class CheckLocationAccess : public engine::Component {
public:
    engine::Handle<engine::Object> locationDialog;
    engine::Handle<WelcomeScreenScript> welcomeScreenScript;

    void EnableLocationAndStartScanning();

    void onCreate() override;
};

} // namespace input
