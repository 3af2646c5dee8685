/*
 * Builds, plays, saves and exports mazes in the level editor by touching the screen as a player
 * would, then checks the map data behind it. Ground cells are turned into screen points through
 * the live camera, so taps go through the same path as a finger. The game's state hangs on static
 * pointers in CommonData, from which the helpers fetch the editor and the world afresh. Several
 * tests compare the map's JSON before and after an action to show that nothing in it changed.
 */
#include "ballmaze/editor/editor.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/camera_controller.h"
#include "ballmaze/world/game_world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_view.h"
#include "engine/scene/scene.h"
#include "support/journey_test.h"
#include "support/temporary_folder.h"

#include <fstream>
#include <numeric>
#include <sstream>

namespace {

using Marblo::CommonData;
using testing::Contains;
using testing::HasSubstr;

/// Runs a test in a folder of its own, where the export writes.
class InFolder {
public:
    // The working folder belongs to the whole process, so the earlier one is kept and put back in
    // the destructor. Declare this after the temporary folder: objects are destroyed in reverse
    // order, so the process has left the folder before that folder's destructor runs.
    explicit InFolder(const std::filesystem::path& folder) : earlier_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(earlier_); }
    // A copy would set the working folder back a second time, perhaps in the middle of a later
    // test.
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path earlier_;
};

/// The editor, opened from the game's main menu by a player whose profile has loaded.
class BallMazeEditor : public testing_support::JourneyTest {
protected:
    BallMazeEditor() {
        startWithKeys();
        // The profile has to load before the tap, because the editor's button shows only to a
        // player who has one.
        play("open BallMaze\nwait 1\nprofile p7 Ada\nwait 0.1\ntap EditorButton\nwait 1");
    }
    // The profile is static and would otherwise still be there for a test that expects none.
    ~BallMazeEditor() override { CommonData::currentUser.reset(); }

    // Throws when another state, such as a dialog or the running level, is on top.
    // EXPECT_NO_THROW(editor()) is therefore the tests' way to ask whether the player is back in
    // the editor.
    static Marblo::Editor& editor() {
        auto* state = dynamic_cast<Marblo::Editor*>(&CommonData::mainGame->stateManager.CurrentState());
        if (!state)
            throw std::logic_error("the editor is not on top");
        return *state;
    }
    static Marblo::GameWorld& world() { return *CommonData::gameWorld; }

    /// Where the cell shows on the screen, in screen points.
    static engine::Vec2 cell(float x, float z) {
        // Looked up on each call because the camera can move, and an old screen point would then
        // hit another cell.
        const auto* camera = CommonData::mainCamera->object().getInChildren<engine::Camera>();
        return engine::Vec2(camera->view().worldToScreen({x, 0, z}));
    }
    void paint(float x1, float x2, float z) { app.drag(cell(x1, z), cell(x2, z)); }

    /// A row of floor from a start to a goal, as a player lays it.
    void layTrack() {
        play("tap FloorButton");
        // Cells -3 to 3 make seven tiles; the start and the goal then replace the two at the ends.
        paint(-3, 3, 0);
        play("tap StartButton");
        app.touch(cell(-3, 0));
        play("tap GoalButton");
        app.touch(cell(3, 0));
    }

    /// The lower of the palette's arrows.
    void tapDownArrow() {
        // Screen y grows upwards here, so the smallest y is the lowest arrow. Both arrows share
        // one template name, and if only the upper one were showing it would be chosen, so callers
        // first check that the down arrow exists.
        std::optional<drive::ShownControl> lowest;
        for (const drive::ShownControl& control : app.controls())
            if (control.name == Marblo::Editor::kArrowButtonTemplate && (!lowest || control.point.y < lowest->point.y))
                lowest = control;
        ASSERT_TRUE(lowest);
        app.touch(lowest->point);
    }

    // Gives null for an empty cell. Fetch it again after an edit instead of keeping the pointer.
    const Marblo::MapElement* at(int x, int z) const {
        return world().worldMap.elements.Find(Marblo::MapElement::GetKeyForPosition(x, z));
    }
};

TEST_F(BallMazeEditor, APaintedMapIsPlayedToItsGoalExportedAndReadBackEqual) {
    layTrack();
    ASSERT_NE(at(0, 0), nullptr);
    EXPECT_EQ(at(-3, 0)->type, "Start");
    EXPECT_EQ(at(3, 0)->type, "Goal");
    EXPECT_EQ(world().worldMap.elements.Count(), 7u) << "one tile a cell, the start and goal in place of floor";

    play("tap PlayButton\nwait 1\nkey Right 3\nuntil text Goal reached!\ntap Editor\nwait 1");
    EXPECT_NO_THROW(editor());
    // Still seven after the way to the level and back: the tiles were neither lost nor built
    // twice.
    EXPECT_EQ(world().sceneObjects.size(), 7u);

    const testing_support::TemporaryFolder folder;
    const InFolder here(folder.path());
    play("editor export\ntap Save\nwait 0.1");
    EXPECT_NO_THROW(editor());
    std::ifstream file(folder.path() / "export.txt");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_THAT(text.str(), HasSubstr("\n    \"name\": \"Unnamed Map\""));
    const Marblo::LevelMap readBack = Marblo::LevelMap::FromJson(text.str(), "export.txt");
    // Comparing the JSON of both maps covers whatever the format stores, not just the tiles.
    EXPECT_EQ(readBack.ToJson(), world().worldMap.ToJson());
}

TEST_F(BallMazeEditor, TheFinishScreenOfAnEditedMapWaitsAndKeepsTheMap) {
    layTrack();
    const std::string before = world().worldMap.ToJson();
    // The eight seconds leave time for a countdown to run out, if the finish screen had started
    // one.
    play("tap PlayButton\nwait 1\nkey Right 3\nuntil text Goal reached!\nwait 8");
    EXPECT_TRUE(app.shows("Goal reached!")) << "no countdown moves on to a built-in level";
    EXPECT_FALSE(app.shows("Next level"));
    play("tap Editor\nwait 0.1");
    EXPECT_NO_THROW(editor());
    EXPECT_EQ(world().worldMap.ToJson(), before);
}

TEST_F(BallMazeEditor, AnExportThatCannotBeWrittenSaysWhyAndKeepsTheEditorAndTheMap) {
    layTrack();
    const std::string before = world().worldMap.ToJson();
    const testing_support::TemporaryFolder folder;
    const InFolder here(folder.path());
    // A folder that already has the export's name makes it impossible to open the file for
    // writing.
    std::filesystem::create_directory("export.txt");
    play("editor export\ntap Save\nwait 0.1");
    EXPECT_THAT(texts(), Contains(HasSubstr("could not be saved as export.txt")));
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("could not be exported")));

    // The first tap closes the message, the second the export dialog still open under it.
    play("tap OkayButton\ntap Cancel\nwait 0.1");
    EXPECT_NO_THROW(editor());
    EXPECT_EQ(world().worldMap.ToJson(), before);
}

TEST_F(BallMazeEditor, ThePaletteTurnsItsPagesAndNeverShowsItsSpareLastTool) {
    const std::vector<std::string>& tools = editor().Tools();
    ASSERT_EQ(tools.front(), "Camera");
    std::vector<int> shown;
    for (int page = 0;; ++page) {
        // Arrows have negative ids and are skipped; what remains is the tools' indices in the
        // list.
        for (const auto& [id, button] : editor().toolButtons)
            if (id >= 0)
                shown.push_back(id);
        if (!editor().toolButtons.contains(Marblo::Editor::DownArrowId))
            break;
        tapDownArrow();
        // These are assertions because a page that failed to turn would keep its down arrow, and
        // the loop would never end.
        ASSERT_EQ(editor().currentPage, page + 1);
        ASSERT_TRUE(editor().toolButtons.contains(Marblo::Editor::UpArrowId));
    }
    // The list counts one entry more than there are tiles to offer: with ten entries the buttons
    // must be 0 to 8. The comparison also fails if an index is repeated, missing or out of order.
    std::vector<int> everyTile(tools.size() - 1);
    std::iota(everyTile.begin(), everyTile.end(), 0);
    EXPECT_EQ(shown, everyTile) << "every tile has a button; the spare entry after them has none";
    EXPECT_EQ(tools.back(), "PaletteEnd");
    EXPECT_TRUE(world().worldMap.elements.Count() == 0) << "turning pages lays nothing";
}

TEST_F(BallMazeEditor, TurningFourTimesComesBackAndEachTileFacesTheWayShown) {
    play("tap WallButton\ntap RotateButton");
    app.touch(cell(0, 0));
    EXPECT_EQ(at(0, 0)->orientation, 1);
    // With the turn above this makes four, so the orientation goes 1, 2, 3 and back to 0.
    play("tap RotateButton\ntap RotateButton\ntap RotateButton");
    EXPECT_EQ(editor().currentOrientation, 0);
    const auto icon = editor().menuComponent->TileRotationIcon->localRotation();
    // The icon is compared by its angle and with a tolerance, since four added turns need not give
    // exactly the starting numbers.
    EXPECT_NEAR(engine::angleBetween(icon, {}), 0, 0.01);
    app.touch(cell(1, 0));
    EXPECT_EQ(at(1, 0)->orientation, 0);
}

TEST_F(BallMazeEditor, TheCameraToolDragsTheViewAndLaysNothing) {
    play("tap CameraButton");
    const engine::Vec3 before = CommonData::mainCamera->editorCam;
    app.drag(cell(0, 0), cell(2, 0));
    EXPECT_EQ(world().worldMap.elements.Count(), 0u);
    // The finger goes two cells to the right, so the camera has to move left for the ground to
    // stay under it.
    EXPECT_LT(CommonData::mainCamera->editorCam.x, before.x - 1) << "the ground under the finger follows it";

    play("tap FloorButton");
    // The tool has changed but the camera must stay in editor mode, and the next touch lays a tile
    // again instead of dragging.
    EXPECT_EQ(CommonData::mainCamera->mode, Marblo::CameraController::CameraMode::Editor);
    app.touch(cell(0, 0));
    EXPECT_NE(at(0, 0), nullptr);
}

TEST_F(BallMazeEditor, TappingAToolLaysNoTileUnderIt) {
    // Floor is picked first, so a tool that lays tiles is active for the later taps; a tap that
    // also reached the ground behind its button would leave a tile.
    play("tap FloorButton\ntap WallButton\ntap RotateButton\ntap LoadButton\nwait 0.1\ntap OkayButton\ntap "
         "CancelButton");
    EXPECT_EQ(world().worldMap.elements.Count(), 0u);
}

TEST_F(BallMazeEditor, SavingListsTheMapAndALoadThatNeverComesLeavesItAsItWas) {
    layTrack();
    play("tap SaveButton\nwait 0.1");
    // Matched as a whole text, because a search for part of it would also find "Save as new".
    EXPECT_THAT(texts(), testing::Not(Contains(std::string("Save")))) << "only a saved map can be saved over";
    play("tap MapName");
    // End puts the cursor behind the existing name, so the typed words are added to it.
    app.key(engine::Key::End);
    app.type(" to the flag");
    play("tap SaveAsNewButton\nwait 0.1");
    ASSERT_EQ(CommonData::currentUser->data.maps.size(), 1u);
    EXPECT_EQ(CommonData::currentUser->data.maps[0].name, "Unnamed Map to the flag");
    // The id comes from the profile loaded in the constructor: saving makes the player the map's
    // owner.
    EXPECT_EQ(world().worldMap.ownerId, "p7");
    EXPECT_EQ(world().worldMap.DatabasePath, "MapList/");
    EXPECT_FALSE(world().HasPendingEdits);

    play("tap SaveButton\nwait 0.1");
    EXPECT_THAT(texts(), Contains(std::string("Save"))) << "now it is listed, it can be saved over";
    play("tap CancelButton\nwait 0.1");

    const std::string before = world().worldMap.ToJson();
    // No map data arrives for this entry, so the load ends with its message, and the map in the
    // editor must not have been emptied in advance.
    play("tap LoadButton\nwait 0.1\ntap Unnamed Map to the flag\nuntil text Unable to load map.");
    EXPECT_THAT(log.takeLines(), Contains(HasSubstr("Map load complete, but not successful...")));
    play("tap OkayButton\nwait 0.1");
    EXPECT_EQ(world().worldMap.ToJson(), before);
}

TEST_F(BallMazeEditor, AMapWithoutANameIsNotSaved) {
    layTrack();
    play("tap SaveButton\ntap MapName");
    app.key(engine::Key::End);
    // One Backspace for each character, eleven for "Unnamed Map". The count is read from the map
    // itself, whose name must stay as it is while the field is edited, or the loop would stop
    // early.
    for (std::size_t i = 0; i < world().worldMap.name.size(); ++i)
        app.key(engine::Key::Backspace);
    play("tap SaveAsNewButton\nuntil text Give the map a name\ntap OkayButton\nwait 0.1");
    EXPECT_TRUE(CommonData::currentUser->data.maps.empty());
    EXPECT_TRUE(world().HasPendingEdits);
    EXPECT_TRUE(app.shows("Save as new")) << "the save dialog stays open for a name";
}

TEST_F(BallMazeEditor, ABonusMapIsKeptUnderTheIdTyped) {
    layTrack();
    play("editor bonus\ntap Save as New Map\nwait 0.1");
    EXPECT_NO_THROW(editor());
    ASSERT_EQ(CommonData::currentUser->data.maps.size(), 1u);
    // The id in the dialog is left at its default, so the map is stored under that one, in
    // BonusMaps instead of MapList.
    EXPECT_EQ(CommonData::currentUser->data.maps[0].mapId, Marblo::LevelMap::kDefaultMapId);
    EXPECT_EQ(world().worldMap.DatabasePath, std::string("BonusMaps/") + Marblo::LevelMap::kDefaultMapId);
}

TEST_F(BallMazeEditor, ClearEmptiesTheMapAndPlayAsksForAStartFirst) {
    layTrack();
    play("tap ClearButton");
    EXPECT_EQ(world().worldMap.elements.Count(), 0u);
    // The tiles' scene objects have to go along with the map's data, or they would stay in view
    // with nothing behind them.
    EXPECT_TRUE(world().sceneObjects.empty());
    play("tap PlayButton\nwait 0.1");
    EXPECT_TRUE(app.shows("no start tile")) << "play would wait for a ball that never comes";
    play("tap OkayButton\nwait 0.1");
    EXPECT_NO_THROW(editor());
}

TEST_F(BallMazeEditor, BackLeavesForTheMainMenuAndClearsTheWorld) {
    layTrack();
    play("tap MainButton\nwait 0.1\nuntil text Rollwright");
    EXPECT_EQ(world().worldMap.elements.Count(), 0u);
    EXPECT_TRUE(world().sceneObjects.empty());
}

TEST_F(BallMazeEditor, TheMapLiesOverOpenWaterUntilTheEditorIsLeft) {
    // Finds the backdrop anew for each question and reads whether its mesh is live.
    const auto islandsShow = [] { return engine::findByName("Backdrop")->get<engine::MeshView>()->live(); };
    EXPECT_FALSE(islandsShow()) << "in the editor";
    play("tap SaveButton\nwait 0.1");
    EXPECT_FALSE(islandsShow()) << "under the editor's dialog";
    play("tap CancelButton\nwait 0.1");
    EXPECT_FALSE(islandsShow()) << "back in the editor";
    play("tap MainButton\nwait 0.1\nuntil text Rollwright");
    EXPECT_TRUE(islandsShow()) << "in the menus again";
}

// Does without the fixture, whose constructor has already loaded a profile and opened the editor.
// The log is declared before the session and so outlives it.
TEST(BallMazeEditorButton, ShowsOnlyWithAProfile) {
    testing_support::LogCapture log;
    drive::Session app;
    app.startWithKeys();
    drive::runCommand(app, "open BallMaze");
    app.wait(1);
    EXPECT_FALSE(app.shows("Editor"));
    drive::runCommand(app, "profile p7 Ada");
    app.wait(0.1);
    EXPECT_TRUE(app.shows("Editor"));
    CommonData::currentUser.reset();
}

} // namespace
