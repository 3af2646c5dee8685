/*
 * Sets up scenes and what lies over them. A page is a camera and a canvas measured in points, with
 * a header and a body on it. An overlay adds a canvas of its own above the one its parent is on, a
 * dialog puts a card on an overlay, and a tutorial fills a dialog. Dialogs are built whole and
 * left inactive, to be switched by the callbacks from show and hide.
 */
#include "scenes/kit/screens.h"

#include "core/navigation/master_manager.h"
#include "engine/graphics/canvas.h"

namespace kit {
namespace {

using engine::Area;
using engine::Canvas;

constexpr float headerTop = 24;
constexpr int overlayLift = 10;

/// Keeps its object over the middle of its outermost canvas while the object's parents move.
class CoverCanvas : public engine::Component {
public:
    void onLayout() override {
        // The loop goes on past the first canvas, so the position set last is that of the
        // outermost one. The object keeps its own z, and without a canvas above it stays where it
        // is.
        for (const Object* above = object().parent(); above; above = above->parent())
            if (above->get<Canvas>())
                object().setPosition({engine::Vec2(above->position()), object().position().z});
    }
};

} // namespace

engine::Camera& camera2D(engine::Scene& scene, engine::Color background) {
    auto& camera = scene.create("Camera", engine::View{}.position).add<engine::Camera>();
    camera.object().tag = "MainCamera";
    camera.background = background;
    return camera;
}

engine::Camera& camera3D(engine::Scene& scene, engine::Vec3 position, engine::Vec3 lookAt, float fieldOfView) {
    auto& camera = camera2D(scene);
    camera.lens.perspective = true;
    camera.lens.fieldOfView = fieldOfView;
    // The position comes before lookAt, since the direction depends on where the camera stands.
    camera.object().setPosition(position);
    camera.object().lookAt(lookAt);
    return camera;
}

Object& canvas(engine::Scene& scene, std::string name) {
    Object& object = scene.create(std::move(name));
    // Scaled so that everything below can be laid out in points.
    object.setLocalScale(engine::Vec3(Canvas::worldUnitsPerPoint));
    object.add<Canvas>();
    object.add<Area>().setSize(engine::screenSize);
    return object;
}

Page page(engine::Scene& scene, Words title, Action back) {
    camera2D(scene);
    Object& screen = canvas(scene);
    // Must be worked out before back is moved from. The title starts at 32 + 64 + 20 = 116 beside
    // a back button and at 32 without one.
    const float titleLeft = back ? theme::margin + theme::touch + 20 : theme::margin;
    if (back)
        backButton(screen, std::move(back));
    auto& heading = text(screen, std::move(title), type::heading, {titleLeft, headerTop, 620, theme::touch});
    // The row spans the whole header and fills from the right. A title that starts at 116 may
    // reach 736, which leaves the actions 512 up to the row's end at 1248.
    Object& actions = row(screen, {theme::margin, headerTop, bodyPlace.width, theme::touch}, theme::smallGap);
    actions.require<engine::Stack>().along = engine::Align::End;
    return {screen, holder(screen, "Body", bodyPlace), actions, heading};
}

Object& overlay(Object& parent, std::string name) {
    const Canvas* below = parent.getInParents<Canvas>();
    Object& object = holder(parent, std::move(name));
    object.require<Area>().pin({0.5f, 0.5f}, {}, engine::screenSize);
    // Counts up from the nearest canvas: a dialog over a canvas of order 0 gets 10, and a
    // dropdown's popup inside that dialog gets 20.
    object.add<Canvas>().order = (below ? below->order : 0) + overlayLift;
    object.add<CoverCanvas>();
    auto& scrim = object.add<engine::Image>();
    scrim.color = theme::scrim;
    scrim.blocksPointer = true;
    return object;
}

Dialog dialog(Object& parent, std::string name, Words title, engine::Vec2 bodySize) {
    constexpr float padding = theme::margin, titleHeight = 44;
    constexpr float bodyTop = padding + titleHeight + theme::smallGap;
    const float actionsTop = bodyTop + bodySize.y + theme::gap;

    Object& root = overlay(parent, std::move(name));
    // All but the body adds 64 to the width and 212 to the height, so the default body of 640 x
    // 120 gives a card of 704 x 332.
    Object& panel = card(root, middle(root, bodySize.x + 2 * padding, actionsTop + theme::touch + padding));
    auto& heading = text(panel, std::move(title), type::heading, {padding, padding, bodySize.x, titleHeight});
    Object& body = holder(panel, "Body", {padding, bodyTop, bodySize.x, bodySize.y});
    Object& actions = row(panel, {padding, actionsTop, bodySize.x, theme::touch}, theme::smallGap);
    root.setActive(false);
    return {root, body, actions, heading};
}

Object& tutorial(Object& parent, Tutorial content, Action onOk) {
    constexpr engine::Vec2 pictureSize{720, 300};
    constexpr float textHeight = 96;
    const Dialog made = dialog(parent, "Tutorial", std::move(content.title),
                               {pictureSize.x, pictureSize.y + theme::smallGap + textHeight});
    picture(made.body, std::move(content.picture), {0, 0, pictureSize.x, pictureSize.y});
    text(made.body, std::move(content.explanation), type::body,
         {0, pictureSize.y + theme::smallGap, pictureSize.x, textHeight});
    auto& ok = primaryButton(made.actions, "TutorialOk", hide(made.root));
    // Added after hide, so the tutorial is already gone when onOk runs.
    ok.clicked.add(std::move(onOk));
    return made.root;
}

Action show(Object& object) {
    return engine::bind(object, &Object::setActive, true);
}

Action hide(Object& object) {
    return engine::bind(object, &Object::setActive, false);
}

Action open(std::string scene) {
    return [scene = std::move(scene)] { core::MasterManager::changeScene(scene); };
}

} // namespace kit
