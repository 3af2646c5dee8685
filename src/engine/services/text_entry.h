#pragma once

#include "engine/math/rect.h"
#include "engine/services/service.h"

#include <string>

namespace engine {

enum class TextKind { Plain, Email, Password, Number };

/// The system's side of typing: input methods, the on-screen keyboard and the clipboard. This one has none of them.
class TextEntry : public Service {
public:
    /// A text field at that place on the screen has taken the focus.
    virtual void begin(TextKind, Rect) {}
    virtual void end() {}
    virtual std::string clipboard() const { return {}; }
};

} // namespace engine
