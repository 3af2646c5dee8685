#include "bench/frame_bench.h"
#include "drive/commands.h"

namespace {

/// The e-mail form over the turning sea, with an address typed and the caret blinking in the password field.
void ballMazeSignInForm(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    for (const char* line :
         {"open BallMaze", "wait 1", "tap SettingsButton", "tap MainButton", "wait 0.5", "tap SignInButton", "wait 0.5",
          "tap SignInButton", "wait 0.5", "tap Email", "type ada@example.org", "tap Password"})
        drive::runCommand(session, line);
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(ballMazeSignInForm);

/// The account screen, with its picture and the greyed button.
void ballMazeAccount(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    for (const char* line : {"open BallMaze", "wait 1", "profile ada Ada", "wait 0.5", "tap AccountButton", "wait 0.5"})
        drive::runCommand(session, line);
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(ballMazeAccount);

} // namespace
