#pragma once

#include "ballmaze/shell/state_manager.h"

#include <map>
#include <string>

namespace Marblo {

namespace States {
/// Acts on a message sent to the player: a bonus map to keep, or a text to read.
class MessageReceived : public BaseState {
public:
    static constexpr const char* kBonusMapFormat = "You received the bonus map:\n{}\n Play it from the main menu!";
    static constexpr const char* kNoProfileFormat = "You were sent the bonus map:\n{}\nSign in to keep it.";

    std::map<std::string, std::string> messageValues;

    MessageReceived() = default;
    explicit MessageReceived(std::map<std::string, std::string> values) : messageValues(std::move(values)) {}

    void Initialize() override;

private:
    std::string value(const std::string& key) const;
    void keepBonusMap();
};
} // namespace States
using States::MessageReceived;

} // namespace Marblo
