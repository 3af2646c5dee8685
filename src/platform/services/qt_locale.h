/*
 * Declares the engine's locale on top of a QLocale that is chosen at construction and kept for the
 * object's life.
 */
#pragma once

#include "engine/services/locale.h"

#include <memory>

class QLocale;

namespace platform {

class QtLocale : public engine::Locale {
public:
    /// By a name such as "fr_FR"; the system's for the empty name.
    explicit QtLocale(const std::string& name = {});
    // Defined in the source file, because unique_ptr needs the complete QLocale to delete it, and
    // here it is only declared.
    ~QtLocale() override;

    std::string decimalSeparator() const override;
    std::string dateTimeText(engine::DateTime moment) const override;
    std::string timeText(engine::DateTime moment) const override;
    std::string upper(std::string_view text) const override;
    std::string lower(std::string_view text) const override;
    std::string trim(std::string_view text) const override;
    int length(std::string_view text) const override;

private:
    std::unique_ptr<QLocale> locale_;
};

} // namespace platform
