#include "ballmaze/profile/fetch_user_data.h"
#include "ballmaze/profile/message_received.h"
#include "ballmaze/profile/upload_time.h"
#include "ballmaze/profile/waiting_for_db_load.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/main_game.h"
#include "engine/services/cloud.h"
#include "support/journey_test.h"

namespace {

using Marblo::CommonData;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// The cloud buttons of the game's main menu, which a loaded profile shows.
const std::vector<std::string> cloudButtons{"Account", "Editor", "Shared maps", "Bonus maps"};

/// The start signs in the app's cloud account, so the game's main menu fetches a profile whenever it resumes.
class BallMazeProfile : public testing_support::JourneyTest {
protected:
    BallMazeProfile() {
        startWithKeys();
        play("open BallMaze\nwait 1");
    }

    Marblo::StateManager& stack() { return CommonData::mainGame->stateManager; }

    /// What a state above hands to the state below, kept for the test to read.
    struct Below : Marblo::BaseState {
        Marblo::ExitResult* seen;
        explicit Below(Marblo::ExitResult& into) : seen(&into) {}
        void Resume(const Marblo::ExitResult& results) override { *seen = results; }
    };
};

TEST_F(BallMazeProfile, TheFetchShowsLoadingForTenSecondsAndLeavesTheCloudButtonsHidden) {
    ASSERT_TRUE(engine::cloud().auth().currentUser());
    // Built by the start, the menu fetches nothing; a resume does.
    EXPECT_THAT(texts(), Contains("Rollwright"));
    play("tap LicenseButton\nwait 1\ntap OkayButton");
    std::set<std::string> dots;
    for (int second = 0; second < 9; ++second) {
        for (const std::string& text : texts())
            if (text.starts_with("Loading"))
                dots.insert(text);
        EXPECT_THAT(texts(), Not(Contains("Rollwright"))) << second;
        play("wait 1");
    }
    EXPECT_EQ(dots, (std::set<std::string>{"Loading.", "Loading..", "Loading..."}));
    play("wait 1.1");
    EXPECT_THAT(texts(), AllOf(Contains("Play"), Contains("Rollwright")));
    for (const std::string& button : cloudButtons)
        EXPECT_THAT(texts(), Not(Contains(button)));
    EXPECT_FALSE(CommonData::currentUser);

    // The next resume fetches again; clearing the stack from the settings builds a fresh menu without one.
    play("tap SettingsButton\nwait 1\ntap MainButton\nwait 1");
    EXPECT_THAT(texts(), Contains("Rollwright"));
    play("tap LicenseButton\nwait 1\ntap OkayButton\nwait 1");
    EXPECT_THAT(texts(), Contains(HasSubstr("Loading")));
}

TEST_F(BallMazeProfile, AFetchThatGetsARecordOrFindsNoneLoadsAProfile) {
    engine::log::setInfoEnabled(true);
    struct Case {
        std::optional<Marblo::UserData> record;
        const char* name;
        const char* logged;
    };
    const std::vector<Case> cases{
        {Marblo::UserData("Ada", "u1"), "Ada", "Fetched user Ada"},
        {std::nullopt, "Unnamed User", "Could not find user u1 - Creating new profile."},
    };
    for (const Case& found : cases) {
        SCOPED_TRACE(found.name);
        CommonData::currentUser.reset();
        stack().PushState(std::make_unique<Marblo::FetchUserData>("u1"));
        // A database would complete the load; none is attached, so the test does.
        auto& load = dynamic_cast<Marblo::WaitingForDBLoad<Marblo::UserData>&>(stack().CurrentState());
        EXPECT_EQ(load.path, "DB_Users/u1");
        load.result = found.record;
        load.wasSuccessful = load.isComplete = true;
        log.takeLines();
        play("wait 0.1");
        ASSERT_TRUE(CommonData::currentUser);
        EXPECT_EQ(CommonData::currentUser->dbPathName, "DB_Users/u1");
        EXPECT_EQ(CommonData::currentUser->data.name, found.name);
        EXPECT_EQ(CommonData::currentUser->data.id, "u1");
        EXPECT_THAT(log.takeLines(), Contains(HasSubstr(found.logged)));
        EXPECT_THAT(texts(), IsSupersetOf({"Rollwright", "Account", "Editor"}));
    }
    engine::log::setInfoEnabled(false);
}

TEST_F(BallMazeProfile, WithNobodySignedInTheMenuResumesAtOnce) {
    engine::cloud().auth().signOut();
    play("tap LicenseButton\nwait 1\ntap OkayButton\nwait 0.1");
    EXPECT_THAT(texts(), AllOf(Contains("Rollwright"), Not(Contains(HasSubstr("Loading")))));
}

TEST_F(BallMazeProfile, ASuppliedProfileShowsItsButtonsAndEachMapListEndsUnableToLoad) {
    play("profile u1 Ada\nwait 0.1");
    EXPECT_THAT(texts(), AllOf(Contains("Account"), Contains("Editor"), Not(Contains("Shared maps")),
                               Not(Contains("Bonus maps"))));
    play("profile shared m1 Harbour Run\nprofile shared m2 Cliff Path\nprofile bonus m3 Winter Gift\nwait 0.1");
    EXPECT_THAT(texts(), IsSupersetOf(cloudButtons));

    const std::vector<std::pair<std::string, std::vector<std::string>>> lists{
        {"SharedLevelsButton", {"Shared Maps", "Harbour Run", "Cliff Path"}},
        {"BonusLevelsButton", {"Bonus Maps", "Winter Gift"}},
    };
    for (const auto& [button, shown] : lists) {
        SCOPED_TRACE(button);
        play("tap " + button + "\nwait 5");
        EXPECT_THAT(texts(), Contains(HasSubstr("Loading")));
        play("wait 5.1");
        EXPECT_THAT(texts(), Contains("Unable to load map."));
        play("tap OkayButton\nwait 0.5");
        EXPECT_THAT(texts(), IsSupersetOf(shown));
        play("tap CancelButton\nwait 0.5");
        EXPECT_THAT(texts(), Contains("Rollwright"));
    }
    // Choosing another map loads that one.
    play("tap SharedLevelsButton\nwait 10.1\ntap OkayButton\ntap Cliff Path\nwait 0.1");
    EXPECT_THAT(texts(), Contains(HasSubstr("Loading")));
}

TEST_F(BallMazeProfile, MessagesGrantBonusMapsShowTextsAndRefuseUnknownTypes) {
    play("profile u1 Ada");
    using Values = std::map<std::string, std::string>;
    stack().PushState(std::make_unique<Marblo::MessageReceived>(
        Values{{"type", "bonus_map"}, {"map_name", "Winter Gift"}, {"map_id", "m3"}}));
    play("wait 0.1");
    EXPECT_THAT(texts(), Contains("You received the bonus map:\nWinter Gift\n Play it from the main menu!"));
    EXPECT_THAT(CommonData::currentUser->data.bonusMaps,
                testing::ElementsAre(Marblo::MapListEntry("Winter Gift", "m3")));
    play("tap OkayButton\nwait 0.1");

    stack().PushState(std::make_unique<Marblo::MessageReceived>(Values{{"type", "text_message"}, {"text", "  Hi,\n"}}));
    play("wait 0.1");
    EXPECT_THAT(texts(), Contains("  Hi,\n"));
    play("tap OkayButton\nwait 0.1");

    for (const Values& unknown : {Values{{"type", "poll"}}, Values{}}) {
        const std::size_t depth = stack().Depth();
        stack().PushState(std::make_unique<Marblo::MessageReceived>(unknown));
        EXPECT_EQ(stack().Depth(), depth);
        EXPECT_THAT(log.takeErrors(), testing::ElementsAre("Received an unknown message key type: " +
                                                           (unknown.empty() ? std::string() : unknown.at("type"))));
    }

    // With no profile to keep it in, the map is not said to be playable.
    play("profile none");
    stack().PushState(std::make_unique<Marblo::MessageReceived>(
        Values{{"type", "bonus_map"}, {"map_name", "Winter Gift"}, {"map_id", "m3"}}));
    play("wait 0.1");
    EXPECT_THAT(texts(), AllOf(Contains(HasSubstr("Sign in to keep it.")), Not(Contains(HasSubstr("Play it")))));
    EXPECT_EQ(log.takeErrors().size(), 1u);
}

TEST_F(BallMazeProfile, AnUploadCountsOnlyWhenItsTaskCompleted) {
    engine::cloud().auth().signOut(); // so that the menu at the bottom fetches no profile when it resumes
    struct Outcome {
        const char* name;
        std::function<void(const engine::AsyncTask&)> finish;
        const char* dialog; ///< Shown in place of the upload, or null when the upload stays.
    };
    const std::vector<Outcome> outcomes{
        {"completed", [](const engine::AsyncTask& task) { task.complete(); }, nullptr},
        {"faulted", [](const engine::AsyncTask& task) { task.fault("offline"); }, "Failed to upload time"},
        {"cancelled", [](const engine::AsyncTask& task) { task.cancel(); },
         "The time was not uploaded: the upload was cancelled."},
    };
    for (const Outcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.name);
        Marblo::ExitResult handed;
        stack().PushState(std::make_unique<Below>(handed));
        stack().PushState(std::make_unique<Marblo::UploadTime>(12345));
        const engine::AsyncTask upload;
        stack().PushState(std::make_unique<Marblo::WaitForTask>(upload, "Uploading"));
        outcome.finish(upload);
        play("wait 0.1");
        if (outcome.dialog) {
            EXPECT_THAT(texts(), Contains(outcome.dialog));
            play("tap OkayButton\nwait 0.1");
            // The dialog took the upload's place, so nothing below hears of an upload.
            EXPECT_FALSE(handed && handed->from<Marblo::UploadTime>());
            log.takeErrors();
        } else {
            EXPECT_FALSE(handed);
            // Any later return to it closes it, handing on that the time was uploaded.
            stack().PushState(std::make_unique<Marblo::BasicDialog>("Saved"));
            play("tap OkayButton\nwait 0.1");
            ASSERT_TRUE(handed && handed->from<Marblo::UploadTime>());
            EXPECT_TRUE(std::any_cast<bool>(handed->data));
        }
        stack().PopState();
    }
    EXPECT_THAT(texts(), Contains("Rollwright"));
}

TEST_F(BallMazeProfile, AnUploadedTimeHidesTheFinishScreensSubmitButton) {
    play("profile u1 Ada\ntap PlayButton\nwait 1\ntap PlayButton\nwait 1\nkey Up 3\nuntil text Goal reached!");
    EXPECT_THAT(texts(), Contains("Submit"));
    stack().PushState(std::make_unique<Marblo::UploadTime>(12345));
    stack().PushState(std::make_unique<Marblo::WaitForTask>(engine::AsyncTask(), "Uploading"));
    dynamic_cast<Marblo::WaitForTask&>(stack().CurrentState()).task.complete();
    play("wait 0.1");
    // The upload stays until something returns to it, and then hands on that the time went up.
    stack().PushState(std::make_unique<Marblo::BasicDialog>("Uploaded"));
    play("tap OkayButton\nwait 0.1");
    EXPECT_THAT(texts(), AllOf(Contains("Goal reached!"), Not(Contains("Submit"))));
}

} // namespace
