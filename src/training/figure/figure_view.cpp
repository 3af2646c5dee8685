/*
 * Turns a pose on its stage into points of the widget's area. `show` stores both, works out the
 * skeleton and takes a new version; the parts then project the joints and use the version to tell
 * whether their cached image still fits.
 */
#include "training/figure/figure_view.h"

namespace training {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec2 frame{176, 196}; ///< Centimetres that fit the area at a zoom of 1.
constexpr float floorLine = 11; ///< Centimetres from the frame's bottom.
constexpr float lookDown = 0.2f;

} // namespace

void FigureView::show(const Pose& pose, const Stage& stage) {
    // An unchanged figure keeps its version, and with it the images its parts have cached.
    if (pose == pose_ && stage == stage_)
        return;
    version_ = engine::newDrawingVersion();
    pose_ = pose;
    stage_ = stage;
    skeleton_ = {pose, stage};
    screenRight_ = {std::cos(engine::toRadians(stage.turn)), std::sin(engine::toRadians(stage.turn))};
}

float FigureView::magnification() const {
    const Vec2 room = area().size() / frame;
    // The tighter direction decides, so the whole frame fits: an area of 352 by 588 gives 2 and 3,
    // hence 2.
    return std::min(room.x, room.y) * stage_.zoom;
}

Vec2 FigureView::project(Vec3 point) const {
    const float across = glm::dot(Vec2(point.x, point.z), screenRight_) - stage_.centre;
    const float height = point.y - nearness(point) * lookDown + floorLine - frame.y / 2 / stage_.zoom;
    return Vec2(across, height) * magnification();
}

float FigureView::nearness(Vec3 point) const {
    return point.z * screenRight_.x - point.x * screenRight_.y;
}

Vec2 FigureView::placeOf(core::bodyPartsEnum part) const {
    const auto& [right, left] = skeleton_.legs;
    // The order has to match `core::indexOf`, which picks the entry.
    const std::array<Vec3, core::bodyPartCount> joints{right.ankle, left.ankle, right.knee,    left.knee,
                                                       right.hip,   left.hip,   skeleton_.head};
    return project(joints[core::indexOf(part)]);
}

void FigurePart::paintCached(engine::Painter& painter, const std::function<void(engine::Painter&)>& draw) const {
    // Hands and feet may reach a little past the area.
    constexpr float reach = 0.1f;
    const engine::Rect box = area().rect();
    painter.drawCached({this, view().version()}, box.grown(reach * std::max(box.width(), box.height())), draw);
}

} // namespace training
