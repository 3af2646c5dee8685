// Sources: platform/services/settings_text.cpp
#include "platform/services/settings_text.h"

#include <cstdlib>

/// Whatever is accepted as a settings file can be saved and read again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (const auto values = platform::parseSettings({data, size})) {
        const std::string saved = platform::settingsText(*values);
        if (platform::settingsText(platform::parseSettings(saved).value()) != saved)
            std::abort();
    }
    return 0;
}
