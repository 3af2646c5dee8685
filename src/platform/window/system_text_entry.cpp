/*
 * Keeps the kind and place of the field being edited and reports them when Qt asks. `begin` and
 * `end` change that state and then notify the input method, whose queries come back through the
 * window to `answer`.
 */
#include "platform/window/system_text_entry.h"

#include "engine/graphics/screen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>

namespace platform {
namespace {

Qt::InputMethodHints hintsFor(engine::TextKind kind) {
    switch (kind) {
    case engine::TextKind::Email:
        return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
    case engine::TextKind::Password:
        return Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
    case engine::TextKind::Number:
        return Qt::ImhFormattedNumbersOnly;
    case engine::TextKind::Plain:
        break;
    }
    return Qt::ImhNone;
}

} // namespace

void SystemTextEntry::begin(engine::TextKind kind, engine::Rect place) {
    // Both are stored before the update, since Qt may query them at once.
    kind_ = kind;
    place_ = place;
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    QGuiApplication::inputMethod()->show();
}

void SystemTextEntry::end() {
    // With no kind set, `answer` reports that text input is off. The reset then drops any
    // unfinished composition.
    kind_.reset();
    QGuiApplication::inputMethod()->reset();
    QGuiApplication::inputMethod()->hide();
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

std::string SystemTextEntry::clipboard() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void SystemTextEntry::answer(QInputMethodQueryEvent& query, const engine::Letterbox& letterbox) const {
    // The engine's y grows upwards and the window's downwards, so the rectangle starts from the
    // corner at share (0, 1), its top left.
    const engine::Vec2 topLeft = letterbox.toWindow(place_.at({0, 1}));
    const engine::Vec2 size = place_.size() * letterbox.scale();
    query.setValue(Qt::ImEnabled, kind_.has_value());
    query.setValue(Qt::ImHints, hintsFor(kind_.value_or(engine::TextKind::Plain)).toInt());
    query.setValue(Qt::ImCursorRectangle, QRectF(topLeft.x, topLeft.y, size.x, size.y));
    query.accept();
}

} // namespace platform
