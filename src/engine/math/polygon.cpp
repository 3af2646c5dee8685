/*
 * Measures polygons and cuts them into triangles by clipping ears: corners whose triangle holds no
 * other remaining corner. The sign of the area gives the winding, so either direction works.
 */
#include "engine/math/polygon.h"

#include <algorithm>
#include <numeric>

namespace engine {

float signedArea(std::span<const Vec2> corners) {
    float twice = 0;
    for (std::size_t i = 2; i < corners.size(); ++i)
        twice += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return twice / 2;
}

std::vector<std::uint32_t> triangulate(std::span<const Vec2> corners) {
    const float winding = signedArea(corners) < 0 ? -1 : 1;
    std::vector<std::uint32_t> left(corners.size()), triangles;
    std::iota(left.begin(), left.end(), 0);

    const auto inward = [&](Vec2 from, Vec2 to, Vec2 point) { return cross(to - from, point - from) * winding >= 0; };
    const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
        return inward(a, b, c) && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2 p = corners[other];
                   // Compares positions, not indices, so a repeated corner does not block its
                   // twin's ear.
                   return p != a && p != b && p != c && inward(a, b, p) && inward(b, c, p) && inward(c, a, p);
               });
    };
    // Each cut removes one corner, so n corners give n - 2 triangles, and fewer than three give
    // none.
    for (std::size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        const std::size_t count = left.size();
        at %= count;
        const std::uint32_t a = left[(at + count - 1) % count], b = left[at], c = left[(at + 1) % count];
        // A polygon that crosses itself after all may have no ear; cutting anyway ends the search.
        if (isEar(corners[a], corners[b], corners[c]) || ++misses > count) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        }
    }
    return triangles;
}

} // namespace engine
