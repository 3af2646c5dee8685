#pragma once

#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/gui_button.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace Marblo {

namespace Menus {
/// Splits a long text into blocks that the text renderer can take, and stacks them in a scroll view.
class LongTextField : public engine::Component {
public:
    static constexpr std::size_t MaxStringLength = 16249;

    std::string text;
    std::vector<engine::Handle<engine::Object>> textFields;
    engine::Template textChunk; ///< An object with a text element.

    void SpawnText(const std::string& newText);
    void RemoveAllText();
    void SpawnTextBlock(const std::string& block, engine::Object& parent);
    /// The blocks that a text makes.
    static std::vector<std::string> SplitBlocks(const std::string& text);
};
} // namespace Menus
using Menus::LongTextField;

namespace Menus {
struct LongTextDialogGUI : BaseMenu {
    engine::Handle<engine::Object> OkayButton, HiddenButton;
    engine::Handle<LongTextField> LongText;
    engine::Handle<engine::ScrollView> ScrollRect;
};
} // namespace Menus
using Menus::LongTextDialogGUI;

namespace States {
/// The licences of what the game is made with.
class LicenseDialog : public DialogState<LongTextDialogGUI> {
public:
    static constexpr const char* LicenseFileName = "StandaloneLicense";
    /// Presses of the hidden button that turn OK into the benchmark.
    static constexpr int kHiddenPresses = 7;

    LicenseDialog();

    std::string dialogText;
    int hiddenPresses = 0;

    void Initialize() override;
    ExitResult Cleanup() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
};
} // namespace States
using States::LicenseDialog;

} // namespace Marblo
