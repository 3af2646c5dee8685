/*
 * Checks how the body parts chosen app-wide steer the protocol menus. The picker turns
 * `MasterManager::selectedBodyParts` into an area, a text key and the state of its toggles and
 * buttons; the protocol screen then opens the sub-menu of that area. Area and key are static
 * members of the picker, which is how the choice gets from one screen to the other.
 */
#include "core/navigation/master_manager.h"
#include "core/texts/text.h"
#include "engine/ui/control.h"
#include "support/engine_test.h"
#include "training/menus/protocol_picker.h"

namespace {

using core::MasterManager;
using training::NeuroOrtoMainMenuManager;
using Area = NeuroOrtoMainMenuManager::selectedOrthoEnum;
using Part = core::bodyPartsEnum;

/// The picker with its toggles and buttons, over the app-wide selection.
class ProtocolPicker : public testing_support::EngineTest {
protected:
    ProtocolPicker() {
        engine::Object& menu = create("Menu");
        picker = &menu.add<NeuroOrtoMainMenuManager>();
        picker->nextBtn = create("Next");
        picker->generalBtn = create("General");
        picker->nextText = create("NextText").add<engine::Text>();
        picker->trainingBtn = create("Training").add<engine::Button>();
        picker->neurologyToggle = create("Brain").add<engine::Toggle>();
        // One toggle for each part that comes before `Brain` in the enumeration; this relies on
        // the joints standing first there.
        for (std::size_t joint = 0; joint < core::indexOf(Part::Brain); ++joint)
            picker->nonNeurologyToggle.emplace_back(create("Joint").add<engine::Toggle>());
        // The references above are set before the first frames, in which the picker may already
        // use them.
        runFrames();
    }

    void pick(std::initializer_list<Part> parts) {
        // The selection is shared and outlives a case, so it is emptied first; otherwise the parts
        // of the previous case would add up with the new ones.
        MasterManager::selectedBodyParts.fill(false);
        for (Part part : parts)
            MasterManager::selectedBodyParts[core::indexOf(part)] = true;
        // Called directly, so the checks can follow without a frame in between.
        picker->refreshBtn();
    }

    // The first joint's toggle stands for them all.
    bool jointsOpen() const { return picker->nonNeurologyToggle.front()->interactable; }

    NeuroOrtoMainMenuManager* picker = nullptr;
};

TEST_F(ProtocolPicker, NamesTheAreaAndKeepsTheBrainApartFromTheJoints) {
    struct Case {
        std::initializer_list<Part> parts;
        Area area = Area::Other;
        const char* key = "";
        bool brainOpen = false, jointsOpen = false;
    };
    // One side alone names that side, and both sides of one joint name the pair. Parts of
    // different joints fall under `Other`, even when one of the joints is complete, as with both
    // ankles and the left hip.
    const Case cases[]{
        {{Part::Knee_Left}, Area::Knee_Left, "LowFunctioning", false, true},
        {{Part::Knee_Right, Part::Knee_Left}, Area::Knee_Both, "LowFunctioning", false, true},
        {{Part::Knee_Left, Part::Hip_Right}, Area::Other, "LowFunctioning", false, true},
        {{Part::Ankle_Right, Part::Ankle_Left, Part::Hip_Left}, Area::Other, "LowFunctioning", false, true},
        {{Part::Brain}, Area::Brain, "Neurology", true, false},
        // A quick training chooses everything: the joints can be taken off, the brain only once it stands alone.
        {{Part::Ankle_Right, Part::Ankle_Left, Part::Knee_Right, Part::Knee_Left, Part::Hip_Right, Part::Hip_Left,
          Part::Brain},
         Area::Other,
         "LowFunctioning",
         false,
         true},
    };
    for (const Case& each : cases) {
        pick(each.parts);
        // Several cases share a key, so the area's number is added to tell them apart in a
        // failure.
        SCOPED_TRACE(each.key + std::to_string(static_cast<int>(each.area)));
        EXPECT_EQ(NeuroOrtoMainMenuManager::selectedBodyPart, each.area);
        EXPECT_EQ(NeuroOrtoMainMenuManager::chosenKey, each.key);
        EXPECT_EQ(picker->nextText->text, core::text(each.key));
        EXPECT_EQ(picker->neurologyToggle->interactable, each.brainOpen);
        EXPECT_EQ(jointsOpen(), each.jointsOpen);
        // The training button goes with the joints: the brain alone closes it.
        EXPECT_EQ(picker->trainingBtn->interactable, each.jointsOpen);
        EXPECT_TRUE(picker->nextBtn->activeSelf());
        EXPECT_FALSE(picker->generalBtn->activeSelf());
    }

    // With nothing chosen neither side shuts out the other, so both kinds of toggle are open, and
    // the general button takes the place of the next button.
    pick({});
    EXPECT_TRUE(picker->neurologyToggle->interactable);
    EXPECT_TRUE(jointsOpen());
    EXPECT_FALSE(picker->nextBtn->activeSelf());
    EXPECT_TRUE(picker->generalBtn->activeSelf());
}

TEST_F(ProtocolPicker, TheProtocolScreenOpensTheSubMenuOfThePickedArea) {
    auto& screen = create("Protocols").add<training::NeuroOrtoProtocolSceneMenu>();
    // The menus are added in the order of `protocolAreaNames`, so that a menu's index equals the
    // numeric value of its area.
    for (std::size_t area = 0; area < training::protocolAreaNames.size(); ++area)
        screen.bodyPartsMenus.emplace_back(create(training::protocolAreaNames[area]));
    screen.title = create("Title").add<engine::Text>();
    // The choice is made before the frames run, as the screen opens its menu from it during them.
    pick({Part::Hip_Right, Part::Hip_Left});
    runFrames();

    // Goes through all the menus, so one left open beside the right one fails too.
    for (std::size_t area = 0; area < screen.bodyPartsMenus.size(); ++area)
        EXPECT_EQ(screen.bodyPartsMenus[area]->activeSelf(), area == static_cast<std::size_t>(Area::Hip_Both)) << area;
    EXPECT_EQ(screen.title->text, core::text("Orthopedic"));
    // A direct call overrides the picked area, which is still both hips, and the title has to
    // follow.
    screen.show(static_cast<int>(Area::Brain));
    EXPECT_EQ(screen.title->text, core::text("Neurology"));
}

} // namespace
