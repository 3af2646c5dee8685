/*
 * Numbers drawings from 1 upwards; the atomic counter keeps concurrent callers apart.
 */
#include "engine/graphics/painter.h"

#include <atomic>

namespace engine {

std::uint64_t newDrawingVersion() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace engine
