#pragma once

#include "engine/ui/control.h"

namespace engine {

/// A control that is on or off.
class Toggle : public Control {
public:
    Handle<Object> whileOn, whileOff; ///< Optional; each is active only in that state.
    /// Optional. Of the toggles below this object that name it, one at most is on, and a click cannot switch it off.
    Handle<Object> group;
    Signal<bool> changed;

    bool isOn() const { return on_; }
    /// Emits `changed` if it changes, just as a click does.
    void setOn(bool on);
    void setOnSilently(bool on) { on_ = on; }

    void onClick() override { setOn(group || !on_); }
    void onLayout() override;

private:
    bool on_ = false;
};

} // namespace engine
