#pragma once

#include "engine/services/async_task.h"

#include <cstdint>
#include <string>

namespace Marblo {

namespace Utilities {
/// Small texts that several screens share.
struct StringHelper {
    /// Milliseconds as seconds with three decimals, in the device's number format: 12345 gives 12.345.
    static std::string FormatTime(std::int64_t timeMs);
    /// One to `maxDots` full stops, one more each second.
    static std::string CycleDots(int maxDots);
    static std::string SigninInFailureString(const engine::AsyncTask& task);
};
} // namespace Utilities
using Utilities::StringHelper;

} // namespace Marblo
