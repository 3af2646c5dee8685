#pragma once

#include "drive/session.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace drive {

/// What a wanderer remembers of the app: how long it has spent in each scene, and, per scene, which controls it has
/// tapped and the scenes that each led to. From that it weighs the controls on the screen, so that it favours those not
/// tried yet and those that once led to scenes it has seldom seen, and tires of the scene it keeps staying in.
class SceneMap {
public:
    /// One more action was seen in that scene; it also counts as where the last tap led.
    void seen(const std::string& scene);
    /// A control was tapped in that scene: the scenes seen until the next tap are where it leads.
    void tapped(const std::string& scene, const std::string& control);

    bool tried(const std::string& scene, const std::string& control) const;
    /// One weight for each control shown in that scene, none of them zero.
    std::vector<double> weigh(const std::string& scene, const std::vector<ShownControl>& shown) const;
    /// The weight of a scene as a destination: 1 for one never seen, falling towards 0 the longer it has been played.
    double seldom(const std::string& scene) const;

private:
    /// Null if it was never tapped there.
    const std::set<std::string>* ledTo(const std::string& scene, const std::string& control) const;

    std::map<std::string, int> actions_; ///< By scene.
    std::map<std::string, std::map<std::string, std::set<std::string>>> ledTo_;
    std::set<std::string>* lastTap_ = nullptr; ///< Where the last tap has led so far; a node of `ledTo_`.
};

} // namespace drive
