#pragma once

#include "engine/services/key.h"

namespace platform {

/// The engine's name for a `Qt::Key`, if it has one.
std::optional<engine::Key> engineKey(int qtKey);

} // namespace platform
