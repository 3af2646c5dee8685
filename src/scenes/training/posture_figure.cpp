/*
 * Assembles two figures from the same posture reel: one that a script plays through, and one that
 * stands still until its caller poses it. Both draw through a `FigureView`, with boards and a body
 * as children, and both start on the reel's first frame. In the animated one, the animator turns
 * its progress into a frame number and passes that to `showFrame`.
 */
#include "scenes/training/posture_figure.h"

namespace scenes {
namespace {

using engine::Object;
using training::FigureView;
using training::PostureReel;

constexpr const char* reelName = "Postures";

// Takes a fractional frame. The figure needs its `FigureView` before this is called.
void showFrame(Object& figure, float frame) {
    const PostureReel& reel = PostureReel::get();
    figure.require<FigureView>().show(reel.poseAt(frame), reel.postureAt(frame).stage);
}

Object& board(Object& figure, std::string name, std::size_t index) {
    Object& object = kit::holder(figure, std::move(name));
    object.add<training::FigureBoard>().index = index;
    return object;
}

} // namespace

training::ManAnimScript& postureFigure(Object& parent, engine::Place place) {
    Object& figure = kit::holder(parent, "PostureFigure", place);
    figure.add<FigureView>();
    showFrame(figure, 0);

    auto& script = figure.add<training::ManAnimScript>();
    script.Chair = kit::holder(figure, "Chair");
    script.Chair->add<training::FigureChair>();
    script.Chair->setActive(false);
    // The second board is made before the first and the body last, which fixes their order as
    // siblings. The chair and this board start inactive.
    script.SecondVimo = board(figure, "SecondBoard", 1);
    script.SecondVimo->setActive(false);
    script.FirstVimo = board(figure, "FirstBoard", 0);
    kit::holder(figure, "Body").add<training::FigureBody>();

    const auto frames = static_cast<float>(PostureReel::get().frameCount());
    script.animationName = reelName;
    script.totalNumOfFrames = frames;
    auto& animator = figure.add<engine::Animator>();
    // At speed 0 the state does not advance by itself.
    animator.speed = 0;
    // The state's name must equal the script's `animationName`. The pose function gets a share of
    // the length: with 300 frames, 0.5 shows frame 150. It copies `frames`, since it outlives this
    // call.
    animator.addState({.name = reelName,
                       .length = frames / PostureReel::framesPerSecond,
                       .pose = [frames](Object& object, float share) { showFrame(object, share * frames); }});
    return script;
}

FigureView& bodyFigure(Object& parent, engine::Place place) {
    Object& figure = kit::holder(parent, "BodyFigure", place);
    auto& view = figure.add<FigureView>();
    board(figure, "Board", 0);
    kit::holder(figure, "Body").add<training::FigureBody>();
    showFrame(figure, 0);
    return view;
}

} // namespace scenes
