#pragma once

#include "engine/services/date_time.h"
#include "engine/services/service.h"

#include <string>
#include <string_view>

namespace engine {

/// The device's habits for numbers, dates and letters. All texts are UTF-8.
class Locale : public Service {
public:
    virtual std::string decimalSeparator() const = 0;
    /// A number text with the device's decimal separator in place of its point.
    std::string localized(std::string number) const {
        const std::size_t point = number.find('.');
        return point == number.npos ? number : number.replace(point, 1, decimalSeparator());
    }

    /// The general form, with the whole year and the seconds, such as "3/2/2026 2:05:09 PM".
    virtual std::string dateTimeText(DateTime moment) const = 0;
    /// Hours and minutes, such as "2:05 PM".
    virtual std::string timeText(DateTime moment) const = 0;

    virtual std::string upper(std::string_view text) const = 0;
    virtual std::string lower(std::string_view text) const = 0;
    /// Without the white space, of any script, at its ends.
    virtual std::string trim(std::string_view text) const = 0;
    /// In characters as a reader counts them: a letter with its accents is one.
    virtual int length(std::string_view text) const = 0;
};

inline Locale& locale() {
    return service<Locale>();
}

} // namespace engine
