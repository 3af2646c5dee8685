/*
 * Parses one JSON text with the engine's parser and returns its string.
 */
#include "ballmaze/model/record_json.h"

#include "engine/services/json.h"

namespace Marblo {

std::string RecordJson<std::string>::read(std::string_view text, const std::string& origin) {
    return engine::Json::parse(text, origin).text();
}

} // namespace Marblo
