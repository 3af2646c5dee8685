#pragma once

#include "engine/services/text_entry.h"
#include "engine/ui/control.h"
#include "engine/ui/edit_line.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of typed text. It draws its frame in its `color` while it has the focus.
class InputField : public Control {
public:
    TextKind kind = TextKind::Plain;
    std::size_t maxCharacters = 256;
    Handle<Text> display;       ///< Child of an area that clips it; slides along with the caret.
    Handle<Area> caret;         ///< A sibling of the display.
    Handle<Object> placeholder; ///< Optional; shown while the field is empty.
    float cornerRadius = 16;

    Signal<const std::string&> changed;
    Signal<const std::string&> submitted; ///< Enter was pressed.
    Signal<const std::string&> editingEnded;

    InputField() { dimsWhenPressed = false; }

    const std::string& text() const { return line_.text(); }
    /// Emits `changed` if it changes.
    void setText(std::string text);

    void paint(Painter& painter) const override;
    void onLayout() override;
    void onDisable() override;
    void onPointerDown(const Pointer& pointer) override;
    bool takesText() const override { return true; }
    void onFocus(bool gained) override;
    void onKey(Key key, bool controlHeld) override;
    void onText(const std::string& committed, const std::string& composing) override;

private:
    void edit(const std::function<void()>& change);
    void insert(std::string typed);
    std::string shown(std::string_view text) const;
    float widthOf(std::string_view text) const;

    EditLine line_;
    std::string composing_;
    float scrolled_ = 0;
    double lastEdit_ = 0; ///< Real time; the caret's blinking starts from it.
};

} // namespace engine
