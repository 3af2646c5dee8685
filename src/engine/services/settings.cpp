/*
 * Edits values in memory and tracks in `changed_` whether a save has work to do.
 */
#include "engine/services/settings.h"

namespace engine {

void Settings::erase(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Settings::eraseAll() {
    changed_ |= !values_.empty();
    values_.clear();
}

void Settings::save() {
    if (changed_)
        changed_ = !store(values_);
}

void Settings::write(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    // The variant compares its type too, so int 1 over float 1 counts as a change.
    if (entry != values_.end() && entry->second == value)
        return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

} // namespace engine
