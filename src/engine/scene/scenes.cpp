/*
 * Switches scenes by way of a single pending request, which `applyRequest` counts down and then
 * carries out: destroy the old objects, announce the unloading, build, lay out, create and start.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/lifecycle.h"
#include "engine/services/log.h"

namespace engine {

void Scenes::add(std::string name, Builder builder) {
    builders_.insert_or_assign(std::move(name), std::move(builder));
}

std::vector<std::string> Scenes::names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_)
        names.push_back(name);
    return names;
}

void Scenes::request(std::string_view name, int frames) {
    if (!contains(name)) {
        log::error("There is no scene named \"" + std::string(name) + '"');
        return;
    }
    // Asking again every frame must not put the load off for ever.
    if (request_ && request_->name == name)
        frames = std::min(frames, request_->framesLeft);
    request_ = Request{std::string(name), frames};
}

void Scenes::applyRequest() {
    if (!request_ || request_->framesLeft-- > 0)
        return;
    // Cleared first, so that hooks and the builder can request another load.
    std::string name = std::exchange(request_, std::nullopt)->name;
    lifecycle_.destroyChildrenOf(active_.root());
    lifecycle_.guarded(nullptr, [&] { unloaded.emit(); });

    active_.name_ = std::move(name);
    ++loads_;
    lifecycle_.guarded(nullptr, [&] {
        lifecycle_.buildWhole([&] {
            builders_.at(active_.name())(active_);
            // Still inside the build, so layout runs before the creation steps.
            lifecycle_.run(Phase::Layout);
        });
    });
    lifecycle_.startPending();
}

} // namespace engine
