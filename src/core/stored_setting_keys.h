#pragma once

namespace core {

/// The keys of the app's own stored settings, each with its type and default. Games keep their keys to themselves.
struct StoredSettingKeys {
    static constexpr const char* Lang = "Lang";           ///< Text; empty until a language is chosen.
    static constexpr const char* Font = "Font";           ///< Text, the font of PDF reports; "RomanCyrillic_Std".
    static constexpr const char* isGymMode = "isGymMode"; ///< Int, 0 or 1; 0.
    static constexpr const char* PREF_VIEW_MODE = "PREF_VIEW_MODE";                     ///< Int, a `VimoApp` number; 0.
    static constexpr const char* PREF_REQUIREUSERLOGIN = "PREF_REQUIREUSERLOGIN";       ///< Int, 0 or 1; 0.
    static constexpr const char* PREF_VIMO_MAX_ANGLE = "PREF_VIMO_MAX_ANGLE";           ///< Int, degrees; 19.
    static constexpr const char* PREF_EMA_SENSITIVITY_NEW = "PREF_EMA_SENSITIVITY_NEW"; ///< Float; 0.03.
    static constexpr const char* PREF_LOWEST_N = "PREF_LOWEST_N";                       ///< Int, samples; 3.
    /// Floats, the tilt centre as a share of the maximum angle; 0.
    static constexpr const char* fixCenterDeltaX = "fixCenterDeltaX";
    static constexpr const char* fixCenterDeltaY = "fixCenterDeltaY";
    static constexpr const char* PREF_GLOBAL_VOLUME = "PREF_GLOBAL_VOLUME"; ///< Float, 0 or 1; 1.
    static constexpr const char* PREF_DIFFICULTY = "PREF_DIFFICULTY";       ///< Int, of a gym workout; 0.
    static constexpr const char* PREF_DURATION = "PREF_DURATION";           ///< Int, seconds of a gym workout; 360.
    static constexpr const char* sentfrom = "sentfrom";                     ///< Text, who opened this screen.
    static constexpr const char* PREF_USERNAME = "PREF_USERNAME";           ///< Text; empty.
    static constexpr const char* PREF_GOALTIME_SECONDS = "PREF_GOALTIME_SECONDS"; ///< Float, a week; 1800.
};

} // namespace core
