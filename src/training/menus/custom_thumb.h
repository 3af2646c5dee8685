#pragma once

#include "engine/ui/text.h"
#include "training/session/man_anim_script.h"

namespace training {

/// A picture of one task in the build-your-own editor. Tapped in the catalogue strip it adds its task to the list;
/// tapped in the list it takes itself out again.
class CustomThumb : public engine::Component {
public:
    int myIndex = 0;            ///< Where it was added; kept for the reader, since the order lives in the editor.
    TaskPtr optionalTaskToShow; ///< When set, its figure shows this task.
    engine::Handle<ManAnimScript> figure;
    engine::Handle<engine::Text> title, facts;          ///< Optional: the task's name, and its level and length.
    engine::Handle<engine::Object> addMark, removeMark; ///< Optional: one shows in the strip, the other in the list.

    /// Without a figure, nothing.
    void AddMyself();

    void onStart() override { showTask(); }
    void onEnable() override { showTask(); }

private:
    void showTask();
};

} // namespace training
