#pragma once

#include "ballmaze/model/level_map.h"
#include "ballmaze/model/user_data.h"

#include <string>
#include <string_view>

namespace Marblo {

/// How a record of the database is read from its plain JSON form. Each reader throws an error that names `origin`
/// and the field; a field that is missing keeps its default.
template <class T>
struct RecordJson;

template <>
struct RecordJson<UserData> {
    static UserData read(std::string_view text, const std::string& origin) { return UserData::FromJson(text, origin); }
};

template <>
struct RecordJson<LevelMap> {
    static LevelMap read(std::string_view text, const std::string& origin) { return LevelMap::FromJson(text, origin); }
};

template <>
struct RecordJson<std::string> {
    /// A JSON string, quotes and escapes undone.
    static std::string read(std::string_view text, const std::string& origin);
};

} // namespace Marblo
