/*
 * Gives the engine the local date and time, with every field taken from one reading, so that a
 * call around midnight cannot mix two days.
 */
#pragma once

#include "engine/services/clock.h"

#include <QDateTime>

namespace platform {

class SystemClock : public engine::Clock {
public:
    engine::DateTime now() const override {
        const QDateTime moment = QDateTime::currentDateTime();
        const QDate date = moment.date();
        const QTime time = moment.time();
        return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec()};
    }
};

} // namespace platform
