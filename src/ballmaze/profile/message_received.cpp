/*
 * Acts on a message of key and value texts according to its "type" entry. Initialize sends a bonus
 * map to keepBonusMap, turns a text into a dialog, and logs other types. Each path ends by
 * swapping this state for a BasicDialog or popping it.
 */
#include "ballmaze/profile/message_received.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "engine/services/log.h"

#include <fmt/format.h>

namespace Marblo {

std::string MessageReceived::value(const std::string& key) const {
    // An absent key reads the same as an empty value, so a message without a type ends up in the
    // unknown branch.
    const auto found = messageValues.find(key);
    return found == messageValues.end() ? std::string() : found->second;
}

void MessageReceived::Initialize() {
    const std::string type = value("type");
    if (type == "bonus_map")
        keepBonusMap();
    else if (type == "text_message")
        manager->SwapState(std::make_unique<BasicDialog>(value("text")));
    else {
        engine::log::error("Received an unknown message key type: " + type);
        manager->PopState();
    }
}

void MessageReceived::keepBonusMap() {
    const std::string name = value("map_name"), id = value("map_id");
    // Only the id is required; a map without a name is kept under an empty one.
    if (id.empty()) {
        engine::log::error("Received a bonus map without a map id: " + name);
        manager->PopState();
        return;
    }
    if (!CommonData::currentUser) {
        // Without a profile there is no list to keep it in; saying it can be played would be untrue.
        engine::log::error("Received the bonus map " + id + " with no profile loaded");
        manager->SwapState(std::make_unique<BasicDialog>(fmt::format(fmt::runtime(kNoProfileFormat), name)));
        return;
    }
    CommonData::currentUser->data.AddBonusMap(name, id);
    // Pushed after the map is added, so that the pushed data includes it.
    CommonData::currentUser->PushData();
    manager->SwapState(std::make_unique<BasicDialog>(fmt::format(fmt::runtime(kBonusMapFormat), name)));
}

} // namespace Marblo
