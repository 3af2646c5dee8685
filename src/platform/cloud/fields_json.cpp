/*
 * Turns the engine's field values into JSON and back. Increments are kept apart from plain values,
 * because they need the number already stored.
 */
#include "platform/cloud/fields_json.h"

#include "platform/cloud/backend.h"

#include <cmath>

namespace platform {
namespace {

using nlohmann::json;

constexpr const char* timestampKey = "timestamp";

// JSON has no NaN or infinity; nlohmann would write them as null without a word.
double finite(double number) {
    if (!std::isfinite(number))
        throw CloudFailure(engine::CloudError::badValue);
    return number;
}

engine::CloudValue decodeValue(const json& value) {
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return value.get<std::string>();
    // `contains` is false for anything but an object, so booleans, arrays and null end up as null
    // below. A fraction is no timestamp: 1500 is read, 1500.5 is not.
    if (value.contains(timestampKey) && value[timestampKey].is_number_integer())
        return engine::CloudTimestamp(std::chrono::milliseconds(value[timestampKey].get<std::int64_t>()));
    return {};
}

} // namespace

EncodedFields encodeFields(const engine::CloudFields& fields) {
    EncodedFields encoded;
    for (const auto& [name, value] : fields) {
        if (const auto* increment = std::get_if<engine::Increment>(&value))
            encoded.increments[name] = finite(increment->by);
        else if (const auto* number = std::get_if<double>(&value))
            encoded.values[name] = finite(*number);
        else if (const auto* text = std::get_if<std::string>(&value))
            encoded.values[name] = *text;
        else if (const auto* moment = std::get_if<engine::CloudTimestamp>(&value))
            encoded.values[name][timestampKey] = moment->time_since_epoch().count();
        else
            encoded.values[name] = nullptr;
    }
    return encoded;
}

engine::CloudFields decodeFields(const json& values) {
    engine::CloudFields fields;
    for (const auto& [name, value] : values.items())
        fields.emplace(name, decodeValue(value));
    return fields;
}

std::optional<std::string> optionalText(const json& object, const char* key) {
    // Also gives nothing when `object` is no object at all, such as the result of a failed parse,
    // which `KeptSession::load` relies on.
    if (object.contains(key) && object[key].is_string())
        return object[key].get<std::string>();
    return std::nullopt;
}

} // namespace platform
