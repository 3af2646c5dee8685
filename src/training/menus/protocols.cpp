/*
 * Loads the ready-made protocols, shows the chosen one's texts and starts it. Loading gives one
 * list per sub-menu, in the order of the area names, so the outer index is the value of
 * `selectedOrthoEnum`. A button keeps its own copy of the protocol it is given, and starting works
 * from that copy.
 */
#include "training/menus/protocols.h"

#include "core/texts/text.h"
#include "engine/services/json.h"
#include "training/menus/launch.h"
#include "training/menus/protocol_picker.h"

namespace training {
namespace {

ProtocolTaskList readProtocol(const engine::Json& entry, const TaskCatalogue& catalogue) {
    // One name yields all three text keys: "A" gives "protocolA", "protocolAPurpose" and
    // "protocolAAdvice". Their order decides which text box each one fills.
    const std::string key = "protocol" + entry["name"].text();
    return {catalogue.named(entry["tasks"]), {key, key + "Purpose", key + "Advice"}, entry["level"].text()};
}

} // namespace

std::vector<std::vector<ProtocolTaskList>> loadProtocols(const TaskCatalogue& catalogue) {
    const auto file = engine::Json::load("tasks/protocols.json");
    std::vector<std::vector<ProtocolTaskList>> areas;
    for (const char* area : protocolAreaNames) {
        auto& protocols = areas.emplace_back();
        for (const engine::Json& entry : file[area].items())
            protocols.push_back(readProtocol(entry, catalogue));
        // Applies to each area name, "Other" included, so no sub-menu can be loaded without a
        // protocol.
        if (protocols.empty())
            file[area].fail("expected at least one protocol");
    }
    return areas;
}

void ProtocolStart::StartProtocolListInGO(const ProtocolTaskList& protocol) {
    // A button that was never given a protocol holds an empty one and ends here.
    if (!protocol.tasklList.empty())
        launch(core::MasterManager::GameType::protocol, protocol.tasklList);
}

void ProtocolBtn::setProtocol(const ProtocolTaskList& list) {
    protocol = list;
    // Stops at the shorter list: surplus keys are not shown, and surplus boxes keep their earlier
    // text.
    for (std::size_t i = 0; i < std::min(descriptionTextBoxes.size(), list.descriptionKeys.size()); ++i)
        descriptionTextBoxes[i]->text = core::text(list.descriptionKeys[i]);
    // Comes last, so listeners find the texts already updated. They receive a reference to the
    // button's own copy, which the next choice overwrites.
    protocolChosen.emit(protocol);
}

void ProtocolBtn::StartProtocol() const {
    SetTestTrainingTaskTitles::set("Basic", protocol.levelKey);
    ProtocolStart::StartProtocolListInGO(protocol);
}

} // namespace training
