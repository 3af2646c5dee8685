#pragma once

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

#include <array>

namespace training {

/// Turns the main menu's selected body parts into one of the protocol sub-menus.
class NeuroOrtoMainMenuManager : public engine::Component {
public:
    enum class selectedOrthoEnum {
        Ankle_Right,
        Ankle_Left,
        Knee_Right,
        Knee_Left,
        Hip_Right,
        Hip_Left,
        Brain,
        Ankle_Both,
        Knee_Both,
        Hip_Both,
        Other,
    };

    static inline std::string chosenKey;
    static inline selectedOrthoEnum selectedBodyPart = selectedOrthoEnum::Other;

    engine::Handle<engine::Object> nextBtn;    ///< Shown while something is selected.
    engine::Handle<engine::Object> generalBtn; ///< Shown in its place while nothing is.
    engine::Handle<engine::Text> nextText;
    engine::Handle<engine::Button> trainingBtn;
    engine::Handle<engine::Toggle> neurologyToggle;
    std::vector<engine::Handle<engine::Toggle>> nonNeurologyToggle;

    /// The brain and the joints exclude each other.
    void refreshBtn();

    void onStart() override { refreshBtn(); }
};

/// The sub-menus as the log, the data file and the text keys spell them.
inline constexpr std::array protocolAreaNames{"Ankle_Right", "Ankle_Left", "Knee_Right", "Knee_Left",
                                              "Hip_Right",   "Hip_Left",   "Brain",      "Ankle_Both",
                                              "Knee_Both",   "Hip_Both",   "Other"};

/// Opens the protocol screen on the sub-menu that was picked.
class NeuroOrtoProtocolSceneMenu : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> bodyPartsMenus; ///< By `selectedOrthoEnum`.
    engine::Handle<engine::Text> title;

    /// Picks another.
    void show(int area);

    void onStart() override { show(static_cast<int>(NeuroOrtoMainMenuManager::selectedBodyPart)); }
};

} // namespace training
