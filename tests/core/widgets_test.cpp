/*
 * Builds widgets on a canvas, mostly with the kit functions, then clicks, holds or lets time pass
 * and checks what is shown, stored or heard. Callbacks are wired up by the tests themselves, so
 * they also cover the order in which a widget reports and changes its own state. Animated widgets
 * are checked after runSeconds with a tolerance, since they move frame by frame.
 */
#include "core/audio/bg_music_script.h"
#include "core/settings/stored_toggles.h"
#include "core/ui/animated_widgets.h"
#include "core/ui/pause.h"
#include "core/ui/secret_btn.h"
#include "core/ui/tab_manager2.h"
#include "engine/services/settings.h"
#include "scenes/kit/kit.h"
#include "support/engine_test.h"

namespace {

using engine::Object;

class Widgets : public testing_support::EngineTest {
protected:
    Object& screen = kit::canvas(engine::activeScene());
};

TEST_F(Widgets, AQuestionReplacesTheOneBeforeAndClosesAfterItsAnswer) {
    auto& modal = kit::questionDialog(screen, {});
    std::string answers;
    modal.Choice("First?", [&] { answers += "first"; });
    // The callback looks at the panel while it runs, so the answer has to be delivered before the
    // dialog closes.
    modal.Choice("Second?", [&] { answers += modal.modalPanelObject->active() ? "second" : "closed early"; });
    modal.yesBtn->click();
    EXPECT_EQ(answers, "second");
    EXPECT_FALSE(modal.modalPanelObject->active());
}

TEST_F(Widgets, AMessageStaysThreeSecondsAndFadesInOne) {
    auto& bar = kit::snackbar(screen);
    bar.show(false);
    EXPECT_FALSE(bar.object().active());
    bar.show(true);
    // After three full seconds the fade takes one more: at 3.5 s half the alpha is left, and at
    // 4.1 s the bar is inactive.
    runSeconds(3.5);
    EXPECT_NEAR(bar.title->color.a, 0.5, 0.05);
    runSeconds(0.6);
    EXPECT_FALSE(bar.object().active());
}

TEST_F(Widgets, RadioGroupsUnlockTheirButtonOnceAllAreChosenAndAreSavedTogether) {
    auto& start = kit::button(screen, {}, {});
    start.interactable = false;
    auto& choices = start.object().add<core::UIsetWrapper>();
    std::vector<engine::Button*> buttons;
    for (const char* key : {"a", "b"}) {
        auto& group = screen.add<core::RadioButtonsList>();
        group.prefs_name = key;
        choices.radioBtnsLists.emplace_back(group);
        // Buttons 0 and 1 become the values 10 and 20 of group a, buttons 2 and 3 those of group
        // b. Each click also runs isAllChoicesSelected, which decides whether start is unlocked.
        for (const int value : {10, 20})
            buttons.push_back(
                kit::radioButton(screen, group, {}, value, bind(choices, &core::UIsetWrapper::isAllChoicesSelected))
                    .object()
                    .get<engine::Button>());
    }
    runFrames();
    buttons[0]->click();
    // Moving the choice from 10 to 20 frees the first button and locks the second, so the chosen
    // one cannot be clicked again.
    buttons[1]->click();
    choices.SaveChoices();
    EXPECT_EQ(engine::settings().getInt("a"), 20);
    // A group without a choice is saved as -1.
    EXPECT_EQ(engine::settings().getInt("b"), -1);
    EXPECT_TRUE(buttons[0]->interactable && !buttons[1]->interactable && !start.interactable);
    buttons[2]->click();
    EXPECT_TRUE(start.interactable);
}

TEST_F(Widgets, AStoredToggleShowsAnyOtherValueAsOnWithoutRewritingIt) {
    engine::settings().setInt("key", 5);
    auto& toggle = kit::materialSwitch(screen, {}, {});
    auto& stored = toggle.object().parent()->add<core::StoredSettingToggleBtn>();
    stored.settingKey = "key";
    // The switch reports its changes back to the stored setting. Showing the stored 5 as on must
    // not pass through here as a new choice, or the 5 would be overwritten.
    toggle.changed.add([&](bool on) { stored.ToggleMode(on); });
    runFrames();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(engine::settings().getInt("key"), 5);
    stored.ToggleMode();
    EXPECT_EQ(engine::settings().getInt("key"), 0);
}

TEST_F(Widgets, AMultiStateButtonCycles) {
    auto& button = screen.add<core::ToggleBtn>();
    button.texts = {"Yes", "No", "OK"};
    for (int i = 0; i < 3; ++i)
        button.icons.emplace_back(create()).get()->setActive(i == 0);
    // Nothing hands this label to the button, which has to find it from the screen object it sits
    // on.
    const auto& label = kit::text(screen, {}, kit::type::body);
    for (const int expected : {1, 2, 0}) {
        button.Toggle();
        EXPECT_EQ(label.text, button.texts[expected]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(button.icons[i]->active(), i == expected);
    }
}

// Two holds of 2 s add up to 4 s and still reveal nothing, so releasing must reset the count; a
// single hold of 3.1 s is enough. The check at the start of a round covers the hold before it.
TEST_F(Widgets, ASecretNeedsOneUnbrokenHold) {
    auto& secret = kit::box(screen, {}).object().add<core::SecretBtn>();
    secret.secretBtn = create();
    secret.secretBtn->setActive(false);
    for (const double seconds : {2.0, 2.0, 3.1}) {
        EXPECT_FALSE(secret.secretBtn->active());
        secret.holdBtn();
        runSeconds(seconds);
        secret.pointerUp();
    }
    EXPECT_TRUE(secret.secretBtn->active());
}

TEST_F(Widgets, TabsSlideAllTheWayAlsoFromTheLastOne) {
    Object& holder = kit::holder(screen, "Tabs");
    auto& tabs = holder.add<core::TabManager2>();
    std::vector<Object*> contents;
    for (const float x : {0, 200}) {
        Object& tab = kit::holder(holder, "Tab", {x, 0, 200, 64});
        kit::text(tab, {}, kit::type::label, kit::inside(tab));
        // The offset of -x cancels the tab's own position, so both contents share one place on the
        // screen.
        contents.push_back(&kit::holder(tab, "Content", {-x, 100, 1280, 600}));
        contents.back()->tag = "tabContent";
        tabs.Tabs.emplace_back(tab);
    }
    tabs.tabSelectedBG = kit::box(screen, {}).area();
    tabs.outsideOffset = 1400;
    tabs.startingTab = 1;
    const auto xOf = [&](const Object& object) { return screen.toLocal(object.position()).x; };
    runSeconds(3);
    // With tab 1 open, content 0 waits 1400 to the left. After tab 0 is pressed, content 1 leaves
    // by the same distance to the right.
    EXPECT_NEAR(xOf(*contents[0]), -1400, 0.2);
    EXPECT_NEAR(xOf(*contents[1]), 0, 0.2);
    tabs.tabPress(0);
    runSeconds(3);
    EXPECT_NEAR(xOf(*contents[0]), 0, 0.2);
    EXPECT_NEAR(xOf(*contents[1]), 1400, 0.2);
    // Positions are measured from the centre of the screen: the middle of the first tab is at 100,
    // and 100 - 640 = -540.
    EXPECT_NEAR(xOf(tabs.tabSelectedBG->object()), -540, 0.2);
}

TEST_F(Widgets, AMoverEndsOnItsLastTarget) {
    auto& mover = screen.createChild("Mover").add<core::AnimateToTarget>();
    mover.targets = {screen.createChild("A", {100, 0, 0}), screen.createChild("B", {200, 0, 0})};
    // Three calls for two targets: the extra one must neither wrap round to A nor leave the
    // animation running.
    mover.animateSpeed = 10;
    for (int i = 0; i < 3; ++i)
        mover.Animate();
    runSeconds(2);
    EXPECT_NEAR(mover.object().localPosition().x, 200, 0.1);
    EXPECT_FALSE(mover.animationActive);
}

TEST_F(Widgets, PauseAndFastForwardDoNotKnowOfEachOther) {
    auto& control = create().add<core::PausePlay>();
    control.FastfBtnClick();
    EXPECT_EQ(engine::time().scale(), 7);
    control.PauseBtnClick();
    EXPECT_EQ(engine::time().scale(), 0);
    // Ending the pause sets the scale to 1 and does not bring back the earlier 7.
    control.PauseBtnClick();
    EXPECT_EQ(engine::time().scale(), 1);
}

TEST_F(Widgets, LeavingAPausedGameRestoresTheTimeScale) {
    bool left = false;
    const kit::Pause pause = kit::pauseButton(screen, [&] { left = true; });
    pause.button.click();
    EXPECT_EQ(engine::time().scale(), 0);
    // Leaving has to set the scale back to 1 as well as run the callback, or the next scene would
    // start frozen.
    pause.dialog.root.findChild("PauseLeave")->require<engine::Button>().click();
    EXPECT_TRUE(left);
    EXPECT_EQ(engine::time().scale(), 1);
}

TEST_F(Widgets, MusicGoesOnOnlyUnderTheSameKey) {
    // Loads a scene with its own music object under the given key and returns how many sounds that
    // started. Taking the record with std::exchange empties it for the next call.
    const auto startsAfterScene = [&](const char* key) {
        load([key](engine::Scene& scene) {
            kit::music(scene, "ui/menu");
            // The key is set while the scene is being built, before the music object gets its
            // first frame.
            scene.root().child(0).require<core::bgMusicScript>().musicKeyName = key;
        });
        runFrames(2);
        // One music object must remain after each change of scene, whether the old one plays on or
        // the new one takes over.
        EXPECT_EQ(engine::findAll<core::bgMusicScript>().size(), 1u);
        return std::exchange(sounds, {}).size();
    };
    EXPECT_EQ(startsAfterScene("menu"), 1u);
    EXPECT_EQ(startsAfterScene("menu"), 0u);
    EXPECT_EQ(startsAfterScene(""), 1u);
    EXPECT_EQ(startsAfterScene(""), 1u);
}

} // namespace
