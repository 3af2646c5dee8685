#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/graphic.h"

namespace engine {

/// A graphic as it stands on the screen in this frame.
struct Displayed {
    Graphic* graphic = nullptr;
    Affine toScreen;
    Inherited inherited;

    /// The upright rectangle around it, cut to its clip.
    Rect onScreen() const { return toScreen(graphic->bounds()).intersection(inherited.clip); }
    bool covers(Vec2 screenPoint) const;
};

/// Every live graphic that is on the screen, bottom first. Good until the end of the frame.
std::vector<Displayed> displayList();

/// Paints the display list.
void paintGraphics(Painter& painter);

/// The view in which an object is drawn: that of its canvas, or else the camera's.
View viewOf(const Object& object);

/// How an object's local x and y map to the screen, whether or not it is shown.
Affine screenTransform(const Object& object);

} // namespace engine
