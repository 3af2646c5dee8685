#pragma once

#include "engine/math/vector.h"
#include "engine/services/key.h"
#include "engine/services/service.h"

#include <bitset>
#include <string>
#include <variant>

namespace engine {

/// The first finger, or the mouse with its primary button. Positions are screen points (see `screenSize`).
struct PointerEvent {
    enum class Kind { Down, Move, Up, Leave };
    Kind kind;
    Vec2 position;
};
/// Screen points to scroll by; positive y scrolls towards the top.
struct WheelEvent {
    Vec2 distance;
};
/// A key held down sends further `down` events as it repeats.
struct KeyEvent {
    Key key;
    bool down;
};
/// Typed UTF-8 text, and what an input method is still composing.
struct TextEvent {
    std::string committed;
    std::string composing;
};
using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

/// Keys and the pointer as they stand in this frame.
class Input : public Service {
public:
    /// Takes effect when the next frame begins.
    void post(InputEvent event) { queue_.push_back(std::move(event)); }
    /// For when the window loses the focus and the releases would never come.
    void releaseKeys();
    /// This frame's events, in order.
    const std::vector<InputEvent>& events() const { return events_; }

    /// A tap shorter than a frame counts as held for that frame.
    bool held(Key key) const { return !typing_ && (held_[index(key)] || pressed_[index(key)]); }
    /// True for one update, and for one physics step, after the key went down.
    bool pressed(Key key) const;
    bool released(Key key) const { return !typing_ && released_[index(key)]; }

    /// The arrow keys as the axes "Horizontal" and "Vertical", each ramping within [-1, 1].
    Vec2 keyAxes() const { return keyAxes_; }
    /// Those two by name, or the pointer's movement in this frame as "Mouse X" and "Mouse Y"; else 0.
    float axis(std::string_view name) const;

    Vec2 pointer() const { return pointer_; }
    bool pointerHeld() const { return pointerHeld_ || pointerPressed_; }
    bool pointerPressed() const { return pointerPressed_; }
    bool pointerReleased() const { return pointerReleased_; }

    /// While a text field has the focus, the keys and the key axes rest.
    void setTyping(bool typing) { typing_ = typing; }

    void onFrameBegin() override;
    void onStepEnd() override { pressedForStep_.reset(); }

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    void apply(const PointerEvent& event);
    void apply(const KeyEvent& event);
    float ramp(float value, Key negative, Key positive) const;

    std::vector<InputEvent> queue_, events_;
    std::bitset<keyCount> held_, pressed_, pressedForStep_, released_;
    Vec2 keyAxes_, pointer_, pointerMovement_;
    bool pointerHeld_ = false, pointerPressed_ = false, pointerReleased_ = false;
    bool typing_ = false;
};

inline Input& input() {
    return service<Input>();
}

} // namespace engine
