#pragma once

#include "ballmaze/model/user_data.h"
#include "ballmaze/play/level_select.h"

#include <map>

namespace Marblo {

namespace States {
/// A list of maps from one of the player's profile lists, each loaded from the map store when it is chosen.
class ProfileMapSelect : public BaseLevelSelect {
public:
    static constexpr const char* kUnableToLoad = "Unable to load map.";

    std::map<int, std::string> levelMap; ///< List position to map id.

    void Initialize() override;
    void LoadLevel(int index) override;
    void Resume(const ExitResult& results) override;

protected:
    /// The profile list shown; empty without a profile.
    virtual const MapList& entries() const = 0;
    virtual const char* title() const = 0;
    /// Where the maps of this list are kept: "MapList/" or "BonusMaps/".
    virtual const char* storePath() const = 0;
};

/// The maps that other players shared with this one.
class SharedLevelSelect : public ProfileMapSelect {
protected:
    const MapList& entries() const override;
    const char* title() const override { return "Shared Maps"; }
    const char* storePath() const override;
};

/// The bonus maps that were sent to this player.
class BonusLevelSelect : public ProfileMapSelect {
protected:
    const MapList& entries() const override;
    const char* title() const override { return "Bonus Maps"; }
    const char* storePath() const override;
};
} // namespace States
using States::BonusLevelSelect;
using States::ProfileMapSelect;
using States::SharedLevelSelect;

} // namespace Marblo
