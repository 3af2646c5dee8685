/*
 * Records where its object has been and turns those marks into a line styled by their age.
 */
#include "engine/graphics/trail.h"

#include "engine/services/time.h"

namespace engine {

void Trail::onLateUpdate() {
    const double now = time().now();
    // The newest mark is at the front, so expired ones gather at the back.
    while (!marks_.empty() && now - marks_.back().time > lifetime)
        marks_.pop_back();
    const Vec3 position = object().position();
    if (emitting && (marks_.empty() || marks_.front().position != position))
        marks_.push_front({position, now});
}

void Trail::describe(EffectSink& sink) const {
    if (marks_.size() < 2)
        return;
    const float scale = unit();
    std::vector<EffectSink::Point> line;
    line.reserve(marks_.size());
    for (const Mark& mark : marks_) {
        // Age runs from 0 to 1: halfway, the default widths blend to 0.1 before scaling.
        const float age = shareOf(0, lifetime, static_cast<float>(time().now() - mark.time));
        line.push_back({mark.position, blend(width, endWidth, age) * scale, blend(color, color * endTint, age)});
    }
    sink.line(line);
}

} // namespace engine
