#pragma once

#include "engine/scene/object.h"

namespace core {

/// Mutes the whole app, and remembers that.
class GlobalMuteBtn : public engine::Component {
public:
    static inline bool muteOn = false;

    engine::Handle<engine::Object> onUi; ///< Shown while muted.
    engine::Handle<engine::Object> offUi;

    /// For the app's start, when no mute button has been on screen yet. Stores nothing.
    static void applyStoredVolume();
    void SwitchState();

    void onStart() override;

private:
    void apply();
};

} // namespace core
