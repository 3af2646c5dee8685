#include "platform/graphics/changed_regions.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

/// Beyond this many pieces added or taken away, the frames are unlike: the search would cost more than it saves.
constexpr int mostEdits = 256;

using Pieces = std::span<const DrawnPiece>;

bool same(const DrawnPiece& a, const DrawnPiece& b) {
    return a.signature == b.signature;
}

/// The pieces of each that the other lacks, by the shortest script of edits (Myers' greedy search), or false when
/// that would be longer than `mostEdits`.
bool unmatched(Pieces before, Pieces after, std::vector<QRect>& changes) {
    const int n = static_cast<int>(before.size()), m = static_cast<int>(after.size());
    const int offset = mostEdits + 1;
    std::vector<int> furthest(2 * offset + 1, 0);
    std::vector<std::vector<int>> trace;
    for (int d = 0; d <= mostEdits; ++d) {
        trace.push_back(furthest);
        for (int k = -d; k <= d; k += 2) {
            const bool down = k == -d || (k != d && furthest[offset + k - 1] < furthest[offset + k + 1]);
            int x = down ? furthest[offset + k + 1] : furthest[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && same(before[x], after[y]))
                ++x, ++y;
            furthest[offset + k] = x;
            if (x < n || y < m)
                continue;
            // Walks back along the script, collecting what was inserted or deleted.
            for (int step = d; step > 0; --step) {
                const std::vector<int>& earlier = trace[step];
                const int here = x - y;
                const bool fromAbove =
                    here == -step || (here != step && earlier[offset + here - 1] < earlier[offset + here + 1]);
                const int previous = fromAbove ? here + 1 : here - 1;
                const int startX = earlier[offset + previous], startY = startX - previous;
                if (fromAbove)
                    changes.push_back(after[startY].pixels);
                else
                    changes.push_back(before[startX].pixels);
                x = startX, y = startY;
            }
            return true;
        }
    }
    return false;
}

int area(const QRect& rect) {
    return rect.width() * rect.height();
}

/// Pixels that cost less to draw again than another pass costs to set up.
constexpr int slack = 64 * 64;

/// Rectangles that overlap are always joined, so that no pixel is drawn twice.
bool cheaplyJoined(const QRect& a, const QRect& b) {
    return a.intersects(b) || area(a.united(b)) <= area(a) + area(b) + slack;
}

/// Joins pairs for as long as some pair should be joined.
template <class Should>
void joinWhile(std::vector<QRect>& rects, Should should) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < rects.size() && !joined; ++j)
                if (should(rects[i], rects[j])) {
                    rects[i] = rects[i].united(rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
    }
}

/// Joins rectangles whose union costs little more than the two apart, then neighbours until few are left.
std::vector<QRect> merged(const std::vector<QRect>& changes, std::size_t most) {
    // Pieces that follow each other mostly lie side by side, as the letters of a text do.
    std::vector<QRect> rects;
    for (const QRect& change : changes) {
        if (change.isEmpty())
            continue;
        if (!rects.empty() && cheaplyJoined(rects.back(), change))
            rects.back() = rects.back().united(change);
        else
            rects.push_back(change);
    }
    constexpr std::size_t fewEnoughToCompare = 64;
    if (rects.size() > fewEnoughToCompare) {
        QRect all;
        for (const QRect& rect : rects)
            all = all.united(rect);
        return {all};
    }
    joinWhile(rects, [](const QRect& a, const QRect& b) { return cheaplyJoined(a, b); });
    while (rects.size() > most) {
        // The pair whose union adds the fewest pixels; joining may make it overlap others, which then join too.
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        int leastAdded = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (const int added = area(rects[i].united(rects[j])) - area(rects[i]) - area(rects[j]);
                    added < leastAdded)
                    leastAdded = added, cheapest = {i, j};
        rects[cheapest.first] = rects[cheapest.first].united(rects[cheapest.second]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
        joinWhile(rects, [](const QRect& a, const QRect& b) { return a.intersects(b); });
    }
    return rects;
}

} // namespace

std::vector<QRect> changedRegions(Pieces before, Pieces after, std::size_t mostRegions) {
    std::size_t first = 0;
    while (first < before.size() && first < after.size() && same(before[first], after[first]))
        ++first;
    std::size_t last = 0;
    while (last + first < before.size() && last + first < after.size() &&
           same(before[before.size() - 1 - last], after[after.size() - 1 - last]))
        ++last;
    before = before.subspan(first, before.size() - first - last);
    after = after.subspan(first, after.size() - first - last);

    std::vector<QRect> changes;
    if (!unmatched(before, after, changes)) {
        changes.clear();
        for (const Pieces side : {before, after})
            for (const DrawnPiece& piece : side)
                changes.push_back(piece.pixels);
    }
    return merged(changes, std::max<std::size_t>(mostRegions, 1));
}

} // namespace platform
