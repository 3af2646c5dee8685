#pragma once

#include "engine/scene/object.h"

#include <any>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace Marblo {

class StateManager;

/// What a state that left the stack hands to the state below it. States are told apart by their type.
struct StateExitValue {
    std::type_index sourceState = typeid(void);
    std::any data;

    template <class State>
    bool from() const {
        return sourceState == std::type_index(typeid(State));
    }
};

using ExitResult = std::optional<StateExitValue>;

/// One screen of the game. Only the state on top of the stack gets frames, physics steps, GUI passes and clicks.
class BaseState {
public:
    static constexpr float kUIDepth = 6.0f;    ///< Units in front of the camera where menus hang.
    static constexpr float kVRUIDepth = 10.0f; ///< Kept for a head-mounted display; the phone depth is what applies.

    virtual ~BaseState() = default;

    StateManager* manager = nullptr;
    engine::Handle<engine::Object> gui;

    virtual void Initialize() {}
    virtual ExitResult Cleanup() { return std::nullopt; }
    virtual void Suspend() {}
    virtual void Resume(const ExitResult& /*results*/) {}
    virtual void Update() {}
    virtual void PhysicsUpdate() {}
    virtual void DrawGui() {}
    virtual void HandleUIEvent(engine::Object& /*source*/, const std::any& /*data*/) {}
    /// Shrinks a freshly spawned menu uniformly when it is larger than the screen.
    virtual void ResizeUI(engine::Object& menu);

    /// Spawns the named menu template in front of the camera and returns its holder component.
    template <class Holder>
    Holder& SpawnUI(const std::string& templateName) {
        return spawnMenu(templateName).require<Holder>();
    }
    void ShowUI();
    void HideUI();
    void DestroyUI();

protected:
    static bool is(const engine::Object& source, const engine::Handle<engine::Object>& button) {
        return button && button.get() == &source;
    }

private:
    engine::Object& spawnMenu(const std::string& templateName);
};

/// Marks the states during which the game runs, play and its finish screen: the ball exists only under them. The
/// driver asks for it without knowing the play states, which lie above the shell.
class RunningGameState {
public:
    virtual ~RunningGameState() = default;
};

/// A last-in-first-out stack of states. A state that leaves the stack is kept alive until the outermost call into the
/// stack has returned, so a state may pop, swap or clear itself from inside its own operations.
class StateManager {
public:
    StateManager();
    ~StateManager();
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;

    void PushState(std::unique_ptr<BaseState> newState);
    void PopState();
    void SwapState(std::unique_ptr<BaseState> newState);
    void ClearStack(std::unique_ptr<BaseState> newState);
    BaseState& CurrentState() const { return *stateStack.back(); }
    std::size_t Depth() const { return stateStack.size(); }

    void Update();
    void PhysicsUpdate();
    void DrawGui();
    void HandleUIEvent(engine::Object& source, const std::any& data = {});

private:
    class Call;
    std::unique_ptr<BaseState> takeTop();

    std::vector<std::unique_ptr<BaseState>> stateStack;
    std::vector<std::unique_ptr<BaseState>> retired_;
    int depth_ = 0;
};

} // namespace Marblo
