#pragma once

#include "engine/scene/component.h"

namespace core {

/// Loads the stored language; with none stored, opens the language screen.
class LoadLangaugeFileStartup : public engine::Component {
public:
    void onStart() override;
};

/// Leaves the first scene for wherever the other start-up components have not already sent the app. Add it after them.
class LeaveStartup : public engine::Component {
public:
    void onStart() override;
};

/// Leaves the language screen as soon as a language is loaded.
class StartupManager : public engine::Component {
public:
    static inline bool comingFromWelcomeScreen =
        false; ///< The first run: go on to the welcome screen, not the settings.
    static inline bool secondOK = false;

    bool requireSecondOK = false;

    /// Logs the start-up flags and erases all stored settings.
    void debug();

    void onStart() override { start(leaveWhenReady()); }

private:
    engine::Routine leaveWhenReady();
};

} // namespace core
