#pragma once

#include "ballmaze/model/level_map.h"
#include "ballmaze/shell/gui_button.h"
#include "ballmaze/shell/state_manager.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"

#include <map>

namespace Marblo {

namespace Menus {
struct LevelSelectGUI : BaseMenu {
    engine::Handle<engine::Text> SelectionText;
    engine::Handle<engine::Object> CancelButton, TopTimesButton, PlayButton, Panel, BackButton, ForwardButton;
};
} // namespace Menus
using Menus::LevelSelectGUI;

namespace Menus {
struct LevelSelectButtonGUI : engine::Component {
    int buttonId = 0;
    engine::Handle<engine::Text> ButtonText;
};
} // namespace Menus
using Menus::LevelSelectButtonGUI;

namespace States {
/// A paged list of levels that previews the chosen one in the world behind it.
class BaseLevelSelect : public BaseState {
public:
    static constexpr int ButtonsPerPage = 5;
    static constexpr float kColumnSpacing = 50; ///< Declared; the panel lays the buttons out.
    static inline const engine::Color ActiveButtonColor{0.35f, 0.49f, 1.0f, 1};
    static inline const engine::Color SelectedButtonColor{0.98f, 0.95f, 0.1f, 1};

    engine::Handle<LevelSelectGUI> menuComponent;
    int mapSelection = 0;
    int currentPage = 0;
    LevelMap currentLevel;
    std::vector<std::string> levelNames;
    int currentLoadedMap = -1;
    std::map<int, engine::Handle<engine::Object>> levelButtons;

    virtual void MenuStart(std::vector<std::string> names, const std::string& title);
    virtual void LevelSelected(int /*index*/) {}
    virtual void CancelButtonPressed();
    virtual void LoadLevel(int index) = 0;

    void ChangePage(int delta);
    void Update() override;
    void Resume(const ExitResult&) override { ShowUI(); }
    void Suspend() override { HideUI(); }
    ExitResult Cleanup() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;

protected:
    /// Shows a message over the list; the list stays usable.
    void report(const std::string& message);
    /// Glides the camera to where the whole map in the world shows in the screen beside the list.
    void previewWholeMap() const;

private:
    void buildButtons();
    void colourButtons();
};
} // namespace States
using States::BaseLevelSelect;

namespace States {
/// The built-in levels.
class LevelSelect : public BaseLevelSelect {
public:
    static constexpr const char* kLevelListResource = "LevelList";
    static inline int lastLoadedMapId = 0;

    LevelDirectory levelDir;

    void Initialize() override;
    void LoadLevel(int index) override;
    /// Reads the level directory; throws `MapFormatError` naming what is wrong.
    void InitializeLevels();
    void LoadLevelByIndex(int index);
};
} // namespace States
using States::LevelSelect;

/// A built-in text resource by name, such as "LevelList"; throws `MapFormatError` when it is missing.
std::string readTextResource(const std::string& name);

} // namespace Marblo
