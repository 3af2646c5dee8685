#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Reads like: `tasks/catalogue.json: tasks[3].seconds: expected a number`.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a JSON document, for reading tables of content. Whatever is not as asked for throws a `JsonError` that
/// names the file and the field. A fallback stands in for a missing or null field, never for one of the wrong type.
///
///     for (const Json& task : Json::load("tasks/catalogue.json")["tasks"].items())
///         add(task["name"].text(), task["seconds"].number(30));
class Json {
public:
    /// From the app's resources.
    static Json load(std::string_view resource);
    /// `origin` names the document in errors.
    static Json parse(std::string_view text, std::string origin);

    /// A field, which need not exist.
    Json operator[](std::string_view key) const;
    bool exists() const;

    /// The elements of a list.
    std::vector<Json> items() const;
    std::vector<Json> itemsOrNone() const { return exists() ? items() : std::vector<Json>(); }
    /// The fields of an object, sorted by name.
    std::vector<std::pair<std::string, Json>> fields() const;

    std::string text(std::optional<std::string> fallback = {}) const;
    int integer(std::optional<int> fallback = {}) const;
    float number(std::optional<float> fallback = {}) const;
    bool flag(std::optional<bool> fallback = {}) const;
    /// From [x, y] and [x, y, z].
    Vec2 vec2(std::optional<Vec2> fallback = {}) const;
    Vec3 vec3(std::optional<Vec3> fallback = {}) const;
    /// From "#RRGGBB" or "#RRGGBBAA".
    Color color(std::optional<Color> fallback = {}) const;

    /// A value by its name: `choice<Side>({{"left", Side::Left}, {"right", Side::Right}})`.
    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> options, std::optional<T> fallback = {}) const {
        if (fallback && !exists())
            return *fallback;
        std::vector<std::string_view> names;
        for (const auto& option : options)
            names.push_back(option.first);
        return options.begin()[indexAmong(names)].second;
    }

    /// Throws for this place: for a table's own rules, such as ranges.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string place);
    void expect(bool holds, std::string_view what) const;
    std::size_t indexAmong(const std::vector<std::string_view>& names) const;

    std::shared_ptr<const Document> document_;
    const nlohmann::json* value_;
    std::string place_;
};

} // namespace engine
