#pragma once

#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "scenes/kit/buttons.h"

namespace kit {

/// Where a page's content goes: below the header, inside the margins.
inline constexpr Place bodyPlace{theme::margin, 112, 1216, 576};

/// Sees 5 world units above and below the origin.
engine::Camera& camera2D(engine::Scene& scene, engine::Color background = theme::background);
engine::Camera& camera3D(engine::Scene& scene, engine::Vec3 position, engine::Vec3 lookAt, float fieldOfView = 60);

/// An empty 1280 x 720 canvas over the scene's world.
Object& canvas(engine::Scene& scene, std::string name = "Canvas");

struct Page {
    Object& screen; ///< The canvas.
    Object& body;
    Object& actions; ///< A row at the header's right end; give its buttons a width.
    engine::Text& title;
};
/// A whole screen with its camera: the back button and a title over a body. An empty `back` leaves the button out.
Page page(engine::Scene& scene, Words title, Action back);

/// Darkens and blocks the whole screen, over everything else on its canvas, wherever `parent` lies.
Object& overlay(Object& parent, std::string name);

struct Dialog {
    Object& root; ///< Inactive at first; activate it to show the dialog.
    Object& body;
    Object& actions; ///< A row along the bottom.
    engine::Text& title;
};
/// A card in the middle of an overlay, around a body of that size.
Dialog dialog(Object& parent, std::string name, Words title, engine::Vec2 bodySize = {640, 120});

struct Tutorial {
    Words title;
    std::string picture; ///< 720 x 300.
    Words explanation;   ///< Three lines at the most.
};
/// A game's one-picture tutorial, inactive at first. Its button "TutorialOk" hides it and then runs `onOk`.
Object& tutorial(Object& parent, Tutorial content, Action onOk);

/// Callbacks for buttons that show and hide an object.
Action show(Object& object);
Action hide(Object& object);
/// A callback that loads a scene.
Action open(std::string scene);

} // namespace kit
