/*
 * Keeps the stack of game states and spawns, fits and hides their menus. The constructor puts a
 * plain BaseState at the bottom, so there is a current state from the start. Operations that call
 * into a state hold a Call, whose depth count decides when retired states may be destroyed.
 */
#include "ballmaze/shell/state_manager.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/gui_button.h"
#include "ballmaze/shell/template_list.h"
#include "ballmaze/shell/world_links.h"
#include "engine/graphics/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/area.h"

#include <stdexcept>

namespace Marblo {

/// Marks a call into the stack, so that states retired during it outlive it.
class StateManager::Call {
public:
    explicit Call(StateManager& manager) : manager_(manager) { ++manager_.depth_; }
    ~Call() {
        // A click whose handler pops its own state raises the depth to 2 and back to 1; the state
        // is freed only when HandleUIEvent itself brings it to 0.
        if (--manager_.depth_ == 0)
            manager_.retired_.clear();
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

private:
    StateManager& manager_;
};

StateManager::StateManager() {
    stateStack.push_back(std::make_unique<BaseState>());
}

StateManager::~StateManager() = default;

std::unique_ptr<BaseState> StateManager::takeTop() {
    std::unique_ptr<BaseState> top = std::move(stateStack.back());
    stateStack.pop_back();
    return top;
}

void StateManager::PushState(std::unique_ptr<BaseState> newState) {
    const Call call(*this);
    // Must precede Initialize, which may already use manager to push another state, as Startup
    // does.
    newState->manager = this;
    CurrentState().Suspend();
    stateStack.push_back(std::move(newState));
    CurrentState().Initialize();
}

void StateManager::PopState() {
    const Call call(*this);
    if (stateStack.size() < 2)
        throw std::logic_error("PopState needs a state above the bottom of the stack");
    // The result is taken while the state is still on top. Resume runs after it has left, so the
    // state below may push or swap in turn.
    const ExitResult result = CurrentState().Cleanup();
    retired_.push_back(takeTop());
    CurrentState().Resume(result);
}

void StateManager::SwapState(std::unique_ptr<BaseState> newState) {
    const Call call(*this);
    newState->manager = this;
    // The state below is not resumed, and the result of Cleanup is dropped.
    CurrentState().Cleanup();
    retired_.push_back(takeTop());
    stateStack.push_back(std::move(newState));
    CurrentState().Initialize();
}

void StateManager::ClearStack(std::unique_ptr<BaseState> newState) {
    const Call call(*this);
    // Each pop resumes the state it uncovers, and the size is tested afresh because a Resume may
    // change the stack. If none does, depth 4 takes three pops, and the swap then replaces the
    // bottom state itself, leaving depth 1.
    while (stateStack.size() > 1)
        PopState();
    SwapState(std::move(newState));
}

void StateManager::Update() {
    const Call call(*this);
    CurrentState().Update();
}

void StateManager::PhysicsUpdate() {
    const Call call(*this);
    CurrentState().PhysicsUpdate();
}

void StateManager::DrawGui() {
    const Call call(*this);
    CurrentState().DrawGui();
}

void StateManager::HandleUIEvent(engine::Object& source, const std::any& data) {
    const Call call(*this);
    CurrentState().HandleUIEvent(source, data);
}

void BaseState::ResizeUI(engine::Object& menu) {
    const auto* area = menu.get<engine::Area>();
    if (!area)
        return;
    const engine::Vec2 size = area->size();
    float scale = 1;
    if (size.x > engine::screenSize.x)
        scale = engine::screenSize.x / size.x;
    // The smaller ratio wins: a 2000 by 800 menu on a 1000 by 500 screen gets min(0.625, 0.5) =
    // 0.5. Starting from 1 keeps a small menu from being enlarged.
    if (size.y > engine::screenSize.y)
        scale = std::min(engine::screenSize.y / size.y, scale);
    menu.setLocalScale(menu.localScale() * scale);
}

engine::Object& BaseState::spawnMenu(const std::string& templateName) {
    const engine::Template& recipe = CommonData::templates->menuTemplate(templateName);
    engine::Object& camera = WorldLinks::objectOf(CommonData::mainCamera);
    engine::Object& menu = engine::spawn(recipe, camera, {0, 0, kUIDepth});
    gui = menu;
    ResizeUI(menu);
    return menu;
}

void BaseState::ShowUI() {
    if (gui)
        gui->setActive(true);
}

void BaseState::HideUI() {
    if (gui)
        gui->setActive(false);
    // Empties the list shared by all buttons, even when this state has no menu.
    GUIButton::allActiveButtons.clear();
}

void BaseState::DestroyUI() {
    if (gui)
        gui->destroy();
    gui = {};
}

} // namespace Marblo
