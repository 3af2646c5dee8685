/*
 * Joins an edited line with the text entry service and the widgets that show it. Typing, pasting,
 * editing keys and pointer presses all pass through edit, which notices changes and restarts the
 * caret's blink. From that state onLayout works out what is shown, how far it slides and where the
 * caret stands.
 */
#include "engine/ui/input_field.h"

#include "engine/graphics/display_list.h"
#include "engine/services/time.h"
#include "engine/ui/interaction.h"

namespace engine {
namespace {

constexpr float caretWidth = 2;
constexpr float frameWidth = 3;
constexpr double blinkPeriod = 1;

} // namespace

void InputField::setText(std::string text) {
    edit([&] { line_.assign(std::move(text)); });
}

void InputField::edit(const std::function<void()>& change) {
    // Must be a copy: text() returns a reference to the string that change alters.
    const std::string earlier = text();
    change();
    lastEdit_ = time().realNow();
    if (text() != earlier)
        changed.emit(std::string(text()));
}

void InputField::insert(std::string typed) {
    if (kind == TextKind::Number)
        std::erase_if(typed, [](char c) { return std::string_view("0123456789-.,").find(c) == std::string::npos; });
    edit([&] { line_.insert(typed, maxCharacters); });
}

std::string InputField::shown(std::string_view text) const {
    if (kind != TextKind::Password)
        return std::string(text);
    std::string dots;
    // Counts characters, not bytes, so "é" gives one dot, not two.
    for (std::size_t i = EditLine::characterCount(text); i > 0; --i)
        dots += "•";
    return dots;
}

float InputField::widthOf(std::string_view text) const {
    // The bar keeps trailing blanks in the measure.
    const auto width = [&](const std::string& line) {
        return service<TextMetrics>().measure(line, display->style, 0).x;
    };
    return width(shown(text) + '|') - width("|");
}

void InputField::paint(Painter& painter) const {
    if (focused())
        painter.strokeBox(bounds(), cornerRadius, frameWidth, color);
}

void InputField::onLayout() {
    // Text still being composed is shown at the caret but is not yet part of line_.
    const std::string upToCaret = std::string(line_.beforeCaret()) + composing_;
    const std::string whole = upToCaret + std::string(line_.afterCaret());
    const Vec2 window = display->object().parent()->require<Area>().size();
    const float room = std::max(0.0f, window.x - caretWidth);
    const float width = widthOf(whole);
    const float caretX = focused() ? widthOf(upToCaret) : 0;
    // Slides just far enough to keep the caret in view: with room 100, width 150, caretX 120 and
    // no slide so far, the bounds are 20 and 120, so the text moves by 20 and the caret lands at
    // 100.
    scrolled_ = std::clamp(std::min(scrolled_, std::max(0.0f, width - room)), caretX - room, caretX);

    display->text = shown(whole);
    display->fit = Text::Fit::Width;
    display->area().place({-scrolled_, 0, width, window.y});
    const float caretHeight = display->style.size * TextMetrics::lineHeight;
    caret->place({caretX - scrolled_, (window.y - caretHeight) / 2, caretWidth, caretHeight});
    // Visible for the first half of each second since the last edit, so the caret shows at once
    // after a key moves it.
    caret->object().setActive(focused() && std::fmod(time().realNow() - lastEdit_, blinkPeriod) < blinkPeriod / 2);
    if (placeholder)
        placeholder->setActive(whole.empty());
}

void InputField::onDisable() {
    if (focused())
        interaction().setFocus(nullptr);
}

void InputField::onPointerDown(const Pointer& pointer) {
    const float x = screenTransform(display->object()).inverse()(pointer.screen).x - display->bounds().min.x;
    const float halfCharacter = display->style.size / 4;
    edit([&] {
        // Walks back from the end until the text before the caret fits. With x 20, size 32 and
        // widths 16 and 32 for one and two characters, 32 exceeds 28 but 16 does not, so the caret
        // stops after the first.
        line_.moveEnd();
        while (!line_.beforeCaret().empty() && widthOf(line_.beforeCaret()) > x + halfCharacter)
            line_.moveLeft();
    });
}

void InputField::onFocus(bool gained) {
    lastEdit_ = time().realNow();
    if (gained) {
        service<TextEntry>().begin(kind, screenTransform(object())(bounds()));
        return;
    }
    // Unfinished composition is kept as typed text; the exchange empties composing_ so that it is
    // not shown twice.
    insert(std::exchange(composing_, {}));
    service<TextEntry>().end();
    editingEnded.emit(std::string(text()));
}

void InputField::onKey(Key key, bool controlHeld) {
    static constexpr std::pair<Key, void (EditLine::*)()> editingKeys[]{{Key::Left, &EditLine::moveLeft},
                                                                        {Key::Right, &EditLine::moveRight},
                                                                        {Key::Home, &EditLine::moveHome},
                                                                        {Key::End, &EditLine::moveEnd},
                                                                        {Key::Backspace, &EditLine::eraseBackwards},
                                                                        {Key::Delete, &EditLine::eraseForwards}};
    for (const auto& editing : editingKeys)
        if (key == editing.first)
            edit([&] { (line_.*editing.second)(); });

    if (key == Key::V && controlHeld)
        insert(service<TextEntry>().clipboard());
    // Losing the focus runs onFocus first, so on Enter editingEnded is emitted before submitted.
    if (key == Key::Enter || key == Key::Escape)
        interaction().setFocus(nullptr);
    if (key == Key::Enter)
        submitted.emit(std::string(text()));
}

void InputField::onText(const std::string& committed, const std::string& composing) {
    composing_ = composing;
    insert(committed);
}

} // namespace engine
