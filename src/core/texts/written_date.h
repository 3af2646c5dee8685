#pragma once

#include "engine/services/date_time.h"
#include "engine/services/text_style.h"

#include <string>
#include <string_view>

namespace core {

/// A date and its time of day in digits, in the order and with the marks that the language of the texts writes them:
/// "3/2/2026 2:05 PM" in English, "02.03.2026 14:05" in German, "2026/03/02 14:05" in Japanese. For the screens whose
/// dates are ours to compose; those whose form is laid down keep it. `languageTag` is a standard name such as "de";
/// another one, or none, gets the English form.
std::string writtenDateTime(engine::DateTime moment, std::string_view languageTag = engine::textLanguage());

} // namespace core
