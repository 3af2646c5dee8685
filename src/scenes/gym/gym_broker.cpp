/*
 * Builds the screen between a workout's steps and registers the four workout screens. The static
 * session list and upcoming index of GymSessionsManager decide what it shows: a strip of steps on
 * top, and below it a card for the next step, or a closing message once the index is past the end.
 * The builder only lays things out and hands texts, timers and the ring to the components. A
 * session chosen later reaches the picture and the ring through sessionChosen.
 */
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
constexpr float stepWidth = 300; ///< Room for the longest step name at the label size.
constexpr kit::Place cardPlace{0, 96, 1216, 480};
constexpr kit::Place stepPicturePlace{48, 70, 360, 340};
// The text and the ring share a middle: 456 + 712 / 2 and 692 + 240 / 2 both give 812. Move one
// and the other must follow.
constexpr kit::Place nextTextPlace{456, 32, 712, 136};
constexpr kit::Place ringPlace{692, 184, 240, 240};
constexpr float ringWidth = 20;

// Any game but balance and minigolf counts as training, here as in stepPicture and stepColor, so a
// new kind of step needs a branch in all three.
const char* stepKey(MenuGame game) {
    return game == MenuGame::balance    ? "GymStepBalance"
           : game == MenuGame::minigolf ? "GymStepGolf"
                                        : "GymStepTraining";
}

const char* stepPicture(MenuGame game) {
    return game == MenuGame::balance    ? "gym/step_balance"
           : game == MenuGame::minigolf ? "gym/step_golf"
                                        : "gym/step_training";
}

/// The game of the session that the broker starts next, if any remains.
MenuGame upcomingGame() {
    const auto& sessions = training::GymSessionsManager::gymSessionList;
    const auto next = static_cast<std::size_t>(training::GymSessionsManager::upcomingSessionIndex);
    // The list is tested before it is read. A negative index becomes a huge one in the cast, so it
    // fails the size test too and gives training.
    return sessions && next < sessions->size() ? (*sessions)[next].gymGame : MenuGame::training;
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
    // Three steps take 900 plus two gaps, and the room left in the body is split evenly between
    // both sides. The early return keeps count - 1 from going negative.
    const float width = count * stepWidth + (count - 1) * theme::smallGap;
    Object& row = kit::row(body, {(kit::bodyPlace.width - width) / 2, 0, width, 72}, theme::smallGap);
    const int next = training::GymSessionsManager::upcomingSessionIndex;
    for (int index = 0; index < std::ssize(*sessions); ++index) {
        const MenuGame game = (*sessions)[static_cast<std::size_t>(index)].gymGame;
        // With an index of 1, step 0 is played, step 1 is current and step 2 is neither. With the
        // index past the end, all are played and none is marked.
        const bool current = index == next, played = index < next;
        Object& step =
            kit::box(row, current ? theme::control : theme::card, {.width = stepWidth}, theme::controlRadius).object();
        step.name = current ? "NextStep" : "Step";
        if (current) {
            // The row sizes the step only later, so the outline stretches over it instead of copying its size.
            auto& outline = kit::box(step, stepColor(game), {}, theme::controlRadius);
            outline.outline = 3;
            outline.object().require<engine::Area>().stretch();
        }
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

    Object& card = kit::card(page.body, cardPlace);
    auto& broker = card.add<training::GymModeBroker>();
    auto& countdown = card.add<training::GymGetReadyTimer>();
    broker.timer = countdown;
    if (training::GymSessionsManager::isIndexOutOfBound()) {
        // Every session has been played: the workout's own end comes next.
        page.title.text = core::text("GymBrokerAlmostDone");
        broker.bottomText = kit::text(card, "GymBrokerWaiting", type::title.centred(), {48, 40, 1120, 104});
        kit::picture(card, "gym/workout", {328, 150, 560, 300});
    } else {
        // The next step's picture on the left; what it is and the seconds until it starts on the right, the
        // seconds inside a ring that closes as they run out.
        engine::Handle<engine::Image> step = kit::picture(card, stepPicture(upcomingGame()), stepPicturePlace);
        // kit::picture names the object after its first picture, which would mislead after a swap,
        // so it gets a fixed name.
        step->object().name = "NextStepPicture";
        broker.bottomText = kit::text(card, "GymBrokerWaiting", type::title.centred(), nextTextPlace);
        countdown.slider = kit::progressRing(card, ringPlace, ringWidth, stepColor(upcomingGame()));
        // The ring's handle is copied here, so the slider must be set before this line. Each call
        // tests both handles and skips an empty one.
        broker.sessionChosen.add([step, ring = countdown.slider](const training::GymSession& session) {
            if (step)
                step->picture = stepPicture(session.gymGame);
            if (ring)
                ring->color = stepColor(session.gymGame);
        });
        countdown.slider->fillAmount = 0;
        countdown.countText = kit::text(card, kit::literal(""), type::huge.sized(120).centred(), ringPlace);
    }
    // Both branches get this timer, on an object of its own outside the card.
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
