#pragma once

#include "engine/scene/object.h"

#include <exception>

namespace engine {

class Scheduler;

/// Takes components through their lives: creation, start, the steps of each frame, destruction.
class Lifecycle {
public:
    explicit Lifecycle(Scheduler& scheduler) : scheduler_(scheduler) {}

    /// Runs code of the app: logs what it throws, then runs the creation steps of what it added.
    /// `culprit` may be null.
    template <class Step>
    void guarded(const Component* culprit, Step&& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            report(culprit, failure);
        }
        if (!uncreated_.empty())
            createPending();
    }

    /// Runs `build` with all creation steps held back, and then runs them, unless this is part of a larger build.
    void buildWhole(const Action& build);

    void enrol(Component& component, Object& object, Phases phases);
    /// Brings components in line with their own and their objects' switches.
    void refresh(Component& component);
    void refresh(Object& object);
    void startPending();
    void run(Phase phase);

    void doom(Component& component) { doomedComponents_.emplace_back(component); }
    void doom(Object& object, double when) { doomedObjects_.push_back({object, when}); }
    void destroyDoomed(double now);
    void destroyChildrenOf(Object& root);

private:
    struct Doomed {
        Handle<Object> object;
        double when;
    };

    static void report(const Component* culprit, const std::exception& failure);
    void createPending();
    void create(Component& component);
    void setLive(Component& component, bool live);
    void retire(Component& component);
    void destroy(const std::vector<Handle<Object>>& objects, const std::vector<Handle<Component>>& components);

    Scheduler& scheduler_;
    std::array<std::vector<Handle<Component>>, phaseCount> phases_;
    std::vector<Handle<Component>> uncreated_;
    std::vector<Handle<Component>> unstarted_;
    std::vector<Handle<Component>> doomedComponents_;
    std::vector<Doomed> doomedObjects_;
    int buildDepth_ = 0;
};

} // namespace engine
