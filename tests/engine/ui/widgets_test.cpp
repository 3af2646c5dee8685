#include "engine/graphics/screen.h"
#include "engine/services/input.h"
#include "engine/services/text_entry.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interaction.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "scenes/kit/kit.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

/// A system side that remembers what the fields asked of it, and has something on its clipboard.
class RecordingEntry : public TextEntry {
public:
    void begin(TextKind kind, Rect) override { asked.push_back(kind); }
    void end() override { ++ended; }
    // The line break is there to test that a single-line field drops it.
    std::string clipboard() const override { return "pasted\ntext"; }

    std::vector<TextKind> asked;
    int ended = 0;
};

class EngineWidgets : public testing_support::EngineTest {
protected:
    /// Points from the top left of the canvas, as a screen is laid out.
    void press(Vec2 fromTop) { post(PointerEvent{PointerEvent::Kind::Down, upward(fromTop)}); }
    void moveTo(Vec2 fromTop) { post(PointerEvent{PointerEvent::Kind::Move, upward(fromTop)}); }
    void release(Vec2 fromTop) { post(PointerEvent{PointerEvent::Kind::Up, upward(fromTop)}); }
    // Down and up are posted with frames between them, so the widget sees a press that lasts.
    void tap(Vec2 fromTop) {
        press(fromTop);
        release(fromTop);
    }
    // Without a second argument the key stays down until it is released by another call; stroke
    // does both.
    void key(Key key, bool down = true) { post(KeyEvent{key, down}); }
    void stroke(Key pressed) {
        key(pressed);
        key(pressed, false);
    }
    void type(std::string committed, std::string composing = {}) {
        post(TextEvent{std::move(committed), std::move(composing)});
    }

    void post(InputEvent event) {
        input().post(std::move(event));
        runFrames();
    }

    // Static, so that a lambda without captures can use it as well.
    static Vec2 upward(Vec2 fromTop) { return {fromTop.x, screenSize.y - fromTop.y}; }

    // Set up together with the fixture, so the replacement is in place before a test creates its
    // first field.
    RecordingEntry& entry = app.services.provide<TextEntry, RecordingEntry>();
    Object& screen = kit::canvas(activeScene());
};

TEST_F(EngineWidgets, AFieldEditsWholeCharactersAndPastesOneLine) {
    auto& field = kit::inputField(screen, kit::literal("Name"), {100, 100, 600, 64});
    std::vector<std::string> changes;
    field.changed.add([&](const std::string& text) { changes.push_back(text); });
    runFrames();

    tap({400, 132});
    ASSERT_TRUE(field.focused());
    EXPECT_THAT(entry.asked, testing::ElementsAre(TextKind::Plain));
    type("Zoë");
    stroke(Key::Backspace); // Takes the two bytes of the ë at once.
    EXPECT_EQ(field.text(), "Zo");
    // Moves the caret between Z and o, so the next Backspace takes the Z.
    stroke(Key::Left);
    stroke(Key::Backspace);
    EXPECT_EQ(field.text(), "o");
    stroke(Key::End);
    key(Key::Control);
    stroke(Key::V);
    key(Key::Control, false);
    EXPECT_EQ(field.text(), "opastedtext") << "a paste loses its line break";

    stroke(Key::Home);
    stroke(Key::Delete);
    EXPECT_EQ(field.text(), "pastedtext");
    // One report for an edit and none for moving the caret; the paste counts as a single edit.
    EXPECT_THAT(changes, testing::ElementsAre("Zoë", "Zo", "o", "opastedtext", "pastedtext"));
}

/// Asks for an immediate text field every frame, as a dialog's GUI pass does, and keeps what it returns.
class AsksForAName : public Component {
public:
    std::string name = "export.txt";
    bool shown = true;
    void onGui() override {
        // The result goes back into name, so the field's text and the caller's meet here in each
        // frame that asks for it.
        if (shown)
            name = gui().textField({100, 100, 600, 64}, name);
    }
};

TEST_F(EngineWidgets, AnImmediateFieldShowsTheCallersTextUntilItIsTypedIn) {
    auto& asker = activeScene().create("Asker").add<AsksForAName>();
    runFrames();
    asker.name = "map.txt";
    runFrames();
    const auto* field = findAll<InputField>(Search::Everything).front();
    EXPECT_EQ(field->text(), "map.txt") << "while nobody types, the caller's text shows";

    tap({650, 132});
    ASSERT_TRUE(field->focused());
    stroke(Key::End);
    type("s");
    // Overwritten in the next GUI pass, because the focused field returns its own text.
    asker.name = "ignored";
    runFrames();
    EXPECT_EQ(asker.name, "map.txts") << "while it is typed in, the field's own text is returned";

    asker.shown = false;
    runFrames();
    // The object is switched off but still exists, so the pointer taken earlier can be read here.
    EXPECT_FALSE(field->object().active()) << "a field not asked for in a frame goes";
}

TEST_F(EngineWidgets, AFieldKeepsToItsLengthAndKindAndHushesTheKeys) {
    auto& pin = kit::inputField(screen, kit::literal("Pin"), {100, 100, 600, 64}, TextKind::Number);
    pin.maxCharacters = 4;
    auto& secret = kit::inputField(screen, kit::literal("Password"), {100, 300, 600, 64}, TextKind::Password);
    runFrames();

    tap({400, 132});
    // Filtering comes before the limit: without the letter it is 12345, of which four digits stay.
    // Had the letter counted, only three would be left.
    type("12a345");
    EXPECT_EQ(pin.text(), "1234") << "letters are dropped and the rest stops at the length";
    key(Key::Right);
    EXPECT_EQ(input().keyAxes(), Vec2()) << "the arrow keys edit and do not tilt";
    key(Key::Right, false);

    tap({400, 332});
    // Tapping the second field takes the focus from the first, which ends its text entry.
    EXPECT_EQ(entry.ended, 1);
    type("пароль");
    runFrames();
    EXPECT_EQ(secret.text(), "пароль");
    EXPECT_EQ(secret.display->text, "••••••") << "one dot a character, whatever its bytes";
}

TEST_F(EngineWidgets, WhatAnInputMethodComposesIsKeptWhenTheFocusGoes) {
    auto& field = kit::inputField(screen, kit::literal("Name"), {100, 100, 600, 64});
    // A value the field would not send by itself tells "not called" apart from "called with an
    // empty text".
    std::string submitted = "none", ended = "none";
    field.submitted.add([&](const std::string& text) { submitted = text; });
    field.editingEnded.add([&](const std::string& text) { ended = text; });
    runFrames();

    tap({400, 132});
    type("にほ", "ん");
    // The text holds what is committed; the part still being composed is added to the display
    // alone, until losing the focus commits it.
    EXPECT_EQ(field.text(), "にほ");
    EXPECT_EQ(field.display->text, "にほん") << "the composition shows before it is committed";
    tap({1000, 600});
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(ended, "にほん");
    EXPECT_EQ(submitted, "none") << "only Enter submits";

    tap({400, 132});
    stroke(Key::Enter);
    EXPECT_EQ(submitted, "にほん");
    EXPECT_FALSE(field.focused());
}

TEST_F(EngineWidgets, AScrollViewClipsGlidesAfterASwipeAndStopsAtTheEnd) {
    const kit::ScrollList list = kit::scrollList(screen, {100, 100, 400, 300});
    // Twenty rows of 64 come to at least 1280 in a window of 300, so there is something to scroll.
    for (int i = 0; i < 20; ++i)
        kit::button(list.content, kit::literal("Row " + std::to_string(i)), {}, {0, 0, 400, 64});
    runFrames();
    ASSERT_GT(list.view.range(), 0);

    press({300, 380});
    // Moves in steps, with frames between them, so that there is a speed to glide with on release.
    // From 380 to 250 the finger covers 130.
    for (int y = 370; y >= 250; y -= 20)
        moveTo({300, static_cast<float>(y)});
    const float draggedTo = list.view.offset();
    EXPECT_NEAR(draggedTo, 130, 20) << "the rows follow the finger";
    release({300, 250});
    runSeconds(0.3);
    EXPECT_GT(list.view.offset(), draggedTo) << "and glide on after it lets go";

    list.view.scrollTo(1e6f);
    runFrames();
    // A target far past the end is cut to the range.
    EXPECT_EQ(list.view.offset(), list.view.range());
    const auto hit = [](Vec2 fromTop) { return HitTest().receiverAt(upward(fromTop)); };
    EXPECT_NE(hit({300, 200}), nullptr) << "a row inside the window takes a touch";
    EXPECT_EQ(hit({300, 80}), nullptr) << "one scrolled out above it does not";
}

TEST_F(EngineWidgets, ASliderKeepsToItsRangeAndADropdownReportsAChoiceOnce) {
    auto& slider = kit::slider(screen, "Angle", 5, 30, {100, 100, 400, 64});
    slider.wholeNumbers = true;
    auto& menu = kit::dropdown(screen, "Feet", {"Left", "Right", "Both"}, {100, 300, 400, 64});
    std::vector<int> chosen;
    menu.changed.add([&](int index) { chosen.push_back(index); });
    runFrames();

    // Close to the right end of the track: by plain proportion 5 + 25 * 399 / 400 = 29.94, which
    // whole numbers round to 30.
    tap({499, 132});
    EXPECT_EQ(slider.value(), 30);
    slider.setValue(-4);
    EXPECT_EQ(slider.value(), 5);
    slider.setValue(12.4f);
    EXPECT_EQ(slider.value(), 12);

    tap({300, 332});
    ASSERT_TRUE(menu.popup->active());
    Object* both = menu.list->children().at(2);
    both->require<Control>().click();
    runFrames();
    // Already chosen, so there is no second report; index 7 in the next line does not exist and
    // changes nothing.
    menu.select(2);
    menu.select(7);
    EXPECT_THAT(chosen, testing::ElementsAre(2));
    EXPECT_FALSE(menu.popup->active());
    EXPECT_EQ(menu.caption->text, "Both");
}

} // namespace
