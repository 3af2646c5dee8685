#pragma once

#include "training/figure/man_anim_script.h"

namespace training {

/// A picture of one task in the build-your-own editor. Tapped in the catalogue strip it adds its task to the list;
/// tapped in the list it takes itself out again.
class CustomThumb : public engine::Component {
public:
    int myIndex = 0;            ///< Where it was added; kept for the reader, since the order lives in the editor.
    TaskPtr optionalTaskToShow; ///< When set, its figure shows this task.
    engine::Handle<ManAnimScript> figure;

    /// Without a figure, nothing.
    void AddMyself();

    void onStart() override { showTask(); }
    void onEnable() override { showTask(); }

private:
    void showTask();
};

} // namespace training
