#pragma once

#include <functional>
#include <string_view>

/// The app's log. Safe to write from any thread.
namespace engine::log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Replaces where lines go and returns the earlier sink. At first, and with an empty sink, they go to standard error.
Sink setSink(Sink sink);

/// Information lines are dropped unless this is on. Ask before building a costly one.
bool infoEnabled();
void setInfoEnabled(bool enabled);

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

} // namespace engine::log
