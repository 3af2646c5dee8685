#pragma once

#include "engine/scene/scene.h"

#include <map>
#include <optional>

namespace engine {

class Lifecycle;

/// The scenes by name, and the changes between them. Of several loads asked for, the last one wins; an unknown name
/// is a logged error and changes nothing.
class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    explicit Scenes(Lifecycle& lifecycle) : lifecycle_(lifecycle) {}

    void add(std::string name, Builder builder);
    bool contains(std::string_view name) const { return builders_.contains(name); }
    std::vector<std::string> names() const;

    /// Takes effect at the end of this frame.
    void load(std::string_view name) { request(name, 0); }
    /// The current scene runs for one more frame.
    void loadInBackground(std::string_view name) { request(name, 1); }
    void reload() { load(active_.name()); }

    Scene& active() { return active_; }
    /// How many scenes have been loaded: a change tells a cache that what the last scene alone used may go.
    std::uint64_t loads() const { return loads_; }
    /// Holds the objects that survive loads.
    Scene& kept() { return kept_; }

    /// After the old scene's destruction steps and before the new scene is built.
    Signal<> unloaded;

private:
    friend class Engine;

    struct Request {
        std::string name;
        int framesLeft;
    };

    void request(std::string_view name, int frames);
    void applyRequest();

    Lifecycle& lifecycle_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::optional<Request> request_;
    Scene active_;
    Scene kept_;
    std::uint64_t loads_ = 0;
};

Scenes& scenes();

} // namespace engine
