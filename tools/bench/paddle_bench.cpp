/*
 * Measures the frames of two paddle scenes that share one set-up: start with a board, open the
 * scene, pass the tutorial, then let a scripted player steer by the ball.
 */
#include "bench/frame_bench.h"
#include "drive/scripted_player.h"
#include "engine/scene/scene.h"

namespace {

/// A paddle game past its tutorial, with a player who leans after the ball.
void paddleScene(benchmark::State& state, const char* scene) {
    drive::Session session;
    session.startWithBoard();
    session.open(scene);
    session.passTutorial();
    // Looks the ball up anew at each call, and gives a default vector while there is none.
    const drive::ScriptedPlayer player(session, [] {
        const engine::Object* ball = engine::findByName("Ball");
        return ball ? engine::Vec2{ball->position().x, ball->position().y} : engine::Vec2{};
    });
    bench::measureFrames(state, session);
}

void paddleRing(benchmark::State& state) {
    paddleScene(state, "Paddle");
}
VIMO_FRAME_BENCHMARK(paddleRing);

void paddleDuel(benchmark::State& state) {
    paddleScene(state, "PaddleDuel");
}
VIMO_FRAME_BENCHMARK(paddleDuel);

} // namespace
