// Sources: ballmaze/model/level_map.cpp engine/services/log.cpp
#include "ballmaze/model/level_map.h"

#include <cstdlib>

/// Maps and level directories are read or refused with a named field, and a map that was read writes itself back to
/// the same text and hash.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view text(data, size);
    try {
        const Marblo::LevelMap map = Marblo::LevelMap::FromJson(text, "fuzz");
        const std::string written = map.ToJson();
        const Marblo::LevelMap again = Marblo::LevelMap::FromJson(written, "again");
        if (again.ToJson() != written || Marblo::HashText(again.ToJson()) != Marblo::HashText(written))
            std::abort();
        for (const Marblo::MapElement& element : map.elements.Values)
            if (element.GetStringKey().rfind("obj_(", 0) != 0)
                std::abort();
    } catch (const Marblo::MapFormatError&) {
    }
    try {
        Marblo::LevelDirectory::FromJson(text, "fuzz");
    } catch (const Marblo::MapFormatError&) {
    }
    Marblo::HashText(text);
    return 0;
}
