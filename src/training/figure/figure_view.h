#pragma once

#include "core/body_parts.h"
#include "engine/ui/widget.h"
#include "training/figure/skeleton.h"

namespace training {

/// Fits a pose into its object's area, seen from slightly above. The `FigurePart`s below it draw it.
class FigureView : public engine::Widget {
public:
    void show(const Pose& pose, const Stage& stage);

    const Pose& pose() const { return pose_; }
    const Stage& stage() const { return stage_; }
    const Skeleton& skeleton() const { return skeleton_; }
    /// Changes whenever the figure is shown otherwise.
    std::uint64_t version() const { return version_; }

    /// Local units to a centimetre.
    float magnification() const;
    /// From the pose's space into local units.
    engine::Vec2 project(engine::Vec3 point) const;
    /// Centimetres towards the viewer.
    float nearness(engine::Vec3 point) const;
    /// Where a joint is drawn, or for the brain the head, in local units.
    engine::Vec2 placeOf(core::bodyPartsEnum part) const;

private:
    Pose pose_;
    Stage stage_;
    Skeleton skeleton_;
    engine::Vec2 screenRight_{1, 0}; ///< On the floor, as (x, z).
    std::uint64_t version_ = engine::newDrawingVersion();
};

/// Draws one thing of the `FigureView` on its parent object, whose area it must share.
class FigurePart : public engine::Widget {
protected:
    const FigureView& view() const { return object().parent()->require<FigureView>(); }
    /// Through an image that is kept while the figure stands still, as thumbnails mostly do.
    void paintCached(engine::Painter& painter, const std::function<void(engine::Painter&)>& draw) const;
};

class FigureBody : public FigurePart {
public:
    void paint(engine::Painter& painter) const override;

private:
    void draw(engine::Painter& painter) const;
};

class FigureBoard : public FigurePart {
public:
    std::size_t index = 0; ///< In `Stage::boards`.

    void paint(engine::Painter& painter) const override;

private:
    void draw(engine::Painter& painter) const;
};

class FigureChair : public FigurePart {
public:
    void paint(engine::Painter& painter) const override;

private:
    void draw(engine::Painter& painter) const;
};

} // namespace training
