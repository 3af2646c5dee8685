/*
 * Checks how held keys become a steering vector and which controllers MultiInputController
 * gathers. Key events are posted to the engine's input service and frames are run before a
 * controller is asked, so the tests take the same path as real key presses.
 */
#include "ballmaze/shell/common_data.h"
#include "ballmaze/world/input_controllers.h"
#include "engine/services/input.h"
#include "support/engine_test.h"

namespace Marblo {
namespace {

using engine::Key;

class Steering : public testing_support::EngineTest {
protected:
    void hold(const std::vector<Key>& keys) {
        // Releases all eight steering keys first, or those held by the previous case would add to
        // this one.
        for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::A, Key::D, Key::W, Key::S})
            engine::input().post(engine::KeyEvent{key, false});
        runFrames(1);
        for (const Key key : keys)
            engine::input().post(engine::KeyEvent{key, true});
        runFrames(2);
    }
};

TEST_F(Steering, KeysAddUpAndOppositesCancel) {
    // Each direction counts once, at 8: Left with A gives -8, not -16.
    const std::pair<std::vector<Key>, engine::Vec2> cases[]{
        {{Key::Left, Key::Right}, {0, 0}},
        {{Key::Right, Key::Up}, {8, 8}},
        {{Key::A, Key::S}, {-8, -8}},
        {{Key::Left, Key::A}, {-8, 0}},
    };
    for (const auto& [keys, expected] : cases) {
        hold(keys);
        EXPECT_EQ(KeyboardController().GetInputVector(), expected);
    }
}

TEST_F(Steering, OnAHeadMountedDisplayOnlyTheKeysSteer) {
    for (const bool headset : {false, true}) {
        // Set before the controller is built, since its list is inspected straight after
        // construction.
        CommonData::inVrMode = headset;
        const MultiInputController input;
        ASSERT_EQ(input.controllers.size(), 2);
        EXPECT_NE(dynamic_cast<KeyboardController*>(input.controllers[0].get()), nullptr);
        EXPECT_EQ(dynamic_cast<DaydreamTiltController*>(input.controllers[1].get()) != nullptr, headset);
        EXPECT_EQ(dynamic_cast<TiltController*>(input.controllers[1].get()) != nullptr, !headset);
    }
    // The flag is static and would carry over into later tests.
    CommonData::inVrMode = false;
}

} // namespace
} // namespace Marblo
