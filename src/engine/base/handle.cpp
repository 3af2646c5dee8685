/*
 * Hands out slots to tracked objects and takes them back for reuse.
 */
#include "engine/base/handle.h"

#include <stdexcept>

namespace engine {

Tracked::Tracked() {
    if (freeSlots_.empty()) {
        slot_ = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
    slots_[slot_].target = this;
}

Tracked::~Tracked() {
    // The raised generation makes old handles read as empty, even once another object takes the
    // slot.
    slots_[slot_] = {nullptr, slots_[slot_].generation + 1};
    freeSlots_.push_back(slot_);
}

void throwEmptyHandle() {
    throw std::logic_error("used a handle whose target is unset or gone");
}

} // namespace engine
