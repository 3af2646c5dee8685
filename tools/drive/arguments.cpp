/*
 * Cuts a command's line into words, numbers and a closing text. The unread part is kept trimmed at
 * both ends, so it is empty as soon as only blanks remain. It is a view, so the line must outlive
 * the object that reads it.
 */
#include "drive/arguments.h"

#include "drive/session.h"

#include <charconv>

namespace drive {
namespace {

constexpr std::string_view blanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class Number>
Number parse(const std::string& word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12x" fails, as does "1.5" where an integer is wanted, and a
    // value out of range.
    if (error != std::errc{} || end != word.data() + word.size())
        throw Failure("\"" + word + "\" is not a number of the kind expected");
    return value;
}

} // namespace

Arguments::Arguments(std::string_view line) : rest_(trimmed(line)) {}

std::string Arguments::word() {
    if (empty())
        throw Failure("an argument is missing");
    // Without a further blank the search gives npos, and the last word is taken whole.
    const std::string_view taken = rest_.substr(0, rest_.find_first_of(blanks));
    rest_ = trimmed(rest_.substr(taken.size()));
    return std::string(taken);
}

float Arguments::number() {
    return parse<float>(word());
}

int Arguments::integer() {
    return parse<int>(word());
}

std::string Arguments::text() {
    if (empty())
        throw Failure("an argument is missing");
    // Empties the rest, so that a later finish() passes.
    std::string taken(std::exchange(rest_, {}));
    for (std::size_t at = 0; (at = taken.find("\\n", at)) != taken.npos;)
        taken.replace(at, 2, "\n");
    return taken;
}

void Arguments::finish() const {
    if (!empty())
        throw Failure("did not expect \"" + std::string(rest_) + '"');
}

} // namespace drive
