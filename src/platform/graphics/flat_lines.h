#pragma once

#include "engine/graphics/painter.h"
#include "platform/graphics/flat_batch.h"

namespace platform::shapes {

/// A line with round ends and joints, given in pixels. A translucent one is no darker where it meets itself.
void strokeLine(FlatBatch& batch, std::span<const engine::LinePoint> points);

} // namespace platform::shapes
