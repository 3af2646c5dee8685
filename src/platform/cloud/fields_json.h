#pragma once

#include "engine/services/cloud_store.h"

#include <nlohmann/json.hpp>

namespace platform {

/// The fields of a write as they are stored and sent: two objects. A timestamp is {"timestamp": milliseconds}.
struct EncodedFields {
    nlohmann::json values = nlohmann::json::object();
    nlohmann::json increments = nlohmann::json::object();
};

/// Throws `CloudFailure` for a number that JSON cannot hold.
EncodedFields encodeFields(const engine::CloudFields& fields);
/// A value of an unknown kind reads as null.
engine::CloudFields decodeFields(const nlohmann::json& values);

/// A member's text; nothing if it is missing or something else.
std::optional<std::string> optionalText(const nlohmann::json& object, const char* key);

} // namespace platform
