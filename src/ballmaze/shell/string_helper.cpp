/*
 * Builds short texts from a duration, the clock and a task's outcome, keeping no state.
 */
#include "ballmaze/shell/string_helper.h"

#include "engine/services/locale.h"
#include "engine/services/number_text.h"
#include "engine/services/time.h"

#include <cmath>

namespace Marblo {

std::string StringHelper::FormatTime(std::int64_t timeMs) {
    constexpr int decimals = 3;
    // Dividing as double keeps the milliseconds: 5 gives 0.005, not 0.
    return engine::locale().localized(engine::fixedText(static_cast<double>(timeMs) / 1000.0, decimals));
}

std::string StringHelper::CycleDots(int maxDots) {
    // With maxDots 3 at 7.9 s, the remainder 1.9 truncates to 1 and gives two dots. maxDots must
    // be positive.
    const double since = std::fmod(engine::time().realNow(), static_cast<double>(maxDots));
    return std::string(static_cast<std::size_t>(since) + 1, '.');
}

std::string StringHelper::SigninInFailureString(const engine::AsyncTask& task) {
    if (task.cancelled())
        return "Could not sign in:\nSign in was canceled.";
    if (task.faulted())
        return "Sign in failed.\nSign in can fail if you use an invalid username/password, are not connected to the "
               "internet, or if there is a problem connecting with our servers.";
    // Reached by any task neither cancelled nor faulted, so ask only once it has ended.
    return "Sign in successful.";
}

} // namespace Marblo
