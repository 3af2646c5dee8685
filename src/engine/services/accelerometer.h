#pragma once

#include "engine/math/vector.h"
#include "engine/services/service.h"

#include <optional>

namespace engine {

class Accelerometer : public Service {
public:
    /// The pull of gravity in g, along the screen's right, its top and out of its face. Lying face up it reads
    /// (0, 0, -1); x grows as the right edge dips, and y as the top edge dips.
    virtual Vec3 acceleration() const = 0;
};

/// For a machine without the sensor: it lies face up and leans with the key axes.
class StandInAccelerometer : public Accelerometer {
public:
    static constexpr float fullLean = 0.5f; ///< In g, with an axis at its end.

    /// A reading to give instead.
    std::optional<Vec3> held;

    Vec3 acceleration() const override;
};

inline Accelerometer& accelerometer() {
    return service<Accelerometer>();
}

} // namespace engine
