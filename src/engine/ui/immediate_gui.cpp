/*
 * Keeps pools of scene objects and hands them out in call order: the first label, box or button of
 * a frame gets slot 0, the first text field gets field 0. Each call reuses or adds an object, then
 * sets its place and look anew. At the end of the frame, objects not asked for are hidden and both
 * counters return to 0.
 */
#include "engine/ui/immediate_gui.h"

#include "engine/graphics/canvas.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"

#include <limits>

namespace engine {
namespace {

constexpr float fieldInset = 16;
constexpr float fieldFrame = 2;

} // namespace

void ImmediateGui::label(Place place, std::string_view text) {
    show(place, text, colors::clear, false);
}

void ImmediateGui::box(Place place, std::string_view text) {
    show(place, text, skin.box, false);
}

bool ImmediateGui::button(Place place, std::string_view text) {
    return show(place, text, skin.button, true).clicked;
}

std::string ImmediateGui::textField(Place place, std::string_view text) {
    // Must come before fields_ is looked at, because it empties the pools when the canvas has to
    // be made again.
    canvas();
    if (fieldsUsed_ == fields_.size())
        addField();
    Object& object = *fields_[fieldsUsed_++];
    object.setActive(true);
    object.require<Area>().place(place);
    auto& frame = object.require<Image>();
    frame.color = skin.button;
    frame.cornerRadius = skin.cornerRadius;
    auto& field = object.require<InputField>();
    field.cornerRadius = skin.cornerRadius;
    field.display->style = skin.style;
    field.display->color = skin.text;
    // While it is typed in, the field holds the truth; otherwise the caller's text does.
    if (!field.focused())
        field.setText(std::string(text));
    return field.text();
}

void ImmediateGui::onFrameEnd() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // A click stays set until here, so a button asked for later in the same frame can report
        // it.
        slots_[i].clicked = false;
        if (slots_[i].object && i >= used_)
            slots_[i].object->setActive(false);
    }
    for (std::size_t i = fieldsUsed_; i < fields_.size(); ++i)
        if (fields_[i])
            fields_[i]->setActive(false);
    used_ = 0;
    fieldsUsed_ = 0;
}

Object& ImmediateGui::canvas() {
    if (!canvas_) {
        canvas_ = activeScene().create("ImmediateGui");
        canvas_->add<Canvas>().order = std::numeric_limits<int>::max();
        // The pooled objects were made under the earlier canvas, so their handles are dropped with
        // it.
        slots_.clear();
        fields_.clear();
    }
    return *canvas_;
}

ImmediateGui::Slot& ImmediateGui::show(Place place, std::string_view text, Color fill, bool clickable) {
    canvas();
    if (used_ == slots_.size())
        addSlot();

    Slot& slot = slots_[used_++];
    Object& object = *slot.object;
    object.setActive(true);
    object.require<Area>().place(place);
    // A slot may serve a label in one frame and a button in the next, so this is set both ways.
    object.require<Button>().setEnabled(clickable);
    auto& image = object.require<Image>();
    image.color = fill;
    image.cornerRadius = skin.cornerRadius;
    auto& label = object.require<Text>();
    label.text = text;
    label.color = skin.text;
    label.style = skin.style;
    // Text on a visible fill is centred; a label keeps the skin's alignment.
    if (fill.a > 0)
        label.style.align = Align::Centre;
    return slot;
}

void ImmediateGui::addSlot() {
    Object& object = createArea(*canvas_, "GuiControl");
    object.add<Image>();
    object.add<Text>();
    // The index is taken before push_back and so names the new slot; a reference to the slot could
    // dangle once the vector grows.
    object.add<Button>().clicked.add([this, index = slots_.size()] { slots_[index].clicked = true; });
    slots_.push_back({object});
}

void ImmediateGui::addField() {
    Object& object = createArea(*canvas_, "GuiTextField");
    object.add<Image>();
    auto& outline = createArea(object, "Outline").add<Image>();
    outline.outline = fieldFrame;
    outline.color = skin.text.withAlpha(0.4f);
    outline.cornerRadius = skin.cornerRadius;
    auto& field = object.add<InputField>();
    field.color = skin.text;
    // The text and the caret share this clipped window, whose size the field reads through the
    // text's parent.
    Object& window = createArea(object, "Window");
    window.require<Area>().stretch({fieldInset, 0});
    window.add<Clip>();
    Object& display = createArea(window, "Text");
    field.display = display.add<Text>();
    field.caret = createArea(window, "Caret").require<Area>();
    field.caret->object().add<Image>().color = skin.text;
    fields_.emplace_back(object);
}

} // namespace engine
