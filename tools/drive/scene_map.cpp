#include "drive/scene_map.h"

#include <algorithm>

namespace drive {
namespace {

/// The weight of a control not tapped yet on its screen, against at most 1 for one tapped.
constexpr double untried = 4;
/// The least weight, so that a careless user may still tap anything.
constexpr double least = 0.02;
/// Actions in a scene after which it weighs half as much as a scene never seen.
constexpr double familiar = 40;

} // namespace

void SceneMap::seen(const std::string& scene) {
    ++actions_[scene];
    if (lastTap_)
        lastTap_->insert(scene);
}

void SceneMap::tapped(const std::string& scene, const std::string& control) {
    lastTap_ = &ledTo_[scene][control];
}

bool SceneMap::tried(const std::string& scene, const std::string& control) const {
    return ledTo(scene, control) != nullptr;
}

const std::set<std::string>* SceneMap::ledTo(const std::string& scene, const std::string& control) const {
    const auto here = ledTo_.find(scene);
    if (here == ledTo_.end())
        return nullptr;
    const auto tapped = here->second.find(control);
    return tapped == here->second.end() ? nullptr : &tapped->second;
}

double SceneMap::seldom(const std::string& scene) const {
    const auto found = actions_.find(scene);
    return familiar / (familiar + (found == actions_.end() ? 0 : found->second));
}

std::vector<double> SceneMap::weigh(const std::string& scene, const std::vector<ShownControl>& shown) const {
    std::vector<double> weights;
    for (const ShownControl& control : shown) {
        const std::set<std::string>* led = ledTo(scene, control.name);
        if (!led) {
            weights.push_back(untried);
            continue;
        }
        // A tap seen to lead nowhere yet, such as one whose scene was still loading, counts as staying.
        double best = led->empty() ? seldom(scene) : 0;
        for (const std::string& destination : *led)
            best = std::max(best, seldom(destination));
        weights.push_back(std::max(least, best));
    }
    return weights;
}

} // namespace drive
