/*
 * Passes lines to the current sink under the same lock that guards its replacement, so once
 * `setSink` returns, no other thread is still inside the old sink.
 */
#include "engine/services/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::log {
namespace {

std::atomic<bool> infoWanted = false;
// Recursive, so that a sink may itself log on the same thread without a deadlock.
std::recursive_mutex sinkMutex;
Sink currentSink;

void write(Level level, std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink)
        currentSink(level, line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace

Sink setSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

bool infoEnabled() {
    // Relaxed is enough, as no other data is published through this switch.
    return infoWanted.load(std::memory_order_relaxed);
}

void setInfoEnabled(bool enabled) {
    infoWanted = enabled;
}

void info(std::string_view line) {
    if (infoEnabled())
        write(Level::Info, line);
}

void warning(std::string_view line) {
    write(Level::Warning, line);
}

void error(std::string_view line) {
    write(Level::Error, line);
}

} // namespace engine::log
