/*
 * Puts the whole training screen together around one manager. The manager comes first, since the
 * panels store their components in it and bind their buttons to it. What belongs to the workout
 * sits in a holder that fades away as the results slide in, while the back button and the gym's
 * watcher hang on the screen itself and so stay clear of that fade.
 */
#include "scenes/training/training_game.h"

#include "scenes/cloud/workout_time.h"
#include "scenes/gym/gym_scenes.h"
#include "scenes/kit/pause.h"
#include "scenes/training/arena.h"
#include "scenes/training/sliding_panel.h"
#include "scenes/training/training_panels.h"

namespace scenes {
namespace {

using engine::Object;
using training::TrainingManager;
namespace theme = kit::theme;
namespace type = kit::type;

TrainingManager& addManager(engine::Scene& scene) {
    Object& object = scene.create("TrainingManager");
    object.tag = training::tags::flow;
    object.add<engine::AudioSource>();
    // Loaded once for both the library and the templates, so the two agree.
    const auto catalogue = training::TaskCatalogue::load();

    auto& manager = object.add<TrainingManager>();
    manager.tasksLibrary = object.add<training::TasksLibrary>(catalogue);
    manager.soundsLibrary = object.add<training::SoundsLibrary>();
    // Bound by position, so the order of the members in `templates` matters.
    const auto& [easy, medium, hard] = catalogue.templates;
    manager.EasyTemplate = easy;
    manager.MedTemplate = medium;
    manager.HardTemplate = hard;
    manager.beep1 = "ui/tick";
    manager.beep2 = "ui/go";
    manager.wellDoneAudio = "training/task_done";
    return manager;
}

// The bar takes 480, then come a gap of 8 and 88 for the time, which adds up to the arena's width
// of 576. Digits of equal width keep the time from jittering.
void addProgress(Object& stage, TrainingManager& manager) {
    Object& strip = kit::holder(stage, "Progress", {trainingScreen::arenaPlace.x, 24, 576, theme::touch});
    auto& progress = strip.add<training::TotalProgressScaler>();
    progress.slider = kit::progressBar(strip, {0, 26, 480, 12});
    progress.timeText =
        kit::text(strip, {}, {{.size = 24, .align = engine::Align::End, .tabularDigits = true}, theme::secondary},
                  {488, 0, 88, theme::touch});
    strip.setActive(false);
    manager.ProgressTimer = progress;
}

void addHeader(Object& stage, TrainingManager& manager) {
    manager.titleText = kit::text(stage, {}, type::heading, {116, 24, 304, theme::touch});
    addProgress(stage, manager);
    manager.SkipBtn =
        kit::button(stage, "Skip", bind(manager, &TrainingManager::skipTest), {1040, 24, 128, theme::touch}).object();

    const kit::Pause pause = kit::pauseButton(stage, bind(manager, &TrainingManager::backToMenu));
    pause.button.area().place({1184, 24, theme::touch, theme::touch});
    // These are added beside the handlers that the kit attaches. False goes with pausing and true
    // with resuming. The name looked up below must be the one that the pause dialog gives its
    // button.
    pause.button.clicked.add(bind(manager, &TrainingManager::playPause, false));
    pause.dialog.actions.findChild("PauseResume")
        ->require<engine::Button>()
        .clicked.add(bind(manager, &TrainingManager::playPause, true));
}

// Only the dial slides; the exit counter and the alarm plate stay put on the stage. This also
// supplies the two things that the boundary still lacks after `arena`: its counter text and,
// through `alarmButton`, its audio source.
Arena addArena(Object& stage, TrainingManager& manager) {
    manager.BalanceCircle = slidingPanel(stage, "BalanceCircle", trainingScreen::arenaPlace, {0, 32});
    const Arena field = arena(manager.BalanceCircle->object());
    Object& exits = kit::card(stage, trainingScreen::exitsPlace);
    kit::text(exits, "CircleExits", type::note.centred(), {12, 22, 184, 36});
    field.boundary.outOfBoundryCounterText =
        kit::text(exits, kit::literal("0"), type::huge.sized(72).centred(), {12, 64, 184, 96});
    manager.alarmButton = alarmButton(stage, field.boundary, trainingScreen::alarmPlace);
    return field;
}

} // namespace

void buildTrainingGame(engine::Scene& scene) {
    recordWorkoutTime(scene, "training");
    kit::camera2D(scene);
    Object& screen = kit::canvas(scene);
    TrainingManager& manager = addManager(scene);

    Object& panel =
        slidingPanel(screen, "Stage", trainingScreen::wholeScreen, {0, -16}, training::tags::training).object();
    // The results are built here, after the stage's panel, so they follow it among the screen's
    // children. Two fades are nested: the outer one follows the stage's own slide, the inner one
    // the results.
    Object& stage = givingWayTo(panel, "Play", trainingScreen::addResults(screen, manager));
    const Arena field = addArena(stage, manager);
    trainingScreen::addTaskPanel(stage, manager);
    trainingScreen::addClock(stage, manager);
    trainingScreen::addGetReady(stage, manager);
    trainingScreen::addWellDone(stage, manager);
    addHeader(stage, manager);
    // Has to wait for `addClock`, which sets the manager's timer.
    field.controller.timer = manager.timer;
    kit::backButton(screen, bind(manager, &TrainingManager::backToMenu));
    // The results of a session reach the gym through the training screen's own end, so the watcher scores nothing.
    carryGymWatcher(screen, trainingScreen::gymClockPlace);
}

} // namespace scenes
