#pragma once

#include "engine/graphics/graphic.h"
#include "engine/ui/area.h"

namespace engine {

/// A graphic that fills its object's `Area`. Derive from it and override `paint` to draw something of your own.
class Widget : public Graphic {
public:
    Area& area() const {
        if (!area_)
            area_ = object().require<Area>();
        return *area_;
    }

    Rect bounds() const override { return area().rect(); }

private:
    mutable Handle<Area> area_;
};

/// Cuts its object and all below to its area, for drawing and for touching.
class Clip : public Widget {
public:
    void handDown(Inherited& inherited, const Affine& toScreen) const override {
        inherited.clip = inherited.clip.intersection(toScreen(bounds()));
        inherited.clipped = true;
    }
};

/// Tints or fades (by its `color`), or switches off, its object and all below at once.
class Group : public Widget {
public:
    bool interactable = true;
    bool solid = true; ///< False lets the pointer through.

    void handDown(Inherited& inherited, const Affine&) const override {
        inherited.tint = inherited.tint * color;
        inherited.interactive &= interactable;
        inherited.solid &= solid;
    }
};

} // namespace engine
