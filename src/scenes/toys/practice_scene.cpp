#include "engine/audio/audio_clip.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/time.h"
#include "engine/services/random.h"
#include "games/scores/clock_text.h"
#include "games/toys/practice_target.h"
#include "games/toys/tilt_cursors.h"
#include "scenes/games/play_frame.h"
#include "scenes/toys/toy_scenes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace scenes {
namespace {

using engine::Vec2;
using kit::Object;

constexpr float arenaSize = 440, cursorRadius = 22, targetRadius = 30;
constexpr int directions = 8;
/// How far out each round's targets lie, within the cursor's reach of 150.
constexpr std::array<float, 3> roundReach{60, 100, 140};

/// One target at a time, in every direction in turn and then farther out; at the end, the time taken.
class PracticeRounds : public engine::Component {
public:
    engine::Handle<Object> arena, endPanel;
    engine::Handle<engine::Text> taken, round, time, finalTime;
    int targetsTaken = 0;
    int roundIndex = 0;

    void onStart() override {
        for (int way = 0; way < directions; ++way)
            order_[static_cast<std::size_t>(way)] = way;
        next();
    }
    void onUpdate() override {
        seconds_ += engine::time().delta();
        taken->text = std::to_string(targetsTaken);
        round->text = std::to_string(roundIndex + 1) + " / " + std::to_string(roundReach.size());
        time->text = games::minutesAndSeconds(seconds_);
    }

private:
    void next() {
        const int inRound = targetsTaken % directions;
        roundIndex = targetsTaken / directions;
        if (roundIndex >= static_cast<int>(roundReach.size())) {
            finalTime->text = games::minutesAndSeconds(seconds_);
            endPanel->setActive(true);
            engine::playOnce(engine::AudioClip("ui/success"));
            return;
        }
        if (inRound == 0)
            for (int way = directions - 1; way > 0; --way)
                std::swap(order_[static_cast<std::size_t>(way)],
                          order_[static_cast<std::size_t>(engine::random().integer(0, way + 1))]);
        const float angle =
            static_cast<float>(order_[static_cast<std::size_t>(inRound)]) * 2 * std::numbers::pi_v<float> / directions;
        const float reach = roundReach[static_cast<std::size_t>(roundIndex)];
        place({std::cos(angle) * reach, std::sin(angle) * reach});
    }
    void place(Vec2 at) {
        Object& target =
            kit::picture(*arena, "toys/target", {0, 0, 2 * targetRadius + 16, 2 * targetRadius + 16}).object();
        target.setLocalPosition({at.x, at.y, 0});
        target.add<engine::Collider2D>(engine::shapes::Circle{targetRadius}).isTrigger = true;
        target.add<games::PracticeTarget>().taken.add([this] {
            ++targetsTaken;
            engine::playOnce(engine::AudioClip("toys/pop"));
            next();
        });
    }

    std::array<int, directions> order_{};
    float seconds_ = 0;
};

} // namespace

void buildPractice(engine::Scene& scene) {
    kit::camera2D(scene);
    const PlayFrame frame = playFrame(scene, {.music = "toys/calm", .activity = "practice"});
    frame.screen.add<games::PracticeGameFlow>();
    Object& arena = kit::holder(frame.screen, "Arena", kit::middle(frame.screen, arenaSize, arenaSize));
    arena.move({0, -0.5f, 0});
    kit::picture(arena, "toys/practice_ring", kit::inside(arena));

    Object& cursor = kit::picture(arena, "toys/cursor", {0, 0, 2 * cursorRadius, 2 * cursorRadius}).object();
    cursor.name = "Cursor";
    cursor.tag = "Player";
    cursor.add<engine::Collider2D>(engine::shapes::Circle{cursorRadius});
    auto& body = cursor.add<engine::Body2D>();
    body.setKinematic(true);
    arena.add<games::PlayerControllerExp>().player = body;

    const EndPanel end = endPanel(frame.screen, "PracticeDone");
    auto& rounds = frame.screen.add<PracticeRounds>();
    rounds.arena = arena;
    rounds.endPanel = end.root;
    rounds.finalTime = endFigure(end, "GameTime");
    endCup(end);
    rounds.taken = hudValue(frame, "PracticeTargets");
    rounds.round = hudValue(frame, "PracticeRound");
    rounds.time = hudValue(frame, "GameTime");
}

} // namespace scenes
