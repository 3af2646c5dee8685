/*
 * Carries each text with its key, so that the object showing it can be named.
 */
#include "scenes/kit/words.h"

#include "core/texts/text.h"

namespace kit {

Words::Words(std::string key) : name(std::move(key)), text(name.empty() ? "" : core::text(name)) {}

Words literal(std::string text) {
    Words words;
    words.name = text;
    words.text = std::move(text);
    return words;
}

} // namespace kit
