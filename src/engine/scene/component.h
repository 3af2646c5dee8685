#pragma once

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/routine.h"

#include <string>

namespace engine {

class Collider2D;
class Collider3D;
class Graphic;
class Object;
struct Collision2D;
struct Collision3D;

/// One piece of an object's behaviour. Add it with `Object::add`, set its public fields, and override the steps it
/// needs. An exception that leaves a step is logged and abandons only that step.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not available in the constructor: use `onCreate`.
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    /// A disabled component is created, but does not start and gets no per-frame steps.
    void setEnabled(bool enabled);
    /// Enabled, on an active object, and not destroyed.
    bool live() const { return live_; }
    /// Whether `onCreate` has run.
    bool created() const { return created_; }
    /// Destroys this component, not its object, at the end of the frame.
    void remove();
    /// The class and the object, for log lines.
    std::string description() const;

    /// Runs `action` once after that much scaled time, even if the object is inactive by then.
    TaskId after(float seconds, Action action);
    template <class Self>
    TaskId after(float seconds, void (Self::*operation)()) {
        return after(seconds, engine::bind(static_cast<Self&>(*this), operation));
    }
    /// Runs `action` after `first` seconds and then every `period` seconds, at most once a frame.
    TaskId every(float first, float period, Action action);
    /// Runs the routine up to its first wait. It ends early when the object is deactivated.
    TaskId start(Routine routine);
    /// Stops a delayed call or a routine; one that is over already is ignored.
    void cancel(TaskId task);
    void cancelCalls();
    void cancelRoutines();
    bool isPending(TaskId task) const;

    /// Once, when its object is first active and whatever builds it has set its fields.
    virtual void onCreate() {}
    /// Whenever it becomes `live`, first right after `onCreate`; and whenever it stops being so.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before its first update or physics step, after the creation steps of everything built with it.
    virtual void onStart() {}
    /// Before each physics step of 0.02 s.
    virtual void onStep() {}
    virtual void onUpdate() {}
    /// After the delayed calls and routines.
    virtual void onAnimate() {}
    virtual void onLateUpdate() {}
    /// The immediate-mode pass, after the late updates.
    virtual void onGui() {}
    /// Just before drawing, and on a newly built scene before its creation steps.
    virtual void onLayout() {}
    /// Only if `onCreate` ran. Also when the scene is left and when the app quits.
    virtual void onDestroy() {}

    /// Contacts of the object's colliders, or of those that belong to its body.
    virtual void onTriggerEnter(Collider2D&) {}
    virtual void onTriggerStay(Collider2D&) {}
    virtual void onTriggerExit(Collider2D&) {}
    virtual void onCollisionEnter(const Collision2D&) {}
    virtual void onCollisionStay(const Collision2D&) {}
    virtual void onCollisionExit(const Collision2D&) {}
    virtual void onTriggerEnter3D(Collider3D&) {}
    virtual void onTriggerStay3D(Collider3D&) {}
    virtual void onTriggerExit3D(Collider3D&) {}
    virtual void onCollisionEnter3D(const Collision3D&) {}
    virtual void onCollisionStay3D(const Collision3D&) {}
    virtual void onCollisionExit3D(const Collision3D&) {}

    /// Spares the walk over all objects that draws a frame a `dynamic_cast` for each component.
    virtual Graphic* asGraphic() { return nullptr; }

private:
    friend class Lifecycle;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

} // namespace engine
