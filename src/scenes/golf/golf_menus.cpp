/*
 * Builds golf's screens around the course itself and registers the golf scenes. A card on the
 * level select holds a band's launch settings and opens the countdown, which leads to the course
 * for one or two players; the pages after a course and after a round show times, and "PlayAgain"
 * returns to the level select. The screens share no objects: the course index comes from Globals
 * and the two-player choice from MasterManager. The countdown and both result pages also carry the
 * workout watcher.
 */
#include "core/navigation/master_manager.h"
#include "core/texts/text.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body_2d.h"
#include "games/golf/globals.h"
#include "games/golf/golf_screens.h"
#include "games/launch/launch_buttons.h"
#include "scenes/golf/golf_scenes.h"
#include "scenes/gym/gym_scenes.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using core::MasterManager;
using engine::Object;
using games::golf::Globals;
namespace theme = kit::theme;

using core::ScenesStrings;
// Marks the easy card; the other bands take theme::card.
constexpr engine::Color recommended = engine::Color::hex(0x11655F);

// One choice on the level select. `firstLevel` counts from 0, while the screens show courses
// counted from 1.
struct Band {
    const char* title;
    const char* note;
    const char* emblem;
    int firstLevel, difficulty;
};

// Medium and hard start one past the end level of the band before: if easy ended at index 4,
// medium would begin at 5, shown as course 6. Free ride starts at 0 as easy does, so the
// difficulty is what tells those two apart.
constexpr std::array<Band, 4> bands{{
    {"GolfEasy", "GolfEasyNote", "golf/emblem_flag", 0, Globals::EASY},
    {"GolfMedium", "GolfMediumNote", "golf/emblem_tee", Globals::EasyEndLevel + 1, Globals::MEDIUM},
    {"GolfHard", "GolfHardNote", "golf/emblem_club", Globals::MeduimEndLevel + 1, Globals::HARD},
    {"GolfFreeRide", "GolfFreeRideNote", "golf/emblem_star", 0, Globals::FREERIDE},
}};

/// A card that starts a round of one band from its first course.
void bandCard(Object& parent, const Band& band, kit::Place place) {
    // In a card 244 high the emblem starts at 74, the title runs from 66 to 114 and the note from
    // 122 to 186, so the two texts sit on either side of the middle.
    constexpr float padding = 20, side = 96;
    // Tested by difficulty, because firstLevel is 0 for free ride too.
    const bool first = band.difficulty == Globals::EASY;
    Object& card = kit::box(parent, first ? recommended : theme::card, place, theme::cardRadius).object();
    card.name = band.title;
    kit::picture(card, band.emblem, {padding, (place.height - side) / 2, side, side});
    const float left = padding + side + theme::gap, width = place.width - left - padding;
    kit::text(card, band.title, kit::type::heading, {left, place.height / 2 - 56, width, 48});
    kit::text(card, band.note, kit::type::note.top(), {left, place.height / 2, width, 64});
    // The settings sit on the card's own component, so the click has to name just the scene to
    // open.
    auto& launch = card.add<games::TemplateBtnScript>(
        core::LaunchSettings{.level = band.firstLevel, .difficulty = band.difficulty, .time = 0});
    kit::makeButton(card, engine::bind(launch, &games::TemplateBtnScript::ClickWithSettings,
                                       std::string(ScenesStrings::GolfCountdown)));
}

void buildLevelSelect(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "Golf", MasterManager::quitToMainMenu);
    kit::music(scene, "golf/theme");
    kit::text(page.body, "GolfPickRound", kit::type::body.in(theme::secondary), {0, 0, 1216, 40});
    constexpr float top = 64, width = 596, height = 244;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const auto column = static_cast<float>(i % 2), line = static_cast<float>(i / 2);
        bandCard(page.body, bands[i],
                 {column * (width + theme::gap), top + line * (height + theme::gap), width, height});
    }
}

// The countdown's texts share one place, centred on a screen 1280 wide (240 + 800 / 2 = 640), so
// one at most may be shown at first. Without gravity the body stays put until it is pushed, and
// the drag then slows it down.
Object& driftingText(Object& parent, kit::Words words, float size, bool shown) {
    auto& label = kit::text(parent, std::move(words), kit::type::huge.sized(size).centred(), {240, 200, 800, 200});
    auto& body = label.object().add<engine::Body2D>();
    body.gravityScale = 0;
    body.drag = 2;
    body.mass = 8; // So that the countdown's push carries it about a hundred points.
    label.object().setActive(shown);
    return label.object();
}

/// Which course comes next, counted from 1.
class NextCourse : public engine::Component {
public:
    engine::Handle<engine::Text> label;
    std::string key = "GolfCourseNumber"; ///< A text with a place for the number.

    // Runs at start and not while building, so a builder may still change `key` after adding the
    // component, as buildWellDone does. Level 0 gives course 1.
    void onStart() override { label->text = core::text(key, Globals::level() + 1); }
};

void playOnStart(engine::Scene& scene, const char* clip) {
    // The clip gets an object and a source of its own, apart from the scene's music.
    auto& source = scene.create("Sound").add<engine::AudioSource>();
    source.clip = clip;
    source.playOnStart = true;
}

Object& groundScreen(engine::Scene& scene) {
    kit::camera2D(scene, theme::background);
    Object& screen = kit::canvas(scene);
    // Added first, so that what callers put on the canvas later is drawn over it. The tint dims
    // the stripes behind the text.
    kit::picture(screen, "golf/ground_stripes", kit::inside(screen), engine::Color{0.55f, 0.6f, 0.65f, 1});
    return screen;
}

void buildCountdown(engine::Scene& scene) {
    Object& screen = groundScreen(scene);
    kit::backButton(screen, MasterManager::quitToMainMenu);
    auto& next = screen.add<NextCourse>();
    next.label = kit::text(screen, {}, kit::type::title.centred(), {240, 520, 800, 64});
    auto& wait = screen.add<games::golf::WaitForIt>();
    wait.getReady = driftingText(screen, "GolfGetReady", 96, true);
    wait.three = driftingText(screen, kit::literal("3"), 200, false);
    wait.two = driftingText(screen, kit::literal("2"), 200, false);
    wait.one = driftingText(screen, kit::literal("1"), 200, false);
    // Chosen while the scene is built, so two-player mode must be set before the countdown opens.
    // Both names are registered in addGolfScenes.
    wait.nextScene = MasterManager::TwoPlayerModeEnabled ? ScenesStrings::Golf2players : ScenesStrings::Golf;
    carryGolfWatcher(screen, golfClockOnPages);
}

void buildWellDone(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "GolfWellDone", MasterManager::quitToMainMenu);
    kit::music(scene, "golf/theme");
    kit::picture(page.body, "games/cup", {0, 60, 480, 400});
    // The children take 128 + 128 + 64 = 320 of the column's 420 points, which leaves 100 for the
    // gaps between them.
    Object& figures = kit::column(page.body, {540, 40, 560, 420});
    auto& screen = page.screen.add<games::golf::welldone>();
    screen.leveltime = kit::statCard(figures, "GolfThisCourse", {.height = 128}, kit::type::figure);
    screen.totaltime = kit::statCard(figures, "GolfSoFar", {.height = 128}, kit::type::figure);
    auto& next = page.screen.add<NextCourse>();
    next.label = kit::text(figures, {}, kit::type::heading, {.height = 64});
    next.key = "GolfNextCourse";
    playOnStart(scene, "golf/cheer");
    carryGolfWatcher(page.screen, golfClockOnPages);
}

void buildGameOver(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "GolfRoundDone", MasterManager::quitToMainMenu);
    kit::music(scene, "golf/theme");
    kit::picture(page.body, "games/cup", {0, 60, 480, 400});
    Object& figures = kit::column(page.body, {540, 60, 560, 380});
    auto& end = page.screen.add<games::golf::WorldEnd>();
    end.totaltime = kit::statCard(figures, "GolfRoundTime", {.height = 160}, kit::type::huge.sized(72));
    kit::text(figures, "GolfRoundNote", kit::type::note, {.height = 64});
    Object& actions = kit::row(figures, {.height = theme::touch});
    kit::button(actions, "ExitGame", MasterManager::quitToMainMenu);
    // Goes back to the choice of a band, not straight into the same round.
    auto& again = kit::primaryButton(actions, "PlayAgain", kit::open(ScenesStrings::GolfLevelSelect));
    again.object().add<games::golf::Restart>().btnTexture = "golf/emblem_star";
    playOnStart(scene, "golf/fanfare");
    carryGolfWatcher(page.screen, golfClockOnPages);
}

} // namespace

void carryGolfWatcher(Object& screen, kit::Place clock) {
    // The score component belongs to the screen; the gym watcher gets a pointer to it.
    carryGymWatcher(screen, clock, &screen.add<training::GymScoreControlerGolf>());
}

void addGolfScenes(engine::Scenes& catalogue) {
    catalogue.add(ScenesStrings::GolfLevelSelect, buildLevelSelect);
    catalogue.add(ScenesStrings::GolfCountdown, buildCountdown);
    // Both course scenes come from one builder and differ in the flag that adds the second ball.
    catalogue.add(ScenesStrings::Golf, [](engine::Scene& scene) { buildGolfCourse(scene, false); });
    catalogue.add(ScenesStrings::Golf2players, [](engine::Scene& scene) { buildGolfCourse(scene, true); });
    catalogue.add(ScenesStrings::GolfWellDone, buildWellDone);
    catalogue.add(ScenesStrings::GolfGameOver, buildGameOver);
}

} // namespace scenes
