#pragma once

#include <string>

namespace engine {

/// A sound by name: "ui/click" is the packaged file audio/ui/click.ogg. The empty name is no clip, and plays nothing.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name) : name_(std::move(name)) {}
    AudioClip(const char* name) : name_(name) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;

    /// Whether the app has such a sound. Asking is no error.
    bool exists() const;
    /// In seconds; 0 for no clip. A clip that does not exist is 0 long too, and is logged as an error once.
    float length() const;

private:
    std::string name_;
};

/// Plays a clip to its end, whatever becomes of the caller or the scene.
void playOnce(const AudioClip& clip, float volume = 1);

} // namespace engine
