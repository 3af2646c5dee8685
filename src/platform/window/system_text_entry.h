#pragma once

#include "engine/services/text_entry.h"

#include <optional>

class QInputMethodQueryEvent;

namespace engine {
class Letterbox;
}

namespace platform {

/// Qt's input methods, on-screen keyboard and clipboard.
class SystemTextEntry : public engine::TextEntry {
public:
    void begin(engine::TextKind kind, engine::Rect place) override;
    void end() override;
    std::string clipboard() const override;

    /// Tells the input method about the field that has the focus.
    void answer(QInputMethodQueryEvent& query, const engine::Letterbox& letterbox) const;

private:
    std::optional<engine::TextKind> kind_;
    engine::Rect place_;
};

} // namespace platform
