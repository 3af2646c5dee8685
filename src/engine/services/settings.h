#pragma once

#include "engine/services/service.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Stored settings: one typed value per key. Reading another type than was written gives the default.
/// This class keeps them in memory; the platform's subclass also keeps them on disk.
class Settings : public Service {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    int getInt(std::string_view key, int fallback = 0) const { return read(key, fallback); }
    float getFloat(std::string_view key, float fallback = 0) const { return read(key, fallback); }
    std::string getText(std::string_view key, std::string fallback = {}) const {
        return read(key, std::move(fallback));
    }

    void setInt(std::string_view key, int value) { write(key, value); }
    void setFloat(std::string_view key, float value) { write(key, value); }
    void setText(std::string_view key, std::string value) { write(key, std::move(value)); }

    bool contains(std::string_view key) const { return values_.contains(key); }
    const Values& values() const { return values_; }
    void erase(std::string_view key);
    void eraseAll();

    /// Stores them if anything has changed. Also happens on a scene change and on quitting.
    void save();
    void onSceneLeft() override { save(); }

    explicit Settings(Values stored = {}) : values_(std::move(stored)) {}

protected:
    /// Returns false if they could not be stored, so that the next save tries again.
    virtual bool store(const Values&) { return true; }

private:
    template <class T>
    T read(std::string_view key, T fallback) const {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
    void write(std::string_view key, Value value);

    Values values_;
    bool changed_ = false;
};

inline Settings& settings() {
    return service<Settings>();
}

} // namespace engine
