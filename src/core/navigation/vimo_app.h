#pragma once

namespace core {

/// The editions of the app. The same numbers name the view modes in the stored settings.
struct VimoApp {
    static constexpr int VIMO_PRO = 0;
    static constexpr int VIMO_HOME = 1;
    static constexpr int VIMO_KIDS = 2;
};

} // namespace core
