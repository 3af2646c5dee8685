#pragma once

#include "core/navigation/master_manager.h"
#include "core/ui/radio_button.h"

namespace training {

/// The three difficulty buttons. A choice starts a training at once; for a test it brings up the start button.
class ChooseDifficultyBtn : public engine::Component {
public:
    bool pushed = false;
    engine::Handle<engine::Object> startBtn;
    engine::Handle<core::RadioButtonsList> buttons;

    void chooseDifficulty(core::MasterManager::difficultyEnum difficulty);
    void ResetBtns();
    static void StartCustomizeTraining() { core::MasterManager::changeScene(core::ScenesStrings::CustomTraining); }
    void changeBtnColor() {}

    void onStart() override { position_ = object().localPosition(); }

private:
    engine::Vec3 position_;
};

} // namespace training
