#pragma once

#include "scenes/kit/blocks.h"
#include "training/session/circle_animation.h"
#include "training/session/player_boundry.h"
#include "training/session/player_controller.h"

namespace scenes {

struct Arena {
    training::circleAnimation& circle;
    training::PlayerController& controller;
    training::PlayerBoundry& boundary; ///< Still needs its exit counter's text and its alarm.
};

/// The board's range with the target circle and the ball, filling a square parent.
Arena arena(engine::Object& parent);

/// The plate "Alarm", which switches the sound of leaving the circle and gives the boundary its audio source.
training::SoundMuteBtn& alarmButton(engine::Object& parent, training::PlayerBoundry& boundary, engine::Place place);

} // namespace scenes
