/*
 * Builds the panel that praises the player and shows a score. `addWellDone` creates the objects
 * below the stage, gives the manager its sounds, compliments and texts, and binds the ring to the
 * `scored` event. A score sent through that event restarts the ring's sweep, which then advances
 * frame by frame in `onUpdate`.
 */
#include "engine/services/json.h"
#include "engine/services/time.h"
#include "scenes/training/sliding_panel.h"
#include "scenes/training/training_panels.h"

namespace scenes::trainingScreen {
namespace {

using engine::Object;
namespace theme = kit::theme;
namespace type = kit::type;

/// Sweeps its ring up to the score.
class ScoreRing : public engine::Component {
public:
    // Takes a score out of 100 and empties the ring, which `onUpdate` then fills. A score of 45
    // gives a share of 0.45, reached half a second later at 0.9 a second.
    void show(float score) {
        share_ = score / 100;
        object().require<engine::Image>().fillAmount = 0;
    }
    void onUpdate() override {
        constexpr float sharePerSecond = 0.9f;
        float& fill = object().require<engine::Image>().fillAmount;
        fill = std::min(share_, fill + sharePerSecond * engine::time().delta());
    }

private:
    float share_ = 0;
};

void loadCompliments(training::WellDoneManager& wellDone, training::SoundsLibrary& sounds) {
    const auto table = engine::Json::load("tasks/compliments.json");
    std::vector<std::string> voices;
    for (const engine::Json& key : table["voices"].items())
        sounds.addVoice(voices.emplace_back(key.text()));
    for (const engine::Json& entry : table["compliments"].items()) {
        // The index kept with a compliment is its voice's place in "voices", the same order in
        // which `addVoice` was called: the second voice gets 1. The voices must therefore be read
        // first.
        const auto voice = std::ranges::find(voices, entry["text"].text());
        if (voice == voices.end())
            entry["text"].fail("is not among the voices");
        wellDone.compliments.push_back({*voice, static_cast<int>(voice - voices.begin()), entry["from"].integer()});
    }
}

} // namespace

void addWellDone(Object& stage, training::TrainingManager& manager) {
    // Reaches from the task's left edge to the arena's right edge, so the panel spans both places.
    constexpr float width = arenaPlace.x + arenaPlace.width - taskPlace.x;
    Object& root = kit::holder(stage, "WellDone", {taskPlace.x, taskPlace.y, width, taskPlace.height});
    root.tag = training::tags::wellDone;
    root.add<engine::AudioSource>();
    auto& wellDone = root.add<training::WellDoneManager>();
    wellDone.soundsLibrary = manager.soundsLibrary;
    loadCompliments(wellDone, *manager.soundsLibrary);
    manager.wellDoneManager = wellDone;

    Object& title =
        slidingPanel(root, "Compliment", kit::inside(root), {0, -32}, training::tags::wellDoneTitle).object();
    kit::card(title, kit::inside(title));
    wellDone.wellDontText = kit::text(title, {}, type::huge.sized(72).centred(), {32, 40, width - 64, 100});

    Object& score = slidingPanel(root, "TaskScore", {0, 164, width, 380}, {0, -64}).object();
    constexpr float ringSize = 272;
    Object& ring = kit::progressRing(score, {(width - ringSize) / 2, 0, ringSize, ringSize}, 22).object();
    kit::picture(ring, "icons/trophy", kit::middle(ring, 128, 128), theme::highlight);
    wellDone.scored.add(engine::bind(ring.add<ScoreRing>(), &ScoreRing::show));
    wellDone.scoreText = kit::text(score, {}, type::title.sized(56).centred(), {32, 292, width - 64, 80});
}

} // namespace scenes::trainingScreen
