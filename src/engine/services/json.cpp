/*
 * Reads values out of a parsed JSON document and reports errors by their place in it. `parse`
 * makes the root, and `operator[]`, `items` and `fields` make further `Json` objects that share
 * its document and extend its place text. The typed readers return a fallback for a null or
 * missing value, then check the type through `expect`, which ends in `fail` and its `JsonError`.
 */
#include "engine/services/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class T>
bool isNumberWithin(const nlohmann::json& value) {
    // Compared as a double, before `get<T>` narrows the value and could overflow. `lowest` matters
    // for float, whose `min` is the smallest positive normal number.
    return value.is_number() && value.get<double>() >= std::numeric_limits<T>::lowest() &&
           value.get<double>() <= std::numeric_limits<T>::max();
}

} // namespace

struct Json::Document {
    std::string origin;
    nlohmann::json root;
};

// `value` must lie within `document` or outlive every reader, since only its address is kept; the
// shared pointer keeps the tree alive.
Json::Json(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string place)
    : document_(std::move(document)), value_(&value), place_(std::move(place)) {}

Json Json::parse(std::string_view text, std::string origin) {
    try {
        // `origin` is copied, not moved, because the handler below still needs it.
        const auto document = std::make_shared<const Document>(Document{origin, nlohmann::json::parse(text)});
        return {document, document->root, ""};
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(fmt::format("{}: {}", origin, error.what()));
    }
}

Json Json::operator[](std::string_view key) const {
    static const nlohmann::json missing;
    // A missing value passes here and `find` on null gives `end()`, so a chain such as ["a"]["b"]
    // without an "a" yields a missing value at the place "a.b". The error comes only when it is
    // read without a fallback.
    expect(!exists() || value_->is_object(), "an object");
    const auto field = value_->find(key);
    return {document_, field == value_->end() ? missing : *field,
            fmt::format("{}{}{}", place_, place_.empty() ? "" : ".", key)};
}

bool Json::exists() const {
    return !value_->is_null();
}

std::vector<Json> Json::items() const {
    expect(value_->is_array(), "a list");
    std::vector<Json> items;
    // The size before the push is the index of this item, so the first one gets the place "[0]".
    for (const nlohmann::json& item : *value_)
        items.push_back({document_, item, fmt::format("{}[{}]", place_, items.size())});
    return items;
}

std::vector<std::pair<std::string, Json>> Json::fields() const {
    expect(value_->is_object(), "an object");
    std::vector<std::pair<std::string, Json>> fields;
    for (const auto& field : value_->items())
        fields.emplace_back(field.key(), (*this)[field.key()]);
    return fields;
}

std::string Json::text(std::optional<std::string> fallback) const {
    if (fallback && !exists())
        return *fallback;
    expect(value_->is_string(), "a text");
    return value_->get<std::string>();
}

int Json::integer(std::optional<int> fallback) const {
    if (fallback && !exists())
        return *fallback;
    // The range is checked first, so 1e10 is refused although it is whole. 3.0 passes, 3.5 does
    // not.
    expect(isNumberWithin<int>(*value_) && std::fmod(value_->get<double>(), 1) == 0, "a whole number");
    return value_->get<int>();
}

float Json::number(std::optional<float> fallback) const {
    if (fallback && !exists())
        return *fallback;
    expect(isNumberWithin<float>(*value_), "a number");
    return value_->get<float>();
}

bool Json::flag(std::optional<bool> fallback) const {
    if (fallback && !exists())
        return *fallback;
    expect(value_->is_boolean(), "true or false");
    return value_->get<bool>();
}

Vec2 Json::vec2(std::optional<Vec2> fallback) const {
    if (fallback && !exists())
        return *fallback;
    // The size must hold before the parts are indexed. A bad part is then reported by its own
    // place, such as "position[1]".
    expect(value_->is_array() && value_->size() == 2, "[x, y]");
    const std::vector<Json> parts = items();
    return {parts[0].number(), parts[1].number()};
}

Vec3 Json::vec3(std::optional<Vec3> fallback) const {
    if (fallback && !exists())
        return *fallback;
    expect(value_->is_array() && value_->size() == 3, "[x, y, z]");
    const std::vector<Json> parts = items();
    return {parts[0].number(), parts[1].number(), parts[2].number()};
}

Color Json::color(std::optional<Color> fallback) const {
    if (fallback && !exists())
        return *fallback;
    const std::string code = value_->is_string() ? text() : "";
    expect((code.size() == 7 || code.size() == 9) && code[0] == '#' &&
               code.find_first_not_of("0123456789abcdefABCDEF", 1) == code.npos,
           "a colour such as \"#2DD4BF\"");
    // "#2DD4BF" gives 0x2D = 45, 0xD4 = 212 and 0xBF = 191. Position 7 is past its end, so alpha
    // is 255; the check above ensures that each pair is complete.
    const auto channel = [&](std::size_t at) {
        return at < code.size() ? std::stoi(code.substr(at, 2), nullptr, 16) : 255;
    };
    return Color::bytes(channel(1), channel(3), channel(5), channel(7));
}

void Json::fail(std::string_view problem) const {
    throw JsonError(fmt::format("{}: {}{}{}", document_->origin, place_, place_.empty() ? "" : ": ", problem));
}

void Json::expect(bool holds, std::string_view what) const {
    if (!holds)
        fail(fmt::format("{}expected {}", exists() ? "" : "missing, ", what));
}

// The result is a position in `names`, which `choice` builds in the order of its options. Of
// duplicate names the first wins.
std::size_t Json::indexAmong(const std::vector<std::string_view>& names) const {
    const std::string name = text();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        fail(fmt::format("\"{}\" is not one of {}", name, fmt::join(names, ", ")));
    return found - names.begin();
}

} // namespace engine
