#pragma once

#include "ballmaze/shell/gui_button.h"
#include "engine/ui/text.h"

namespace Marblo {

namespace Menus {
/// The best times of one map, over the last 30 days or of all time. No state of the game opens it yet.
struct TopTimesGUI : BaseMenu {
    engine::Handle<engine::Text> LevelName;
    engine::Handle<engine::Text> RecordNames; ///< One player a line, best first.
    engine::Handle<engine::Text> RecordTimes; ///< Their times, line by line beside the names.
    engine::Handle<engine::Object> TimeFrameButton30Days;
    engine::Handle<engine::Text> TimeFrame30DaysText;
    engine::Handle<engine::Object> TimeFrameButtonAllTime;
    engine::Handle<engine::Text> TimeFrameAllTimeText;
    engine::Handle<engine::Object> BackButton;
};
} // namespace Menus
using Menus::TopTimesGUI;

} // namespace Marblo
