/*
 * Builds the widgets of a motion game's HUD and connects them to a UIController, which the
 * GameManager then holds. Most helpers make the objects for one part, add the component that
 * drives them and return it. The floating scores differ: the manager gets a template and a layer
 * for them, as they are made during play. hud needs a manager that already has its game name,
 * since the score table takes it from there.
 */
#include "scenes/motion/motion_hud_parts.h"

#include "engine/animation/animator.h"
#include "engine/animation/poses.h"
#include "engine/services/time.h"
#include "engine/ui/area.h"
#include "engine/ui/widget.h"
#include "games/motion/motion_hud.h"
#include "scenes/games/score_tables.h"

#include <cctype>

namespace scenes::motion {
namespace {

using engine::Object;
using engine::Vec3;
using namespace games::motion;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float hudHeight = 88;
constexpr float barWidth = 220, barHeight = 18;
constexpr float announceSeconds = 2.2f;

/// Lets the level announcement show, then fade; it starts again each time it is switched on.
class FadeAway : public engine::Component {
public:
    float seconds = announceSeconds;

    void onEnable() override { age_ = 0; }
    void onUpdate() override {
        age_ += engine::time().delta();
        // Full for the first half, then falling evenly: with 2.2 seconds the alpha is 1 until 1.1,
        // 0.5 at 1.65 and 0 from 2.2 on. seconds must be above 0, as it divides.
        const float left = 1 - engine::clamp01((age_ - seconds / 2) / (seconds / 2));
        // Needs a Group on the same object, which announcement adds.
        object().require<engine::Group>().color.a = left;
    }

private:
    float age_ = 0;
};

ScoreUI& score(const PlayFrame& frame) {
    engine::Text& value = hudValue(frame, "GameScore");
    auto& shown = value.object().add<ScoreUI>();
    shown.scoreText = value;
    const float bounce = 0.3f;
    // A score that comes during a bounce starts the bounce anew, through the transition from
    // Bounce to itself; otherwise Bounce leads back to Rest.
    shown.animator = value.object()
                         .add<engine::Animator>()
                         .addState({"Rest", 1, true, engine::poses::scale({{0, Vec3(1)}, {1, Vec3(1)}})})
                         .addState({"Bounce",
                                    bounce,
                                    false,
                                    engine::poses::scale({{0, Vec3(1)}, {0.3f, Vec3(1.3f)}, {1, Vec3(1)}}),
                                    {},
                                    {},
                                    "Rest"})
                         .onTrigger("ScoreChanged", "Rest", "Bounce")
                         .onTrigger("ScoreChanged", "Bounce", "Bounce");
    return shown;
}

NextLevelBar& progress(const PlayFrame& frame) {
    Object& plate = kit::box(frame.hud, theme::background.withAlpha(0.82f),
                             {0, 0, barWidth + 2 * theme::smallGap, hudHeight}, theme::controlRadius)
                        .object();
    plate.name = "MotionNextLevel";
    kit::text(plate, "MotionNextLevel", type::small.centred(), {theme::smallGap, 8, barWidth, 26});
    kit::box(plate, theme::control, {theme::smallGap, 48, barWidth, barHeight}, barHeight / 2);
    // The fill grows from its left end, where its holder sits.
    Object& pivot = kit::holder(plate, "FillPivot", {theme::smallGap, 48, 0, barHeight});
    // The fill has its full 220 inside a pivot of no width, so scaling the pivot to a quarter in x
    // would show 55.
    kit::box(pivot, theme::accent, {0, 0, barWidth, barHeight}, barHeight / 2);
    auto& bar = plate.add<NextLevelBar>();
    bar._fill = pivot;
    return bar;
}

LevelupIndicator& announcement(kit::Object& screen) {
    Object& holder = kit::holder(screen, "LevelUp", {340, 116, 600, 190});
    holder.add<engine::Group>();
    holder.add<FadeAway>();
    kit::text(holder, "MotionLevelUp", type::heading.centred().in(theme::text), {0, 0, 600, 50});
    // Made without words; LevelupIndicator gets it to fill in.
    auto& number = kit::text(holder, {}, type::huge.centred().in(theme::highlight), {0, 50, 600, 130});
    auto& shown = holder.add<LevelupIndicator>();
    shown._levelText = number;
    return shown;
}

// The builder runs later, for each copy made. It captures nothing, so it does not depend on
// anything from this call still existing.
engine::Template floatingScore() {
    return {"ScoreIndicator", [](Object& made) {
                made.add<engine::Area>().setSize({200, 60});
                // The shadow is made first and lies 3 units right and down, so that the value
                // covers it.
                auto& shadow = kit::text(
                    made, {}, type::title.centred().in(engine::Color::hex(0x050B14).withAlpha(0.5f)), {3, 3, 200, 60});
                auto& value = kit::text(made, {}, type::title.centred(), {0, 0, 200, 60});
                auto& indicator = made.add<ScoreIndicator>();
                indicator.text = value;
                indicator.shadow = shadow;
            }};
}

EndGameUI& results(const PlayFrame& frame, const GameManager& game) {
    const EndPanel end = endPanel(frame.screen, "GameOver");
    auto& shown = end.root.add<EndGameUI>();
    shown.collectedText = endFigure(end, "MotionCollected");
    shown.scoreText = endFigure(end, "GameScore");
    shown.restartText = endFigure(end, "MotionNextGame");
    auto& table = motionScores(end.side, kit::inside(end.side));
    table.GameName = game._gameName;
    shown.highscores = table;
    return shown;
}

} // namespace

std::string key(const MotionLook& look, std::string_view suffix) {
    std::string name = look.key;
    // Goes through unsigned char because toupper is undefined for other negative values. "sky"
    // with "TutorialText" gives "MotionSkyTutorialText".
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "Motion" + name + std::string(suffix);
}

void hud(const PlayFrame& frame, GameManager& game, const MotionLook& look) {
    Object& holder = kit::holder(frame.screen, "MotionHud");
    auto& ui = holder.add<UIController>();
    ui.gameplayPanel = frame.hud;
    ui.scoreUI = score(frame);
    ui.livesText = hudValue(frame, "MotionLives", 128);
    ui.levelText = hudValue(frame, "MotionLevel", 128);
    ui.nextLevelBar = progress(frame);
    ui.levelupIndicator = announcement(frame.screen);
    Object& floating = kit::holder(frame.screen, "ScoreIndicators");
    // Second among the screen's children, so that panels later in the order, such as the end
    // panel, cover the floating scores.
    floating.setSiblingIndex(1);
    game.indicators = floating;
    game.scoreIndicator = floatingScore();
    ui.endGameUI = results(frame, game);
    game._uiController = ui;
    (void)look;
}

} // namespace scenes::motion
