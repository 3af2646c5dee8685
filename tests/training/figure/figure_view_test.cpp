/*
 * Shows the same pose and stage repeatedly and watches the view's version, which must stay put for
 * equal input and move on for a change in either.
 */
#include "training/figure/figure_view.h"

#include "engine/ui/area.h"
#include "support/engine_test.h"

namespace {

using FigureViews = testing_support::EngineTest;

TEST_F(FigureViews, AreDrawnAnewOnlyWhenTheirPoseOrStageChanges) {
    auto& view = create("Figure").add<training::FigureView>();
    training::Pose pose;
    training::Stage stage;
    view.show(pose, stage);
    const std::uint64_t shown = view.version();
    view.show(pose, stage);
    EXPECT_EQ(view.version(), shown);

    pose.lean.x = 5;
    view.show(pose, stage);
    EXPECT_NE(view.version(), shown);
    // Taken anew, so the next check sees the stage's change alone.
    const std::uint64_t leaning = view.version();
    stage.holdingHand = training::rightSide;
    view.show(pose, stage);
    EXPECT_NE(view.version(), leaning);
}

} // namespace
