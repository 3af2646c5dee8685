/*
 * Fills the training pane: a figure with a toggle for each body part on the left, the start card
 * and a grid of other trainings on the right. A toggle's change goes both to its own script, which
 * holds the selected mark, and to the picker that gathers the toggles. The picker also holds the
 * start button and two protocol cards, so the start card has to be built before the picker is
 * given its button.
 */
#include "scenes/menu/menu_tabs.h"
#include "training/menus/body_part_toggles.h"
#include "training/menus/launch.h"
#include "training/menus/protocol_picker.h"

namespace scenes {
namespace {

using engine::bind;
using engine::Object;
using engine::Vec2;
using training::MainMenuManager;
using training::NeuroOrtoMainMenuManager;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr kit::Place figurePlace{220, 72, 260, 496};
// The toggles are mirrored about this line: 220 + 260 / 2 = 350, the middle of the 700 wide card.
constexpr float figureMiddle = figurePlace.x + figurePlace.width / 2;
/// On the card, by body part. The figure is seen from behind, so its right is the user's right.
const std::array<Vec2, core::bodyPartCount> jointPlaces{
    {{388, 494}, {312, 494}, {383, 404}, {317, 404}, {378, 312}, {322, 312}, {350, 112}}};

/// The dot on a joint and the line from it to `edge`.
Object& jointMark(Object& card, Vec2 joint, float edge, bool selected) {
    constexpr float radius = 15;
    Object& mark = kit::holder(card, selected ? "SelectedJoint" : "Joint");
    const float thickness = selected ? 3 : 2;
    // The smaller x comes first, so the line can run either way from the joint. Half the thickness
    // is taken off y to centre it: an unselected line for a joint at 494 runs from 493 to 495.
    kit::box(mark, selected ? theme::accent : theme::line,
             {std::min(joint.x, edge), joint.y - thickness / 2, std::abs(joint.x - edge), thickness});
    const auto disc = [&](float size, engine::Color color) {
        kit::box(mark, color, {joint.x - size, joint.y - size, 2 * size, 2 * size}, size);
    };
    // Discs are laid from large to small: 23 for the glow, then 15, then a centre of 5 when
    // selected or 12 otherwise, which leaves a ring 3 wide.
    if (selected)
        disc(radius + 8, theme::accent.withAlpha(0.3f));
    disc(radius, selected ? theme::accent : theme::secondary);
    disc(selected ? 5 : radius - 3, theme::card);
    return mark;
}

// The part number indexes both the place and the name and is cast to the enum, so all three must
// keep one order.
engine::Toggle& bodyPartToggle(Object& card, std::size_t part) {
    constexpr float width = 184;
    const Vec2 joint = jointPlaces[part];
    // A joint on the middle line, such as {350, 112}, is not left of it, so its toggle goes right.
    const bool onLeft = joint.x < figureMiddle;
    const float left = onLeft ? theme::margin : 2 * figureMiddle - theme::margin - width;
    const float edge = onLeft ? left + width : left;
    jointMark(card, joint, edge, false);
    Object& selectedMark = jointMark(card, joint, edge, true);
    selectedMark.setActive(false);

    auto& toggle =
        kit::choice(card, training::bodyPartNames[part], {left, joint.y - theme::touch / 2, width, theme::touch});
    toggle.object().tag = "bodyPartToggle";
    auto& script = toggle.object().add<training::PartToggleScript>();
    script.bodyPart = static_cast<core::bodyPartsEnum>(part);
    script.label = selectedMark;
    toggle.changed.add(bind(script, &training::PartToggleScript::onClick));
    return toggle;
}

NeuroOrtoMainMenuManager& bodyPicker(Object& card) {
    kit::text(card, "ChooseBodyParts", type::heading, {theme::margin, 20, 636, 44});
    kit::picture(card, "menu/body", figurePlace);
    auto& toggles = card.add<training::MainMenuManToggleset>();
    auto& picker = card.add<NeuroOrtoMainMenuManager>();
    for (std::size_t part = 0; part < core::bodyPartCount; ++part) {
        engine::Toggle& toggle = bodyPartToggle(card, part);
        toggle.changed.add(bind(picker, &NeuroOrtoMainMenuManager::refreshBtn));
        toggles.bodyPartsToggles[part] = toggle;
        // The brain toggle stands alone and the others share a list, so the picker can tell the
        // two kinds apart.
        if (part == core::indexOf(core::bodyPartsEnum::Brain))
            picker.neurologyToggle = toggle;
        else
            picker.nonNeurologyToggle.emplace_back(toggle);
    }
    return picker;
}

void startCard(Object& card, MainMenuManager& menu) {
    kit::text(card, "BalanceTraining", type::heading, {theme::margin, 20, 428, 44});
    // Room for three lines: all six joints by name take three in most languages.
    menu.bodyPartsText = kit::text(card, "AllBodyParts", type::note.top(), {theme::margin, 64, 428, 84});
    menu.delayForTraining = 0.35f;
    menu.StartTraining =
        kit::primaryButton(card, "StartTraining", bind(menu, &MainMenuManager::goToDifficultySelection, false),
                           {theme::margin, 152, 428, 68});
    menu.StartTraining->clicked.add([] { MainMenuManager::setAutomaticMode(false); });
    menu.StartTraining->clicked.add(training::SetTestTrainingTaskTitles::clear);
}

// Two equal cards lie in one cell, the second hidden at first. Its note is found by the name
// "ProtocolsNote", the same word as the text key, so a new key has to go into the lookup too.
void protocolCards(Object& cell, NeuroOrtoMainMenuManager& picker) {
    const auto card = [&]() -> Object& {
        Object& made = kit::menuCard(cell, {"clipboard", theme::series, "Protocols", "ProtocolsNote"},
                                     MainMenuManager::startNeuroOrtho)
                           .object();
        made.require<engine::Area>().stretch();
        return made;
    };
    picker.generalBtn = card();
    picker.nextBtn = card();
    picker.nextText = picker.nextBtn->findChild("ProtocolsNote")->require<engine::Text>();
    picker.nextText->color = theme::accent;
    picker.nextBtn->setActive(false);
}

} // namespace

void buildTrainingTab(Object& pane, MainMenuManager& menu) {
    NeuroOrtoMainMenuManager& picker = bodyPicker(kit::card(pane, {0, 0, 700, 576}));
    startCard(kit::card(pane, {724, 0, 492, 240}), menu);
    picker.trainingBtn = menu.StartTraining;

    // Only the height is fixed; the columns give the width. Four cells make two rows, and 2 * 144
    // plus a gap of 24 fills the 312.
    constexpr kit::Place cell{.height = 144};
    Object& cards = kit::grid(pane, 2, {724, 264, 492, 312});
    protocolCards(kit::holder(cards, "ProtocolCards", cell), picker);
    kit::menuCard(cards, {"blocks", theme::highlight, "BuildYourOwn", "BuildYourOwnNote"},
                  MainMenuManager::startBYOtraining, cell);
    kit::menuCard(cards, {"dumbbell", theme::danger, "GymWorkout", "GymWorkoutNote"},
                  kit::open(core::ScenesStrings::GymStart), cell);
    kit::menuCard(cards, {"target", theme::accent, "Practice", "PracticeNote"}, MainMenuManager::startPractice, cell);
}

} // namespace scenes
