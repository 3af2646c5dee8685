#pragma once

#include "engine/services/date_time.h"
#include "engine/services/service.h"
#include "engine/services/time.h"

namespace engine {

/// The wall clock, in local time.
class Clock : public Service {
public:
    virtual DateTime now() const = 0;
};

/// A wall clock that moves only with the frames' real time.
class SimulatedClock : public Clock {
public:
    explicit SimulatedClock(DateTime start) { set(start); }

    DateTime now() const override { return shown_.plusSeconds(time().realNow() - setAt_); }
    /// Jumps to that moment and runs on from there.
    void set(DateTime moment) {
        shown_ = moment;
        setAt_ = time().realNow();
    }

private:
    DateTime shown_;
    double setAt_ = 0;
};

inline Clock& clock() {
    return service<Clock>();
}

} // namespace engine
