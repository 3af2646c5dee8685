#pragma once

#include "engine/ui/text.h"

#include <string>

namespace engine {

struct GuiSkin {
    TextStyle style;
    Color text = colors::white;
    Color button = Color::hex(0x223956);
    Color box = Color::hex(0x17283F);
    float cornerRadius = 16;
};

/// Controls that exist only for as long as they are asked for, frame after frame, from `Component::onGui`.
/// They lie over everything else; places count from the screen's top left.
class ImmediateGui : public Service {
public:
    GuiSkin skin;

    void label(Place place, std::string_view text);
    void box(Place place, std::string_view text = {});
    /// True in the frame in which it was clicked.
    bool button(Place place, std::string_view text);
    /// One line of typed text: shows `text` unless the field is being typed in, and returns what it holds now.
    std::string textField(Place place, std::string_view text);

    void onFrameEnd() override;

private:
    struct Slot {
        Handle<Object> object;
        bool clicked = false;
    };

    Slot& show(Place place, std::string_view text, Color fill, bool clickable);
    void addSlot();
    Object& canvas();
    void addField();

    Handle<Object> canvas_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::vector<Handle<Object>> fields_;
    std::size_t fieldsUsed_ = 0;
};

inline ImmediateGui& gui() {
    return service<ImmediateGui>();
}

} // namespace engine
