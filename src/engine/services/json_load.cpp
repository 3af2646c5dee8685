// Apart from the rest of the reader, which thereby needs no engine and can be fuzzed on its own.

#include "engine/services/json.h"
#include "engine/services/resources.h"

#include <fmt/format.h>

namespace engine {

Json Json::load(std::string_view resource) {
    const auto text = resources().read(resource);
    if (!text)
        throw JsonError(fmt::format("{}: there is no such file", resource));
    return parse(*text, std::string(resource));
}

} // namespace engine
