#pragma once

#include "engine/scene/component.h"

namespace core {

/// Makes its object's `Button` lead to the main menu.
class MainMenuButton : public engine::Component {
public:
    void onCreate() override;
};

} // namespace core
