#pragma once

#include "ballmaze/play/level_select.h"

#include <string>
#include <vector>

namespace Marblo {

namespace States {

/// Lists the player's maps; the chosen one is loaded from the map store and handed to the editor below.
class LoadMap : public BaseLevelSelect {
public:
    static constexpr const char* kTitle = "Load Map:";

    std::vector<std::string> levelIds; ///< Beside `levelNames`.

    void Initialize() override;
    void LevelSelected(int index) override;
    void LoadLevel(int /*index*/) override {}
    void CancelButtonPressed() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    /// Leaves the world as it was.
    ExitResult Cleanup() override;

private:
    void hideListButtons();
};

} // namespace States
using States::LoadMap;

} // namespace Marblo
