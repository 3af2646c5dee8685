/*
 * Builds the parts of the stage that guide a task: the posture figure with its texts, the clock,
 * and the countdown before the start. Each part stores its component in the manager.
 * `addTaskPanel` has to run before `addClock`, because the card under the clock writes its texts
 * into the task manager that the former creates.
 */
#include "engine/physics/body_2d.h"
#include "scenes/training/posture_figure.h"
#include "scenes/training/sliding_panel.h"
#include "scenes/training/training_panels.h"

namespace scenes::trainingScreen {
namespace {

using engine::Object;
namespace theme = kit::theme;
namespace type = kit::type;

// Covers the lowest 136 of the arena, from y = 112 + 576 - 136 = 552. It returns the panel and not
// the text, so the caller holds what slides.
training::SlideAnimation& addSubtitle(Object& stage) {
    constexpr float height = 136;
    const kit::Place place{arenaPlace.x, arenaPlace.y + arenaPlace.height - height, arenaPlace.width, height};
    auto& panel = slidingPanel(stage, "Subtitle", place, {0, -32});
    Object& card = kit::box(panel.object(), theme::control, kit::inside(panel.object()), theme::cardRadius).object();
    kit::text(card, {}, type::label.sized(28).centred()).area().stretch({theme::gap, 12});
    return panel;
}

/// What the clock's card shows until the clock slides in.
void addComingUp(Object& parent, training::TrainingManager& manager) {
    // The ring's middle is at 28 + 76 = 104 and 72 + 76 = 148, the same as that of the number
    // inside it. Move both together.
    constexpr kit::Place ring{28, 72, 152, 152};
    Object& card = kit::card(parent, kit::inside(parent));
    kit::text(card, "TaskNumber", type::note.centred(), {12, 22, 184, 36});
    manager.taskManager->position = kit::text(card, {}, type::huge.sized(56).centred(), {44, 108, 120, 80});
    manager.taskManager->duration = kit::text(card, {}, type::body.centred(), {12, 212, 184, 40});

    auto& radial = kit::box(card, theme::accent, ring);
    radial.fill = engine::Image::Fill::Clockwise;
    radial.outline = 10;
    manager.circularTimer = radial.object().add<training::CircularTimer>();
    // The whole object is switched off here, timer included, unlike the drifting labels, where
    // only the text is disabled.
    radial.object().setActive(false);
}

// Without gravity the label stays where it is until something pushes it, and the drag then slows
// it down. Only the text is disabled, so the object and its body remain active.
Object& driftingLabel(Object& parent, kit::Words words, float size) {
    auto& label = kit::text(parent, std::move(words), type::huge.sized(size).centred(), kit::inside(parent));
    label.setEnabled(false);
    auto& body = label.object().add<engine::Body2D>();
    body.gravityScale = 0;
    body.drag = 2;
    return label.object();
}

} // namespace

void addTaskPanel(Object& stage, training::TrainingManager& manager) {
    Object& panel = slidingPanel(stage, "TaskPanel", taskPlace, {-60, 0}, training::tags::task).object();
    Object& card = kit::card(panel, kit::inside(panel));
    auto& tasks = panel.add<training::TaskManager>();
    tasks.manAnim = postureFigure(card, {4, 20, 372, 432});
    tasks.title = kit::text(card, {}, type::heading.sized(26).centred(), {16, 456, 348, 68});
    tasks.hint = kit::text(card, {}, type::note.centred(), {16, 522, 348, 34});
    // The subtitle hangs on the stage and not on this panel, so it slides on its own.
    tasks.taskText = addSubtitle(stage);
    manager.taskManager = tasks;
}

void addClock(Object& stage, training::TrainingManager& manager) {
    auto& panel = slidingPanel(stage, "Clock", clockPlace, {28, 0}, training::tags::timer);
    // The panel's parent is its slot, so this card has the clock's size but does not slide along
    // with it.
    Object& behind = givingWayTo(*panel.object().parent(), "ComingUp", panel);
    // Goes before the clock's panel among the slot's children, so that the clock lies over it.
    behind.setSiblingIndex(0);
    addComingUp(behind, manager);

    Object& card = kit::card(panel.object(), kit::inside(panel.object()));
    auto& timer = panel.object().add<training::Timer>();
    kit::text(card, "SecondsLeft", type::note.centred(), {12, 22, 184, 36});
    timer.text = kit::text(card, {}, type::huge.sized(112).centred(), {12, 66, 184, 140});
    timer.slider = kit::progressBar(card, {28, 228, 152, 12}, theme::highlight);
    manager.timer = timer;
}

void addGetReady(Object& stage, training::TrainingManager& manager) {
    // The holder is centred across the arena: 88 + 400 + 88 = 576. All four labels fill it, so
    // they share one spot.
    Object& labels = kit::holder(stage, "GetReadyLabels", {arenaPlace.x + 88, arenaPlace.y + 84, 400, 140});
    auto& countdown = labels.add<training::GetReady>();
    countdown.getReady = driftingLabel(labels, "GetReady", 72);
    countdown.three = driftingLabel(labels, kit::literal("3"), 112);
    countdown.two = driftingLabel(labels, kit::literal("2"), 112);
    countdown.one = driftingLabel(labels, kit::literal("1"), 112);
    countdown.force = 40;
    manager.getReady = countdown;
}

} // namespace scenes::trainingScreen
