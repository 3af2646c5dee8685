/*
 * Edits text stored as bytes, yet moves and erases by whole UTF-8 characters, all with one test
 * for where a character begins.
 */
#include "engine/ui/edit_line.h"

#include <algorithm>

namespace engine {
namespace {

bool beginsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx: in "é", C3 A9, the C3 begins a character and the
    // A9 does not.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

} // namespace

std::size_t EditLine::characterCount(std::string_view text) {
    return std::ranges::count_if(text, beginsCharacter);
}

void EditLine::assign(std::string text) {
    text_ = std::move(text);
    moveEnd();
}

void EditLine::insert(std::string_view text, std::size_t maxCharacters) {
    std::size_t count = characterCount(text_);
    for (const char byte : text) {
        if (isControl(byte))
            continue;
        // Stops at a first byte, so no character is cut in half at the limit.
        if (beginsCharacter(byte) && ++count > maxCharacters)
            return;
        text_.insert(caret_++, 1, byte);
    }
}

void EditLine::eraseBackwards() {
    if (caret_ == 0)
        return;
    moveLeft();
    eraseForwards();
}

void EditLine::moveLeft() {
    while (caret_ > 0 && !beginsCharacter(text_[--caret_])) {
    }
}

std::size_t EditLine::nextBoundary() const {
    if (caret_ == text_.size())
        return caret_;
    return std::find_if(text_.begin() + caret_ + 1, text_.end(), beginsCharacter) - text_.begin();
}

} // namespace engine
