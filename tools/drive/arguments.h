#pragma once

#include <string>
#include <string_view>

namespace drive {

/// The rest of a command's line, taken from the left. What is missing or malformed throws a `Failure`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return rest_.empty(); }
    std::string word();
    float number();
    int integer();
    /// All that is left, blanks included; `\n` stands for a line break.
    std::string text();
    /// Throws if anything is left.
    void finish() const;

private:
    std::string_view rest_;
};

} // namespace drive
