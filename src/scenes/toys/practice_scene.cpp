/*
 * Builds the tilt practice, in which a cursor takes 24 flowers in three rounds of eight, each
 * round farther from the middle, and the time is shown at the end. PracticeRounds drives it as a
 * chain: next places one target, and taking that target counts it, leaves a bloom and calls next
 * again until the rounds run out. The number taken is the one piece of progress; the round and the
 * place within it are worked out from it. buildPractice must fill the component's handles before
 * it starts, because they are used without a check.
 */
#include "engine/animation/grow_in.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/services/random.h"
#include "engine/services/time.h"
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
namespace theme = kit::theme;

// The outermost target reaches 140 + 30 = 170 from the middle, well within the arena's half-size
// of 220.
constexpr float arenaSize = 440, cursorRadius = 22, targetRadius = 30;
constexpr float bloomSize = 36, pipSize = 28, pipGap = 12;
constexpr int directions = 8;
constexpr int petalsPerHit = 24;
/// How far out each round's targets lie, within the cursor's reach of 150.
constexpr std::array<float, 3> roundReach{60, 100, 140};

/// One target at a time, in every direction in turn and then farther out; at the end, the time taken. Each flower
/// taken bursts into petals, leaves a bloom where it stood and ticks off one of the round's marks.
class PracticeRounds : public engine::Component {
public:
    engine::Handle<Object> arena, endPanel;
    engine::Handle<engine::Text> taken, round, time, finalTime;
    engine::Handle<engine::ParticleEmitter> petals;
    std::array<engine::Handle<engine::Image>, directions> marks; ///< The round's targets, ticked off as taken.
    int targetsTaken = 0;
    int roundIndex = 0;

    // Fills the order with 0 to 7, which the shuffle in next then mixes; without this every entry
    // would be 0 and every target would lie in the same direction.
    void onStart() override {
        for (int way = 0; way < directions; ++way)
            order_[static_cast<std::size_t>(way)] = way;
        next();
    }
    void onUpdate() override {
        seconds_ += engine::time().delta();
        taken->text = std::to_string(targetsTaken);
        const auto rounds = static_cast<int>(roundReach.size());
        // After the last target roundIndex is 3, so without the limit the label would read "4 / 3"
        // on the end panel's screen.
        round->text = std::to_string(std::min(roundIndex + 1, rounds)) + " / " + std::to_string(rounds);
        time->text = games::minutesAndSeconds(seconds_);
    }

private:
    // Works out the round from the count: 9 taken gives round index 1 and place 1 in it, and 24
    // gives round index 3, which is past the last reach and ends the practice.
    void next() {
        const int inRound = targetsTaken % directions;
        roundIndex = targetsTaken / directions;
        const bool finished = roundIndex >= static_cast<int>(roundReach.size());
        // At the finish inRound is 0 again, so the full count is passed instead to keep all eight
        // marks ticked.
        tickOff(finished ? directions : inRound);
        if (finished) {
            // Written once, so the shown result stays fixed even though seconds_ may go on
            // counting.
            finalTime->text = games::minutesAndSeconds(seconds_);
            endPanel->setActive(true);
            engine::playOnce(engine::AudioClip("ui/success"));
            // Leaves before roundReach is read with an index past its end, and before clearBlooms,
            // so the last round's blooms stay on the lawn.
            return;
        }
        if (inRound == 0) {
            clearBlooms();
            // Shuffles the eight directions from the back, swapping each with itself or an earlier
            // one, so every direction comes up once a round. The upper bound has to be exclusive:
            // for way 7 the draw must stay within 0 to 7.
            for (int way = directions - 1; way > 0; --way)
                std::swap(order_[static_cast<std::size_t>(way)],
                          order_[static_cast<std::size_t>(engine::random().integer(0, way + 1))]);
        }
        // Turns a direction into an eighth of a circle: direction 2 gives a quarter turn, which in
        // the first round puts the target at (0, 60).
        const float angle =
            static_cast<float>(order_[static_cast<std::size_t>(inRound)]) * 2 * std::numbers::pi_v<float> / directions;
        const float reach = roundReach[static_cast<std::size_t>(roundIndex)];
        place({std::cos(angle) * reach, std::sin(angle) * reach});
    }
    void place(Vec2 at) {
        Object& target =
            kit::picture(*arena, "toys/flower", {0, 0, 2 * targetRadius + 16, 2 * targetRadius + 16}).object();
        target.setLocalPosition({at.x, at.y, 0});
        target.add<engine::GrowIn>();
        target.add<engine::Collider2D>(engine::shapes::Circle{targetRadius}).isTrigger = true;
        // The position is captured by copy, because the handler runs long after this call has
        // returned. The count goes up before next is called, which reads it to choose the
        // following target.
        target.add<games::PracticeTarget>().taken.add([this, at] {
            ++targetsTaken;
            engine::playOnce(engine::AudioClip("toys/pop"));
            bloom(at);
            next();
        });
    }
    // Sets every mark, not just the newest, so the same call that ticks one off also opens all of
    // them again for a new round.
    void tickOff(int done) {
        for (std::size_t mark = 0; mark < marks.size(); ++mark)
            marks[mark]->picture = static_cast<int>(mark) < done ? "toys/pip_done" : "toys/pip_open";
    }
    void bloom(Vec2 at) {
        Object& left = kit::picture(*arena, "toys/bloom", {0, 0, bloomSize, bloomSize}).object();
        left.name = "Bloom";
        left.setLocalPosition({at.x, at.y, 0});
        left.add<engine::GrowIn>();
        blooms_.emplace_back(left);
        // One emitter serves all the flowers, so it is moved to the spot before the petals are
        // released.
        petals->object().setLocalPosition({at.x, at.y, 0});
        petals->emit(petalsPerHit);
    }
    void clearBlooms() {
        // Blooms already gone are skipped, and the list is then emptied so that the next round
        // starts without old handles.
        for (const engine::Handle<Object>& left : blooms_)
            if (left)
                left->destroy();
        blooms_.clear();
    }

    std::array<int, directions> order_{};
    std::vector<engine::Handle<Object>> blooms_;
    float seconds_ = 0;
};

} // namespace

void buildPractice(engine::Scene& scene) {
    kit::camera2D(scene);
    scene.create("Backdrop").add<engine::Sprite>("toys/practice_field", Vec2{24, 14}, -10);
    const PlayFrame frame = playFrame(scene, {.music = "toys/calm", .activity = "practice"});
    frame.screen.add<games::PracticeGameFlow>();
    Object& arena = kit::holder(frame.screen, "Arena", kit::middle(frame.screen, arenaSize, arenaSize));
    arena.move({0, -0.5f, 0});
    kit::picture(arena, "toys/practice_lawn", kit::inside(arena));
    // Has no size, as it merely marks the point from which the petals fly.
    Object& burst = kit::holder(arena, "Petals", {0, 0, 0, 0});
    auto& petals = burst.add<engine::ParticleEmitter>();
    // Silent until bloom asks for a burst, so no petals appear when the scene opens.
    petals.playOnStart = false;
    petals.speed = {60, 180};
    petals.spread = 180;
    petals.drag = 3;
    petals.size = {8, 16};
    petals.lifetime = {0.5f, 0.9f};
    petals.spin = {-180, 180};
    petals.palette = {theme::danger, engine::Color::hex(0xFDA4AF), engine::Color::hex(0xFFF1F2)};

    Object& cursor = kit::picture(arena, "toys/cursor", {0, 0, 2 * cursorRadius, 2 * cursorRadius}).object();
    cursor.name = "Cursor";
    cursor.tag = "Player";
    cursor.add<engine::Collider2D>(engine::shapes::Circle{cursorRadius});
    auto& body = cursor.add<engine::Body2D>();
    // Moved by its controller alone; the collider and the body let the targets notice it.
    body.setKinematic(true);
    arena.add<games::PlayerControllerExp>().player = body;

    const EndPanel end = endPanel(frame.screen, "PracticeDone");
    auto& rounds = frame.screen.add<PracticeRounds>();
    rounds.arena = arena;
    rounds.petals = petals;
    // Eight marks of 28 and seven gaps of 12 make 224 + 84 = 308, plus a small gap at each end;
    // the plate is then centred on the 1280-wide screen.
    constexpr float marksWidth = directions * pipSize + (directions - 1) * pipGap + 2 * theme::smallGap;
    Object& plate = kit::box(frame.screen, theme::background.withAlpha(0.7f),
                             {(1280 - marksWidth) / 2, 640, marksWidth, pipSize + theme::smallGap}, 22)
                        .object();
    plate.name = "RoundMarks";
    Object& row = kit::row(plate, kit::inside(plate, 8), pipGap);
    // The array's order is the order in the row, so tickOff fills the marks from the first one
    // made.
    for (engine::Handle<engine::Image>& mark : rounds.marks)
        mark = kit::picture(row, "toys/pip_open", {0, 0, pipSize, pipSize});
    rounds.endPanel = end.root;
    rounds.finalTime = endFigure(end, "GameTime");
    endCup(end);
    rounds.taken = hudValue(frame, "PracticeTargets");
    rounds.round = hudValue(frame, "PracticeRound");
    rounds.time = hudValue(frame, "GameTime");
}

} // namespace scenes
