#pragma once

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/main_game.h"
#include "engine/services/cloud.h"
#include "engine/services/files.h"
#include "platform/cloud/cloud_client.h"
#include "support/journey_test.h"

#include <QTcpServer>

namespace testing_support {

/// The ball maze's sign-in and account screens, played from its main menu on the cloud of the device.
class BallMazeSignIn : public JourneyTest {
protected:
    BallMazeSignIn() {
        startWithKeys();
        play("open BallMaze\nwait 1");
    }

    Marblo::StateManager& stack() { return Marblo::CommonData::mainGame->stateManager; }
    engine::CloudAuth& auth() { return engine::cloud().auth(); }
    std::optional<std::string> signedIn() {
        const auto user = auth().currentUser();
        return user ? user->email.value_or("guest") : std::optional<std::string>();
    }

    /// With nobody signed in, leaving settings brings a main menu that offers to sign in; that opens the choice.
    void openChoice() {
        auth().signOut();
        play("tap SettingsButton\ntap MainButton\nwait 0.5\ntap SignInButton\nwait 0.5");
        ASSERT_TRUE(app.shows("Play as a guest"));
    }
    /// Empties the field and types into it.
    void fill(const std::string& field, const std::string& text) {
        play("tap " + field);
        for (int i = 0; i < 40; ++i)
            app.key(engine::Key::Backspace);
        if (!text.empty())
            play("type " + text);
    }
    void emailForm(const std::string& address, const std::string& password) {
        fill("Email", address);
        fill("Password", password);
        play("tap ContinueButton\nwait 0.5");
    }
    /// The account screen, which needs a loaded profile.
    /// It waits for the main menu, behind the profile fetch that a sign-in starts.
    void openAccount() { play("until text Rollwright\nprofile player Player\nwait 0.5\ntap AccountButton\nwait 0.5"); }
    /// The state on top, which the test drives past the screen where no tap can reach.
    template <class State>
    State& top() {
        auto* state = dynamic_cast<State*>(&stack().CurrentState());
        if (!state)
            throw std::logic_error("another state is on top");
        return *state;
    }
    void click(const engine::Handle<engine::Object>& button) { stack().HandleUIEvent(*button); }
    /// Accounts on a server that cannot be reached, with the game opened anew on them, since what the scene holds of
    /// the cloud belongs to the one it was opened with. With `session`, ada was signed in there before.
    void loseTheServer(bool session) {
        QTcpServer stopped;
        ASSERT_TRUE(stopped.listen(QHostAddress::LocalHost));
        const std::string url = "http://127.0.0.1:" + std::to_string(stopped.serverPort());
        stopped.close();
        if (session) {
            ASSERT_FALSE(engine::writeFileAtomically(app.dataFolder() / "cloud_session.json",
                                                     R"({"id": "ada", "token": "earlier", "issuer": ")" + url + "\"}"));
        }
        // Out of the game first: it counts its time into the cloud it started with when it closes.
        play("open MainMenu\nwait 0.1");
        engine::services().provide<engine::Cloud, platform::CloudClient>(
            platform::CloudOptions{app.dataFolder(), url, true});
        play("open BallMaze\nwait 1");
    }
    static engine::AsyncTask cancelled() {
        engine::AsyncTask task;
        task.cancel();
        return task;
    }
};

} // namespace testing_support
