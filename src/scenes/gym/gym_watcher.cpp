/*
 * Adds to a screen the component that watches the workout's timers, and a small clock card as its
 * visible part.
 */
#include "scenes/gym/gym_scenes.h"
#include "training/gym/gym_menu_manager.h"

namespace scenes {

namespace theme = kit::theme;
namespace type = kit::type;

training::GymSessionTimerCheck& carryGymWatcher(engine::Object& screen, kit::Place clock,
                                                training::GymScoreControler* provider) {
    auto& watcher = screen.add<training::GymSessionTimerCheck>();
    watcher.scoreControler = provider;

    engine::Object& card = kit::card(screen, clock);
    card.name = "GymClock";
    // Sits on the card, apart from the watcher, which is on the screen itself.
    card.add<training::DestroyIfNotOnAutoTrainer>();
    kit::picture(card, "icons/dumbbell", {16, (clock.height - 32) / 2, 32, 32}, theme::danger);
    auto& time = card.add<training::GymGamesTimer>();
    // Starts right of the icon and keeps 16 free at the right edge: a 232 wide clock leaves 160.
    time.text =
        kit::text(card, kit::literal("00:00"), type::figure.sized(30).right(), {56, 0, clock.width - 72, clock.height});
    return watcher;
}

} // namespace scenes
