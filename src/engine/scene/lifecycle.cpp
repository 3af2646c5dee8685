/*
 * Takes components through creation, enabling, start, frame steps and destruction, calling their
 * hooks through `guarded` so that a logged exception does not stop the pass. `enrol` files handles
 * to a new component in lists that later passes work through: `createPending` the uncreated,
 * `startPending` the unstarted, `run` those of one phase. While `buildDepth_` is above zero,
 * creation is held back and components pile up in `uncreated_`. Destruction has two stages: `doom`
 * only takes note, and `destroyDoomed` later runs the hooks and then frees memory.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/scheduler.h"
#include "engine/services/log.h"

namespace engine {
namespace {

// Indexed by the value of `Phase`, so the order here must match the enum.
constexpr std::array<void (Component::*)(), phaseCount> phaseSteps{&Component::onStep,    &Component::onUpdate,
                                                                   &Component::onAnimate, &Component::onLateUpdate,
                                                                   &Component::onGui,     &Component::onLayout};

// Raises the depth for as long as it lives; the destructor lowers it again even when an exception
// leaves the scope.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(++depth) {}
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

} // namespace

void Lifecycle::report(const Component* culprit, const std::exception& failure) {
    log::error("Exception" + (culprit ? " in " + culprit->description() : "") + ": " + failure.what());
}

void Lifecycle::buildWhole(const Action& build) {
    // What was added before this build may still be waiting for its fields.
    auto earlier = std::exchange(uncreated_, {});
    // Puts the earlier ones back in front, which keeps the order of adding. In a nested build the
    // inner components stay queued behind them until the outermost build ends.
    const auto restore = [&] { uncreated_.insert(uncreated_.begin(), earlier.begin(), earlier.end()); };
    try {
        const Nesting building(buildDepth_);
        build();
    } catch (...) {
        restore();
        throw;
    }
    // Runs after `building` has gone out of scope; inside it the depth would be above zero and
    // nothing would be created.
    createPending();
    restore();
}

// Runs no hook, so whoever adds a component can still set its fields before `onCreate`.
void Lifecycle::enrol(Component& component, Object& object, Phases phases) {
    component.object_ = &object;
    for (std::size_t phase = 0; phase < phaseCount; ++phase)
        if (phases[phase])
            phases_[phase].emplace_back(component);
    uncreated_.emplace_back(component);
    unstarted_.emplace_back(component);
}

void Lifecycle::createPending() {
    if (buildDepth_ > 0)
        return;
    // The list is taken out first because `onCreate` may add components. Those land in the emptied
    // list, and `guarded` creates them before this loop goes on.
    for (const auto& component : std::exchange(uncreated_, {}))
        if (component)
            create(*component);
}

void Lifecycle::create(Component& component) {
    // A component on an inactive object leaves the queue here; `refresh(Object&)` creates it once
    // the object becomes active.
    if (component.created_ || component.destroyed_ || !component.object().active())
        return;
    // Set before the hook, so that a refresh from within `onCreate` cannot create it a second
    // time.
    component.created_ = true;
    guarded(&component, [&] { component.onCreate(); });
    refresh(component);
}

void Lifecycle::refresh(Component& component) {
    if (component.created_)
        setLive(component, component.enabled_ && !component.destroyed_ && component.object().active());
}

void Lifecycle::refresh(Object& object) {
    if (!object.active())
        scheduler_.cancelRoutinesOfInactive();
    // Inactive children are visited too, but their components stay off, since each one is judged
    // by its own object's `active()`.
    for (Object* member : object.hierarchy(Search::Everything)) {
        for (std::size_t i = 0; i < member->componentCount(); ++i) {
            Component& component = member->component(i);
            if (component.created_)
                refresh(component);
            else if (buildDepth_ > 0)
                uncreated_.emplace_back(component);
            else
                create(component);
        }
    }
}

void Lifecycle::setLive(Component& component, bool live) {
    // The hook runs only when the state really changes, so repeated refreshes are harmless.
    if (std::exchange(component.live_, live) != live)
        guarded(&component, [&] { live ? component.onEnable() : component.onDisable(); });
}

void Lifecycle::startPending() {
    createPending();
    // A start may add or activate more components, which must start before their first update too.
    for (bool again = true; again;) {
        again = false;
        // Walked by index because `onStart` may append to the list, which would invalidate
        // iterators.
        for (std::size_t i = 0; i < unstarted_.size(); ++i) {
            Component* component = unstarted_[i].get();
            if (!component || !component->live_ || component->started_)
                continue;
            // Asks for another pass: if the list is A, B and B's start activates A, A was already
            // skipped and is started in the second pass.
            again = component->started_ = true;
            guarded(component, [&] { component->onStart(); });
        }
        // Components that are not live yet stay listed for a later call.
        std::erase_if(unstarted_, [](const auto& component) { return !component || component->started_; });
    }
}

void Lifecycle::run(Phase phase) {
    const auto& members = phases_[static_cast<std::size_t>(phase)];
    const auto step = phaseSteps[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < members.size(); ++i) {
        Component* component = members[i].get();
        if (!component)
            continue;
        // Layout does without creation and start, because `Scenes::applyRequest` runs it inside a
        // build, before either has happened.
        const bool due = phase == Phase::Layout ? component->enabled_ && component->object().active()
                                                : component->live_ && component->started_;
        if (due)
            guarded(component, [&] { (component->*step)(); });
    }
}

void Lifecycle::destroyDoomed(double now) {
    for (;;) { // A destruction step may doom more.
        std::vector<Handle<Object>> due;
        std::erase_if(doomedObjects_, [&](const Doomed& doomed) {
            if (doomed.object && doomed.when <= now)
                due.push_back(doomed.object);
            return !doomed.object || doomed.when <= now;
        });
        if (due.empty() && doomedComponents_.empty())
            return;
        // The noted components are moved out first, so hooks can doom more without changing the
        // list being worked on.
        destroy(due, std::exchange(doomedComponents_, {}));
    }
}

void Lifecycle::destroyChildrenOf(Object& root) {
    // Components added by destruction hooks stay uncreated, and the loop goes round again for
    // objects those hooks add.
    const Nesting nothingNewComesToLife(buildDepth_);
    while (root.childCount() > 0) {
        const auto children = root.children();
        destroy({children.begin(), children.end()}, {});
    }
}

void Lifecycle::retire(Component& component) {
    // A component retires once, and one that was never created gets neither `onDisable` nor
    // `onDestroy`.
    if (std::exchange(component.destroyed_, true) || !component.created_)
        return;
    setLive(component, false);
    guarded(&component, [&] { component.onDestroy(); });
}

void Lifecycle::destroy(const std::vector<Handle<Object>>& objects, const std::vector<Handle<Component>>& components) {
    // All destruction steps run while everything is still whole.
    for (const auto& component : components)
        if (component)
            retire(*component);
    for (const auto& object : objects)
        for (Object* member : object->hierarchy(Search::Everything))
            for (std::size_t i = 0; i < member->componentCount(); ++i)
                retire(member->component(i));

    // Tasks go before their owners are freed, as the test reads `destroyed_` from the owner.
    scheduler_.drop([](const Component& owner) { return owner.destroyed_; });
    for (const auto& handle : components)
        if (Component* component = handle.get())
            std::erase_if(component->object().components_, [&](const auto& own) { return own.get() == component; });
    // The discarded result of `detach` owns the object, so this frees it with all below it. If a
    // parent and its child are both listed, the child's handle may be empty by now.
    for (const auto& object : objects)
        if (object)
            object->detach();
    for (auto& members : phases_)
        std::erase_if(members, [](const auto& component) { return !component; });
}

} // namespace engine
