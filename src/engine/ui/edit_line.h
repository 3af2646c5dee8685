#pragma once

#include <string>
#include <string_view>

namespace engine {

/// One line of UTF-8 text being edited, with a caret that moves by whole characters.
class EditLine {
public:
    const std::string& text() const { return text_; }
    std::string_view beforeCaret() const { return std::string_view(text_).substr(0, caret_); }
    std::string_view afterCaret() const { return std::string_view(text_).substr(caret_); }
    static std::size_t characterCount(std::string_view text);

    /// Puts the caret at the end.
    void assign(std::string text);
    /// Leaves out control characters, and whatever would make the line longer than `maxCharacters`.
    void insert(std::string_view text, std::size_t maxCharacters);
    void eraseBackwards();
    void eraseForwards() { text_.erase(caret_, nextBoundary() - caret_); }

    void moveLeft();
    void moveRight() { caret_ = nextBoundary(); }
    void moveHome() { caret_ = 0; }
    void moveEnd() { caret_ = text_.size(); }

private:
    std::size_t nextBoundary() const;

    std::string text_;
    std::size_t caret_ = 0; ///< In bytes.
};

} // namespace engine
