// Sources: training/tasks/trace.cpp engine/services/number_text.cpp
#include "core/log/manager_script.h"
#include "training/tasks/trace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The reader logs the records it passes over; here nobody needs to see them.
void core::ManagerScript::logcatError(std::string_view) {}

namespace {

/// The stored form keeps seven significant digits.
bool same(float a, float b) {
    constexpr float sevenDigits = 1e-6f;
    return a == b || (std::isnan(a) && std::isnan(b)) || std::abs(a - b) <= sevenDigits * std::max(1.0f, std::abs(a));
}

} // namespace

/// A stored trace is read or its bad records passed over, and what was read writes itself back to a text that reads
/// the same: as many samples, each with its tilt to seven digits. (Its time is written within the minute, as the
/// stored form has it.)
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using training::BasicFunctions;
    const std::string_view text(data, size);
    for (const int jumps : {0, 1, 3})
        BasicFunctions::xyTimesStringToVector2(text, true, jumps);

    const auto across = BasicFunctions::xyTimesStringToVector2(text, true, 1);
    const auto along = BasicFunctions::xyTimesStringToVector2(text, false, 1);
    if (across.size() != along.size())
        std::abort();
    training::Trace samples;
    for (std::size_t i = 0; i < across.size(); ++i)
        if (std::isfinite(across[i].x) && std::abs(across[i].x) < 1e6f)
            samples.push_back({across[i].x, across[i].y, along[i].y});

    const std::string written = BasicFunctions::xyTimesToString(samples);
    const auto again = BasicFunctions::xyTimesStringToVector2(written, true, 1);
    const auto againAlong = BasicFunctions::xyTimesStringToVector2(written, false, 1);
    if (again.size() != samples.size() || againAlong.size() != samples.size())
        std::abort();
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (!same(again[i].y, samples[i].x) || !same(againAlong[i].y, samples[i].y) || !std::isfinite(again[i].x))
            std::abort();
    return 0;
}
