#include "engine/ui/immediate_gui.h"

#include "engine/graphics/canvas.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

#include <limits>

namespace engine {

void ImmediateGui::label(Place place, std::string_view text) {
    show(place, text, colors::clear, false);
}

void ImmediateGui::box(Place place, std::string_view text) {
    show(place, text, skin.box, false);
}

bool ImmediateGui::button(Place place, std::string_view text) {
    return show(place, text, skin.button, true).clicked;
}

void ImmediateGui::onFrameEnd() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].clicked = false;
        if (slots_[i].object && i >= used_)
            slots_[i].object->setActive(false);
    }
    used_ = 0;
}

ImmediateGui::Slot& ImmediateGui::show(Place place, std::string_view text, Color fill, bool clickable) {
    if (!canvas_) {
        canvas_ = activeScene().create("ImmediateGui");
        canvas_->add<Canvas>().order = std::numeric_limits<int>::max();
        slots_.clear();
    }
    if (used_ == slots_.size())
        addSlot();

    Slot& slot = slots_[used_++];
    Object& object = *slot.object;
    object.setActive(true);
    object.require<Area>().place(place);
    object.require<Button>().setEnabled(clickable);
    auto& image = object.require<Image>();
    image.color = fill;
    image.cornerRadius = skin.cornerRadius;
    auto& label = object.require<Text>();
    label.text = text;
    label.color = skin.text;
    label.style = skin.style;
    if (fill.a > 0)
        label.style.align = Align::Centre;
    return slot;
}

void ImmediateGui::addSlot() {
    Object& object = createArea(*canvas_, "GuiControl");
    object.add<Image>();
    object.add<Text>();
    object.add<Button>().clicked.add([this, index = slots_.size()] { slots_[index].clicked = true; });
    slots_.push_back({object});
}

} // namespace engine
