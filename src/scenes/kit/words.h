#pragma once

#include <string>

namespace kit {

/// What a building block says. A string is taken as a text key and looked up; see `literal` for anything else.
struct Words {
    std::string name; ///< For the object that shows them: the key.
    std::string text;

    Words() = default;
    Words(const char* key) : Words(std::string(key)) {}
    Words(std::string key);
};

/// Words that are the same in every language, or already translated.
Words literal(std::string text);

} // namespace kit
