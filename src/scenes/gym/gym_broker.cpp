#include "core/navigation/master_manager.h"
#include "core/texts/text.h"
#include "scenes/gym/gym_scenes.h"
#include "training/gym/gym_mode_broker.h"
#include "training/gym/gym_sessions_manager.h"

namespace scenes {
namespace {

using engine::Object;
using training::MenuGame;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr kit::Place clockPlace{1016, 24, 232, theme::touch};
constexpr float stepWidth = 240;

const char* stepKey(MenuGame game) {
    return game == MenuGame::balance    ? "GymStepBalance"
           : game == MenuGame::minigolf ? "GymStepGolf"
                                        : "GymStepTraining";
}

engine::Color stepColor(MenuGame game) {
    return game == MenuGame::balance ? theme::series : game == MenuGame::minigolf ? theme::highlight : theme::accent;
}

/// The workout's sessions in order: those played ticked, the next one marked.
void sessionSteps(Object& body) {
    const auto& sessions = training::GymSessionsManager::gymSessionList;
    if (!sessions || sessions->empty())
        return;
    const auto count = static_cast<float>(sessions->size());
    const float width = count * stepWidth + (count - 1) * theme::smallGap;
    Object& row = kit::row(body, {(kit::bodyPlace.width - width) / 2, 0, width, 72}, theme::smallGap);
    const int next = training::GymSessionsManager::upcomingSessionIndex;
    for (int index = 0; index < std::ssize(*sessions); ++index) {
        const MenuGame game = (*sessions)[static_cast<std::size_t>(index)].gymGame;
        const bool current = index == next, played = index < next;
        Object& step =
            kit::box(row, current ? theme::control : theme::card, {.width = stepWidth}, theme::controlRadius).object();
        step.name = current ? "NextStep" : "Step";
        if (current)
            kit::box(step, stepColor(game), kit::inside(step), theme::controlRadius).outline = 3;
        kit::box(step, played ? theme::line : stepColor(game), {16, 20, 32, 32}, 16);
        if (played)
            kit::picture(step, "icons/check", {20, 24, 24, 24}, theme::text);
        kit::text(step, stepKey(game), type::label.in(played ? theme::secondary : theme::text),
                  {60, 0, stepWidth - 72, 72});
    }
}

} // namespace

void buildGymModeBroker(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "GymBrokerTitle", core::MasterManager::quitToMainMenu);
    carryGymWatcher(page.screen, clockPlace);
    sessionSteps(page.body);

    Object& card = kit::card(page.body, {208, 104, 800, 472});
    auto& broker = card.add<training::GymModeBroker>();
    broker.bottomText = kit::text(card, "GymBrokerWaiting", type::title.centred(), {theme::margin, 32, 736, 104});
    auto& countdown = card.add<training::GymGetReadyTimer>();
    broker.timer = countdown;
    if (training::GymSessionsManager::isIndexOutOfBound()) {
        // Every session has been played: the workout's own end comes next.
        page.title.text = core::text("GymBrokerAlmostDone");
        kit::picture(card, "gym/workout", {120, 150, 560, 300});
    } else {
        countdown.countText =
            kit::text(card, kit::literal(""), type::huge.sized(160).centred(), {theme::margin, 144, 736, 200});
        countdown.slider = kit::progressBar(card, {96, 384, 608, 16});
        countdown.slider->fillAmount = 0;
    }
    broker.middleTimerInterrupt = scene.create("SessionTimer").add<training::GymSessionTimerInterrupt>();
}

void addGymScenes(engine::Scenes& catalogue) {
    using core::ScenesStrings;
    catalogue.add(ScenesStrings::GymMenu, buildGymMenu);
    catalogue.add(ScenesStrings::GymStart, buildGymStart);
    catalogue.add(ScenesStrings::GymModeBroker, buildGymModeBroker);
    catalogue.add(ScenesStrings::GymScoreScreen, buildGymScoreScreen);
}

} // namespace scenes
