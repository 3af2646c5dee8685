/*
 * Paints the balance boards and the chair that a figure uses. Each part takes its place from the
 * view's stage, builds its corners or rims in centimetres in the pose's space, and projects them,
 * so that the equipment turns and zooms with the body. Shapes are painted from the floor upwards,
 * with later ones covering earlier ones, and `paint` reaches `draw` through the cached image.
 */
#include "training/figure/figure_view.h"

namespace training {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr Color shadow = Color::hex(0x08111E).withAlpha(0.55f);
constexpr Color boardTop = Color::hex(0x2DD4BF), boardEdge = Color::hex(0x169C8C), dome = Color::hex(0x35506F);
constexpr Color wood = Color::hex(0xC98F52), shadedWood = Color::hex(0x94673A);

constexpr float boardThickness = 3;
constexpr float chairHalfWidth = 19, seatDepth = 38, seatHeight = 46, woodWidth = 3.6f;

/// `place` takes a point of the unit circle into the pose's space.
template <class Place>
void fillDisc(engine::Painter& painter, const FigureView& view, Color color, Place place) {
    std::array<Vec2, 40> outline;
    // Each rim point is projected by itself, so a level disc comes out as the flattened ellipse
    // that the view from above requires.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float angle = 2 * engine::pi * static_cast<float>(i) / outline.size();
        outline[i] = view.project(place(Vec2(std::cos(angle), std::sin(angle))));
    }
    painter.fillPolygon(outline, color);
}

void fillShadow(engine::Painter& painter, const FigureView& view, Vec2 middle, float radius) {
    fillDisc(painter, view, shadow,
             [&](Vec2 rim) { return Vec3(middle.x + rim.x * radius, 0, middle.y + rim.y * radius); });
}

} // namespace

void FigureBoard::paint(engine::Painter& painter) const {
    paintCached(painter, [this](engine::Painter& onto) { draw(onto); });
}

void FigureBoard::draw(engine::Painter& painter) const {
    const FigureView& figure = view();
    // `index` must be below 2, the number of boards on a stage; `at` throws otherwise.
    const Vec2 board = figure.stage().boards.at(index);
    const auto layer = [&](float depth, Color color) {
        fillDisc(painter, figure, color, [&](Vec2 rim) {
            // Depth is taken straight down after the tilt, so all layers tilt alike. With a tilt
            // of 5 degrees to the right, the rim at x = 28 drops by about 2.4 cm, from 9 to 6.6.
            return onBoard(board, rim * equipment::boardRadius, figure.pose().tilt) - Vec3(0, depth, 0);
        });
    };
    constexpr float domeRadius = 8;
    fillShadow(painter, figure, board, equipment::boardRadius);
    painter.fillCircle(figure.project({board.x, domeRadius / 2, board.y}), domeRadius * figure.magnification(), dome);
    // The lowest disc comes first and the one at half depth fills the gap below the top, so
    // together they look like a solid edge.
    for (const float depth : {boardThickness, boardThickness / 2})
        layer(depth, boardEdge);
    layer(0, boardTop);
}

void FigureChair::paint(engine::Painter& painter) const {
    paintCached(painter, [this](engine::Painter& onto) { draw(onto); });
}

void FigureChair::draw(engine::Painter& painter) const {
    const FigureView& figure = view();
    const Vec2 origin = figure.stage().chair, ahead = figure.stage().chairFacing;
    // `across` counts half widths, from -1 to 1, while `height` and `forward` are centimetres,
    // with `forward` measured from the back of the chair. For a chair at (0, -20) facing (0, 1),
    // at(-1, 46, 38) lies above the floor point (-19, 18). These lengths hold for a `chairFacing`
    // of length 1.
    const auto at = [&](float across, float height, float forward) {
        const Vec2 floor = origin + Vec2(ahead.y, -ahead.x) * (across * chairHalfWidth) + ahead * forward;
        return figure.project({floor.x, height, floor.y});
    };
    const auto bar = [&](Vec2 from, Vec2 to, Color color) {
        painter.drawLine(from, to, woodWidth * figure.magnification(), color);
    };
    // Corners must follow one another around the panel. The bars along its edges give it
    // thickness, and the remainder leads from the last corner back to the first.
    const auto panel = [&](const std::array<Vec2, 4>& corners) {
        painter.fillPolygon(corners, wood);
        for (std::size_t i = 0; i < corners.size(); ++i)
            bar(corners[i], corners[(i + 1) % corners.size()], wood);
    };

    constexpr float top = equipment::chairHeight, railBottom = top - 16;
    fillShadow(painter, figure, origin + ahead * (seatDepth / 2), 30);
    // The legs go before the panels, which cover their upper ends. The rear pair runs on up to
    // carry the backrest, the front pair stops at the seat.
    for (const float side : {-1.0f, 1.0f}) {
        bar(at(side, 0, 0), at(side, top, 0), shadedWood);
        bar(at(side, 0, seatDepth), at(side, seatHeight, seatDepth), shadedWood);
    }
    panel({at(-1, seatHeight, 0), at(1, seatHeight, 0), at(1, seatHeight, seatDepth), at(-1, seatHeight, seatDepth)});
    panel({at(-1, railBottom, 0), at(1, railBottom, 0), at(1, top, 0), at(-1, top, 0)});
}

} // namespace training
