/*
 * Plays the gallery screen through text commands and posted input events, then checks the texts on
 * show and the state of single controls. GoogleTest builds a new fixture for each test, so each
 * opens the gallery afresh, while the steps within a test build on each other.
 */
#include "engine/services/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/journey_test.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Gallery : public testing_support::JourneyTest {
protected:
    Gallery() { play("open Gallery"); }

    template <class Kind>
    Kind& control(std::string_view name) {
        for (Kind* candidate : findAll<Kind>())
            if (candidate->object().name == name)
                return *candidate;
        throw drive::Failure("no such control");
    }
};

TEST_F(Gallery, DialogsAndListsBlockWhatIsBehindThem) {
    play("tap Open a dialog");
    EXPECT_THROW(play("tap Hard"), drive::Failure);
    // Yes has to come first: the tap on Hard that failed above goes through once the dialog is
    // answered.
    play("tap Yes\ntap Foot\ntap Left foot\ntap Hard\ntap Hard\ntap Immediate: 0");
    EXPECT_THAT(texts(), AllOf(Contains("Left foot"), Not(Contains("Both feet")), Contains("Immediate: 1")));
    EXPECT_TRUE(control<Toggle>("Hard").isOn());
    EXPECT_FALSE(control<Toggle>("Easy").isOn());
    EXPECT_THROW(play("tap Disabled"), drive::Failure);
}

TEST_F(Gallery, FieldsEditWholeCharactersMaskPasswordsAndRestTheKeyAxes) {
    // Left puts the caret before 本, Backspace takes 日 and the dash fills its place; Home and
    // Delete then take the Z.
    play("tap Name\ntype Zoë日本\nkey Left\nkey Backspace\ntype -\nkey Home\nkey Delete");
    EXPECT_EQ(control<InputField>("Name").text(), "oë-本");

    // Text still being composed shows at the caret, here the start. Up stays held from here on, as
    // no release is posted.
    input().post(TextEvent{"", "にほ"});
    input().post(KeyEvent{Key::Up, true});
    app.wait(0.5);
    EXPECT_THAT(texts(), Contains("にほoë-本"));
    EXPECT_EQ(input().keyAxes(), Vec2());

    // Six characters give six bullets, though é takes two bytes in UTF-8.
    play("key Tab\ntype sécret\nkey Enter");
    EXPECT_THAT(texts(), AllOf(Contains("••••••"), Not(Contains("sécret"))));
    EXPECT_GT(input().keyAxes().y, 0);
    EXPECT_THROW(play("type more"), drive::Failure);
}

TEST_F(Gallery, ASwipeScrollsAndGlidesWithoutClicking) {
    auto& list = control<ScrollView>("ScrollView");
    app.takeSounds();
    // The pointer travels 670 - 430 = 240, the least that the list must have moved on release.
    play("drag 1000 670 1000 430");
    const float released = list.offset();
    app.wait(3);
    EXPECT_GE(released, 240);
    EXPECT_GT(list.offset(), released + 100);
    EXPECT_THAT(app.takeSounds(), ElementsAre());
    EXPECT_THAT(texts(), Not(Contains("Row 1")));

    for (int swipes = 0; swipes < 8; ++swipes)
        play("drag 1000 670 1000 410");
    EXPECT_EQ(list.offset(), list.range());
    play("tap Row 30");
}

TEST_F(Gallery, TheKeyboardAloneReachesControls) {
    // Puts the slider at its low end, so that one step to the right reads 0.05.
    play("drag 700 408 100 408");
    EXPECT_EQ(control<Slider>("Share").value(), 0);
    play("tap Password\nkey Tab\nkey Tab\nkey Right");
    EXPECT_FLOAT_EQ(control<Slider>("Share").value(), 0.05f);
}

} // namespace
