// Sources: engine/services/date_text.cpp engine/services/date_time.cpp engine/services/number_text.cpp
// Sources: engine/services/json.cpp
#include "engine/services/date_time.h"
#include "engine/services/json.h"
#include "engine/services/number_text.h"

#include <cstdlib>

/// Dates, numbers and tables are read or refused, and nothing worse.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view text(data, size);
    // Only a text that parses is held to anything: written with the same pattern, it must parse to
    // the same moment.
    for (const char* pattern : {"yyyy-MM-dd HH:mm:ss", "ddd d MMMM yyyy h:mm tt"})
        if (const auto moment = engine::parseDate(text, pattern))
            if (engine::parseDate(engine::formatDate(*moment, pattern), pattern) != moment)
                std::abort();
    // If the written number did not parse, value() would throw, and nothing here catches that.
    if (const auto number = engine::parseFloat(text))
        engine::parseDouble(engine::floatText(*number)).value();
    try {
        const engine::Json table = engine::Json::parse(text, "table");
        // The results are dropped. A JsonError counts as a refusal; another exception would escape
        // and end the run.
        table["count"].integer(0);
        table["at"].vec2(engine::Vec2());
        table["tint"].color();
    } catch (const engine::JsonError&) {
    }
    return 0;
}
