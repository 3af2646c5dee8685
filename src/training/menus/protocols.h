#pragma once

#include "engine/ui/text.h"
#include "training/tasks/task_catalogue.h"

namespace training {

/// A ready-made programme.
struct ProtocolTaskList {
    TaskList tasklList;
    std::vector<std::string> descriptionKeys; ///< Its name, its purpose, and advice on using it.
    std::string levelKey;
};

/// Those of data/tasks/protocols.json, by sub-menu. Throws `engine::JsonError`.
std::vector<std::vector<ProtocolTaskList>> loadProtocols(const TaskCatalogue& catalogue);

/// Starts the protocols of a screen.
class ProtocolStart : public engine::Component {
public:
    /// Does nothing with an empty one.
    static void StartProtocolListInGO(const ProtocolTaskList& protocol);
};

/// Describes the chosen protocol, and starts it.
class ProtocolBtn : public engine::Component {
public:
    engine::Handle<ProtocolStart> protocolStartManager; ///< Optional: the starting is the same for every screen.
    ProtocolTaskList protocol;
    std::vector<engine::Handle<engine::Text>> descriptionTextBoxes;
    engine::Signal<const ProtocolTaskList&> protocolChosen;

    void setProtocol(const ProtocolTaskList& list);
    void StartProtocol() const;
};

} // namespace training
