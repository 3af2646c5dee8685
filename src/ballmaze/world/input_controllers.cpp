/*
 * Turns keys and board tilt into one steering vector. MultiInputController owns one controller for
 * the keys and one for the device and adds up their answers at every call.
 */
#include "ballmaze/world/input_controllers.h"

#include "ballmaze/shell/common_data.h"
#include "engine/services/input.h"
#include "input/tilt/accel_manager_new.h"

namespace Marblo {
namespace {

bool held(engine::Key arrow, engine::Key letter) {
    return engine::input().held(arrow) || engine::input().held(letter);
}

} // namespace

engine::Vec2 KeyboardController::GetInputVector() {
    using engine::Key;
    // The axes are independent, so Right and Up together give (8, 8), longer than a single key's
    // push.
    engine::Vec2 vector;
    if (held(Key::Left, Key::A))
        vector.x -= kKeyForce;
    if (held(Key::Right, Key::D))
        vector.x += kKeyForce;
    if (held(Key::Up, Key::W))
        vector.y += kKeyForce;
    if (held(Key::Down, Key::S))
        vector.y -= kKeyForce;
    return vector;
}

TiltController::TiltController() : down_(input::AccelManagerNew::getClampedAngleAsRatio()) {}

engine::Vec2 TiltController::GetInputVector() {
    return kTiltScale * input::AccelManagerNew::getClampedAngleAsRatio();
}

MultiInputController::MultiInputController() {
    controllers.push_back(std::make_unique<KeyboardController>());
    // The mode is read once, here; a later change does not swap the controller.
    if (CommonData::inVrMode)
        controllers.push_back(std::make_unique<DaydreamTiltController>());
    else
        controllers.push_back(std::make_unique<TiltController>());
}

engine::Vec2 MultiInputController::GetInputVector() {
    // The sum is not limited: Right held with a tilt ratio of 0.5 steers by 8 + 1.5 = 9.5.
    engine::Vec2 sum;
    for (const auto& controller : controllers)
        sum += controller->GetInputVector();
    return sum;
}

} // namespace Marblo
