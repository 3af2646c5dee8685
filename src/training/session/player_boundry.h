#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

namespace training {

/// On the ball: notices when it leaves the target circle and when it is back.
class PlayerBoundry : public engine::Component {
public:
    static inline bool onTarget = true;
    static inline int outOfBoundryCounter = 0; ///< Exits since the screen started.

    engine::Handle<engine::Graphic> Border;
    engine::Color inTargetColor, outOfTargetColor;
    engine::Handle<engine::AudioSource> audios; ///< The alarm.
    engine::Handle<engine::Text> outOfBoundryCounterText;
    bool mute = true;

    void muteBtn(bool silent) { mute = silent; }

    void onStart() override { outOfBoundryCounter = 0; }
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;
};

/// Switches the alarm, whose audio source is on its own object.
class SoundMuteBtn : public engine::Component {
public:
    static inline bool state = false; ///< The alarm is on.

    engine::Handle<PlayerBoundry> boundary;

    void click() { state ? setOff() : setOn(); }
    void setOn();
    void setOff();
};

} // namespace training
