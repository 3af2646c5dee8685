/*
 * Runs the ball maze scene on simulated services and checks map editing, wall shapes, drag,
 * volume, menus, damaged level data and mesh merging. Tests in the World fixture reach the running
 * objects through the CommonData statics, act through GameWorld, MainGame or the menu state stack,
 * and read the result back from the same objects. Many checks come a frame or two after the
 * action, since the scene finishes its work in frame updates. Logged errors are collected with
 * log.takeErrors and matched by text. The wall shape and long text tests need no scene and call
 * static functions directly.
 */
#include "ballmaze/menus/settings_menu.h"
#include "ballmaze/play/level_finished.h"
#include "ballmaze/play/level_select.h"
#include "ballmaze/world/player_controller.h"
#include "engine/graphics/mesh_view.h"
#include "engine/services/time.h"
#include "engine/ui/control.h"

#include "ballmaze/menus/license_dialog.h"
#include "ballmaze/menus/main_menu.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/string_helper.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/wall_tile.h"
#include "engine/services/locale.h"
#include "engine/services/settings.h"
#include "engine/ui/area.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "support/engine_test.h"
#include <fmt/format.h>

namespace Marblo {
namespace {

// Whole-number cells become float coordinates with y at 0, so at("Start", 5, 5) is stored under
// the key obj_(5.0, 0.0, 5.0). Orientation keeps its default unless the caller sets it.
MapElement at(std::string type, int x, int z) {
    MapElement element;
    element.type = std::move(type);
    element.position = {static_cast<float>(x), 0, static_cast<float>(z)};
    return element;
}

/// The game's scene on simulated services, at its main menu.
class World : public testing_support::EngineTest {
protected:
    // Loading and the first frames belong in the constructor, so a test body begins with the main
    // menu up and CommonData::gameWorld ready to dereference.
    World() {
        load(scenes::buildBallMaze);
        runFrames(2);
    }
    GameWorld& world() { return *CommonData::gameWorld; }
};

// A tile's position is its key: the second tile at (2, -1) takes the place of the first and the
// count stays 1.
TEST_F(World, PlacingOnAnOccupiedKeyReplacesAndLimitedTypesGiveWay) {
    engine::Object* first = world().PlaceTile(at("Floor", 2, -1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(world().ElementAtPosition(2, -1), first);
    world().PlaceTile(at("Start", 2, -1));
    EXPECT_EQ(world().worldMap.elements.Count(), 1);
    EXPECT_EQ(world().worldMap.elements.Values[0].type, "Start");

    // Start is a limited type. Placing it at (5, 5) removes the one at (2, -1), and the list of
    // limited keys holds only the new one.
    world().PlaceTile(at("Start", 5, 5));
    EXPECT_EQ(world().ElementAtPosition(2, -1), nullptr);
    EXPECT_EQ(world().limitedMapObjects["Start"], std::vector<std::string>{"obj_(5.0, 0.0, 5.0)"});
    EXPECT_TRUE(world().HasPendingEdits);

    // A type the world does not know throws to the caller.
    EXPECT_THROW(world().PlaceTile(at("Lava", 0, 0)), std::invalid_argument);
    // Disposing also drops the pending edit mark set by the placements above, so an emptied world
    // does not count as changed.
    world().DisposeWorld();
    EXPECT_EQ(world().worldMap.name, "Unnamed Map");
    EXPECT_EQ(world().worldMap.elements.Count(), 0);
    EXPECT_FALSE(world().HasPendingEdits);
}

// ShapeFor turns four neighbour flags into a piece and a rotation in degrees. A wall with no
// neighbour, with one, or with two opposite ones stays a Single and differs only in rotation; two
// adjacent neighbours make a Corner, three a TTurn and four a Junction.
TEST(WallShapes, FollowTheNeighbours) {
    using Piece = WallTile::Piece;
    struct Case {
        bool left, right, front, back;
        Piece piece;
        float rotation;
    };
    const Case cases[]{
        {false, false, false, false, Piece::Single, 180}, {false, false, true, true, Piece::Single, 0},
        {true, true, false, false, Piece::Single, 90},    {false, true, false, false, Piece::Single, 270},
        {true, false, true, false, Piece::Corner, 90},    {false, true, false, true, Piece::Corner, 270},
        {true, false, true, true, Piece::TTurn, 90},      {true, true, false, true, Piece::TTurn, 0},
        {true, true, true, true, Piece::Junction, 0},
    };
    for (const Case& c : cases) {
        const WallTile::Shape shape = WallTile::ShapeFor(c.left, c.right, c.front, c.back);
        // On failure the flags print as digits in the order left, right, front, back: 1010 is the
        // case with left and front set.
        EXPECT_EQ(shape.piece, c.piece) << c.left << c.right << c.front << c.back;
        EXPECT_EQ(shape.rotation, c.rotation) << c.left << c.right << c.front << c.back;
    }
}

// With walls at x = 0, 1 and 2, the end at 2 has one neighbour and stands at 90. Once a floor
// replaces the middle wall, the end is alone and turns to 180, the rotation ShapeFor gives for no
// neighbours.
TEST_F(World, RemovingAWallReshapesItsNeighbours) {
    for (int x = 0; x < 3; ++x)
        world().PlaceTile(at("Wall", x, 0));
    runFrames(2);
    // A handle is kept for the middle tile because it is destroyed below: the handle then tests
    // false, where a plain pointer would dangle.
    const engine::Handle<WallTile> middle = world().ElementAtPosition(1, 0)->get<WallTile>();
    auto* end = world().ElementAtPosition(2, 0)->get<WallTile>();
    EXPECT_NEAR(engine::toEuler(end->SpawnedWall->rotation()).y, 90, 0.1f);
    world().PlaceTile(at("Floor", 1, 0));
    runFrames(2);
    EXPECT_FALSE(middle);
    // A half turn can be read back as 180 or -180. Adding 360 and taking the remainder brings both
    // to 180: 540 mod 360 and 180 mod 360.
    EXPECT_NEAR(std::fmod(engine::toEuler(end->SpawnedWall->rotation()).y + 360, 360), 180, 0.1f);
}

// Equal drags are counted, not merged: 5 applied twice needs two removals before the body returns
// to its own 0.1.
TEST_F(World, SandDragStacksAndFallsBackToTheBallsOwn) {
    engine::Object& ball = create("Ball");
    auto& body = ball.add<engine::Body3D>();
    // The ball's own drag is set before AdjustableDrag is added and gets its first frame, so 0.1
    // is the value it later falls back to.
    body.drag = 0.1f;
    auto& drag = ball.add<AdjustableDrag>();
    runFrames(1);
    drag.ApplyDrag(5);
    drag.ApplyDrag(5);
    drag.RemoveDrag(5);
    EXPECT_EQ(body.drag, 5);
    drag.RemoveDrag(5);
    EXPECT_EQ(body.drag, 0.1f);
    // One removal too many has nothing to match. It logs an error and does not throw.
    drag.RemoveDrag(5);
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre("Trying to remove drag where none has been added."));
}

// The scene starts at level 6, the top of the seven levels 0 to 6 that the settings menu offers.
// Playback follows the level's share of 6, so 3 gives 0.5, and level 0 silences the effects.
TEST_F(World, VolumeLevelsAreStoredAndScaleThePlayback) {
    MainGame& game = *CommonData::mainGame;
    EXPECT_EQ(game.MusicVolume(), 6);
    game.SetMusicVolume(3);
    game.SetSoundFxVolume(0);
    EXPECT_EQ(engine::settings().getInt("music_volume"), 3);
    EXPECT_FLOAT_EQ(game.musicPlayer->volume, 0.5f);
    EXPECT_EQ(game.effectsGain(), 0);
}

} // namespace
} // namespace Marblo

namespace Marblo {
namespace {

/// Damaged or missing game data gives a message, and the menus stay usable.
TEST_F(World, DamagedLevelDataShowsAMessageAndTheMenusGoOn) {
    const char* const list = "ballmaze/LevelList.json";
    const char* const level = "ballmaze/levels/level01.json";
    // Each row spoils one file: nullopt removes it, a text replaces it. The expected message
    // points to the spot, such as levels[0].filename for an entry without that field, or the name
    // of the unknown tile type.
    const std::vector<std::tuple<const char*, std::optional<std::string>, const char*>> cases{
        {list, std::nullopt, "LevelList is missing"},
        {list, "{\"levels\":[{\"name\":\"One\"}]}", "levels[0].filename"},
        {level, "{\"elements\":{\"Values\":[{\"type\":\"Lava\"}]}}", "[Lava]"},
        {level, "{\"elements\":{\"Values\":[{\"type\":4}]}}", "elements.Values[0].type"},
    };
    StateManager& stack = CommonData::mainGame->stateManager;
    for (const auto& [file, text, message] : cases) {
        resources.put(file, text);
        // Every row starts from a new LevelSelect on a cleared stack, so no state from the row
        // before can answer for this one.
        stack.ClearStack(std::make_unique<LevelSelect>());
        runFrames(2);
        // The cast gives null if anything but a dialog is on top, and the assertion then ends the
        // test before the pointer is used.
        auto* dialog = dynamic_cast<BasicDialog*>(&stack.CurrentState());
        ASSERT_NE(dialog, nullptr) << message;
        EXPECT_THAT(dialog->dialogText, testing::HasSubstr(message));
        EXPECT_THAT(log.takeErrors(), testing::Contains(testing::HasSubstr(message)));
        // Okay uncovers the LevelSelect beneath the dialog. Cancel there must reach the main menu
        // even though the cleared stack held none.
        stack.HandleUIEvent(*dialog->dialogComponent->OkayButton);
        auto* select = dynamic_cast<LevelSelect*>(&stack.CurrentState());
        ASSERT_NE(select, nullptr) << message;
        stack.HandleUIEvent(*select->menuComponent->CancelButton);
        EXPECT_NE(dynamic_cast<MainMenu*>(&stack.CurrentState()), nullptr) << message;
        // A new TestResources still has the original text. Without putting it back, the spoiled
        // list would still be in place when the rows that damage the level file run.
        resources.put(file, *testing_support::TestResources().read(file));
    }
}

// The text is read while the dialog is constructed, so the second dialog, made after the file is
// back, shows the file's text unchanged.
TEST_F(World, AMissingLicenceTextSaysSoInTheDialog) {
    resources.put("ballmaze/StandaloneLicense.txt", std::nullopt);
    const LicenseDialog dialog;
    EXPECT_THAT(dialog.dialogText, testing::HasSubstr("could not be found"));
    EXPECT_THAT(log.takeErrors(), testing::Contains(testing::HasSubstr("StandaloneLicense")));
    resources.put("ballmaze/StandaloneLicense.txt", "Line one\nLine two");
    EXPECT_EQ(LicenseDialog().dialogText, "Line one\nLine two");
}

// Lines have 100 characters and are joined by newlines. A block of 160 lines has 160 * 100 + 159 =
// 16159 characters, and the 80 lines left over have 80 * 100 + 79 = 8079. The newline between two
// blocks belongs to neither.
TEST(LongText, SplitsIntoBlocksBelowTheLimitAndNeverCutsALine) {
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += (i ? "\n" : "") + std::string(100, 'a' + i % 26);
    const std::vector<std::string> blocks = LongTextField::SplitBlocks(text);
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks[0].size(), 16159);
    EXPECT_EQ(blocks[1].size(), 16159);
    EXPECT_EQ(blocks[2].size(), 8079);
    // A line that is over the limit by itself is kept whole in its own block, so a block can be
    // longer than the limit in this one case.
    const std::string huge(20000, 'x');
    EXPECT_THAT(LongTextField::SplitBlocks("short\n" + huge), testing::ElementsAre("short", huge));
}

} // namespace
} // namespace Marblo

namespace Marblo {
namespace {

// All entries point to the same existing level file, so only their number differs between cases.
// Doubled braces are fmt's way to write a single one. A count of 0 gives a valid list with no
// entries.
std::string levelList(int count) {
    std::string entries;
    for (int i = 0; i < count; ++i)
        entries += fmt::format("{}{{\"name\":\"L{}\",\"filename\":\"levels/level01\"}}", i ? "," : "", i);
    return "{\"levels\":[" + entries + "]}";
}

// Five levels exactly fill a page and need no arrow; the sixth opens a second page with one
// button.
TEST_F(World, TheLevelListShowsFiveAPageWithArrowsOnlyWhereThereIsMore) {
    struct Case {
        int levels;
        int firstPageButtons;
        bool forward;
    };
    for (const Case& c : {Case{0, 0, false}, Case{5, 5, false}, Case{6, 5, true}}) {
        resources.put("ballmaze/LevelList.json", levelList(c.levels));
        StateManager& stack = CommonData::mainGame->stateManager;
        stack.ClearStack(std::make_unique<LevelSelect>());
        runFrames(2);
        // Casting to a reference throws if another state, such as an error dialog, is on top.
        auto& select = dynamic_cast<LevelSelect&>(stack.CurrentState());
        EXPECT_EQ(select.levelButtons.size(), c.firstPageButtons) << c.levels;
        EXPECT_FALSE(select.menuComponent->BackButton->activeSelf()) << c.levels;
        EXPECT_EQ(select.menuComponent->ForwardButton->activeSelf(), c.forward) << c.levels;
        // Steps are held to the existing pages: from page 0, a step of 5 ends on page 1 with six
        // levels and stays on 0 otherwise, and -9 ends on 0.
        select.ChangePage(5);
        EXPECT_EQ(select.currentPage, c.levels == 6 ? 1 : 0) << "paging stops at the last page";
        if (c.levels == 6) {
            EXPECT_EQ(select.levelButtons.size(), 1);
            EXPECT_TRUE(select.menuComponent->BackButton->activeSelf());
            EXPECT_FALSE(select.menuComponent->ForwardButton->activeSelf());
        }
        select.ChangePage(-9);
        EXPECT_EQ(select.currentPage, 0);
    }
}

// The menu music already runs in a loop when the test begins. A request for the same clip is
// ignored whole, including its loop argument; false takes effect only after the player was
// stopped.
TEST_F(World, MusicAlreadyPlayingGoesOnUntouched) {
    MainGame& game = *CommonData::mainGame;
    // Sounds recorded while the scene started are dropped, so the check sees only what this
    // request starts.
    sounds.clear();
    game.PlayMusic("ballmaze/menu", false);
    runFrames(1);
    EXPECT_THAT(sounds, testing::Not(testing::Contains("ballmaze/menu")));
    EXPECT_TRUE(game.musicPlayer->loop);
    game.musicPlayer->stop();
    game.PlayMusic("ballmaze/menu", false);
    runFrames(1);
    EXPECT_THAT(sounds, testing::Contains("ballmaze/menu"));
    EXPECT_FALSE(game.musicPlayer->loop);
}

TEST_F(World, WebLinksWithoutAnAddressHaveNoButton) {
    StateManager& stack = CommonData::mainGame->stateManager;
    stack.PushState(std::make_unique<SettingsMenu>());
    auto& settings = dynamic_cast<SettingsMenu&>(stack.CurrentState());
    // The expectation is read from the constants: the first character is zero only when the
    // address has no characters, so the test holds with or without one.
    EXPECT_EQ(settings.menuComponent->PrivacyButton->activeSelf(), *SettingsMenu::kPrivacyPolicyUrl != 0);
    EXPECT_EQ(settings.menuComponent->TermsAndServicesButton->activeSelf(), *SettingsMenu::kTermsOfServiceUrl != 0);
    EXPECT_EQ(settings.MusicVolumeButtons.size(), 7);
}

// The time scale is 0 in the main menu, so the click, its sound and the change of menu must not
// wait for scaled time.
TEST_F(World, AClickInAPausedMenuSoundsAndLeavesItPaused) {
    EXPECT_EQ(engine::time().scale(), 0);
    auto& menu = dynamic_cast<MainMenu&>(CommonData::mainGame->stateManager.CurrentState());
    menu.menuComponent->SettingsButton->require<engine::Button>().click();
    runFrames(1);
    EXPECT_THAT(sounds, testing::Contains("ui/click"));
    EXPECT_EQ(engine::time().scale(), 0);
    EXPECT_NE(dynamic_cast<SettingsMenu*>(&CommonData::mainGame->stateManager.CurrentState()), nullptr);
}

TEST_F(World, NextAfterTheLastLevelGoesBackToAClearedMainMenu) {
    StateManager& stack = CommonData::mainGame->stateManager;
    stack.ClearStack(std::make_unique<LevelSelect>());
    runFrames(2);
    stack.PushState(std::make_unique<LevelFinished>(Gameplay::GameplayMode::Gameplay));
    // Set after the menus are in place and right before NextLevel, which goes by this static to
    // find the level that follows.
    LevelSelect::lastLoadedMapId = 11;
    dynamic_cast<LevelFinished&>(stack.CurrentState()).NextLevel();
    EXPECT_NE(dynamic_cast<MainMenu*>(&stack.CurrentState()), nullptr);
    // A depth of 1 shows that LevelSelect and LevelFinished were removed, not just covered by the
    // main menu.
    EXPECT_EQ(stack.Depth(), 1);
}

} // namespace
} // namespace Marblo

namespace Marblo {
namespace {

// The scale is the smaller of the two screen-to-menu ratios, capped at 1. The values fit a 1280 x
// 720 screen: 1280 / 2560 and 720 / 1440 both give 0.5, while 640 x 360 stays at 1 instead of
// growing to 2.
TEST_F(World, AMenuTooWideForTheScreenShrinksEvenly) {
    BaseState state;
    for (const auto& [size, scale] :
         {std::pair{engine::Vec2{2560, 720}, 0.5f}, {engine::Vec2{1280, 1440}, 0.5f}, {engine::Vec2{640, 360}, 1.0f}}) {
        engine::Object& menu = create("Menu");
        menu.add<engine::Area>().setSize(size);
        state.ResizeUI(menu);
        EXPECT_EQ(menu.localScale(), engine::Vec3(scale)) << size.x << " x " << size.y;
    }
}

// Milliseconds go in and seconds come out, 12345 as 12.345. The expected text passes through the
// locale too, so the test holds for any decimal sign.
TEST_F(World, TimesShowThreeDecimalsInTheDevicesFormat) {
    EXPECT_EQ(StringHelper::FormatTime(12345), engine::locale().localized("12.345"));
    EXPECT_EQ(StringHelper::FormatTime(0), engine::locale().localized("0.000"));
}

/// The triangles of the merged map that stand upright in the plane x = `x`, which no slab of it should keep where it
/// meets a neighbour.
int uprightTrianglesAt(const engine::Object& holder, float x) {
    // A triangle counts when all three corners lie within 1e-4 of the plane, so one rectangular
    // side counts as 2. Positions are taken as stored, without the part's transform, so merged
    // vertices must already be in map coordinates.
    int count = 0;
    for (const engine::Object* part : holder.children()) {
        const engine::Mesh& mesh = *part->get<engine::MeshView>()->mesh;
        // Written as i + 2 < size because size - 2 would wrap around for an empty index list.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            bool inPlane = true;
            for (std::size_t k = 0; k < 3; ++k)
                inPlane = inPlane && std::abs(mesh.positions[mesh.indices[i + k]].x - x) < 1e-4f;
            count += inPlane;
        }
    }
    return count;
}

TEST_F(World, MergingLeavesOutOnlyTheSlabSidesThatMeetALastingNeighbour) {
    // Turned slabs meet at x = 0.5; the one at x = 3 lies against a tile that breaks away, and keeps its side.
    for (int turns = 0; turns < 4; ++turns) {
        world().DisposeWorld();
        MapElement turned = at("Floor", 0, 0);
        // Turning the slab changes which of its own sides faces x = 0.5, so the side to leave out
        // has to be chosen after the rotation.
        turned.orientation = turns;
        world().PlaceTile(turned);
        world().PlaceTile(at("Start", 1, 0));
        world().PlaceTile(at("Floor", 3, 0));
        world().PlaceTile(at("Breakable", 4, 0));
        runFrames(1);
        world().MergeMeshes();
        ASSERT_TRUE(world().AreMeshesMerged());
        // The slab at 0 reaches from -0.5 to 0.5. It touches Start at 0.5, where neither side
        // remains; nothing lies beyond -0.5, so that side keeps its two triangles.
        EXPECT_EQ(uprightTrianglesAt(*world().mergedMeshHolder, 0.5f), 0) << turns << " quarter turns";
        EXPECT_EQ(uprightTrianglesAt(*world().mergedMeshHolder, -0.5f), 2) << turns << " quarter turns";
        EXPECT_EQ(uprightTrianglesAt(*world().mergedMeshHolder, 3.5f), 2);
    }
}

} // namespace
} // namespace Marblo
