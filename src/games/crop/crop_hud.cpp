/*
 * Fills in the crop game's scores, clocks and settings menu from the shared ProcGen, Settings and
 * States objects. CountPassed adds to the totals of plants gone by, and the score displays set the
 * reaped totals against them. The displays refresh every frame and skip the work while an object
 * they need is absent. Sliders take their starting value from Settings and afterwards show their
 * own value, with the label following the knob.
 */
#include "games/crop/crop_hud.h"

#include "core/utilities/math_utils.h"
#include "engine/services/number_text.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "games/crop/crop_settings.h"
#include "games/crop/proc_gen.h"
#include "games/crop/shares.h"
#include "games/crop/states.h"
#include "games/crop/ui_manager.h"

#include <cmath>
#include <fmt/format.h>

namespace games::crop {
namespace {

using engine::Object;
using GameState = States::GameState;

constexpr int secondsAMinute = 60;
constexpr float whole = 100;

// The first direct child with a text wins over a text on the object itself; the result is null
// when neither exists.
engine::Text* childText(Object& object) {
    for (Object* child : object.children())
        if (auto* text = child->get<engine::Text>())
            return text;
    return object.get<engine::Text>();
}

std::string percentText(float value) {
    return engine::floatText(value) + "%";
}

float share(ShowScore::Type type, int wheatPercent, bool roundTotal) {
    // Callers must check ProcGen::Instance first, as it is dereferenced unguarded here.
    const ProcGen& field = *ProcGen::Instance;
    switch (type) {
    case ShowScore::Type::Wheat:
        return reapShare(field.totalWheatReaped, field.totalWheatPassed);
    case ShowScore::Type::Corn:
        return reapShare(field.totalCornReaped, field.totalCornPassed);
    case ShowScore::Type::Total:
        break;
    }
    // Only the total weighs the two crops against each other, so wheatPercent and roundTotal have
    // no effect on the single shares.
    const float total = totalShare(field.totalWheatReaped, field.totalWheatPassed, field.totalCornReaped,
                                   field.totalCornPassed, wheatPercent);
    // In the default rounding mode halves go to the even number: 62.5 gives 62 and 63.5 gives 64.
    // The result is capped at 100.
    return roundTotal ? std::min(std::nearbyint(total), whole) : total;
}

void setText(Object& object, const std::string& text) {
    if (engine::Text* shown = childText(object))
        shown->text = text;
}

/// Children drawn as a share of themselves show `amount` of their length.
void setFills(Object& object, float amount) {
    // Images drawn whole are skipped, so backgrounds and frames of that kind keep their look.
    for (auto* image : object.getAllInChildren<engine::Image>(engine::Search::Everything))
        if (image->fill != engine::Image::Fill::Whole)
            image->fillAmount = amount;
}

const char* levelName(int level) {
    switch (level) {
    case Hard:
        return TextHolder::diffLevelHard;
    case Medium:
        return TextHolder::diffLevelMed;
    case Easy:
        return TextHolder::diffLevelEasy;
    default:
        // A number outside the three levels shows up as this word on the label.
        return "ERROR";
    }
}

/// Where the knob's centre lies, along the slider, from its middle.
float knobX(const engine::Slider& slider) {
    const float width = slider.bounds().width();
    // The knob's centre stops one radius short of either end. For a width of 200, a radius of 10
    // and a value of 75 between 0 and 100, travel is 90 and the result is -90 + 180 * 0.75 = 45.
    const float travel = width / 2 - slider.knobRadius;
    const float range = slider.maximum - slider.minimum;
    // An empty range would divide by zero; the knob is then taken to be at the left end.
    const float fraction = range > 0 ? (slider.value() - slider.minimum) / range : 0;
    return -travel + 2 * travel * fraction;
}

} // namespace

void ShowScore::onStart() {
    setText(object(), "0%");
}

void ShowScore::onUpdate() {
    if (!ProcGen::Instance || !Settings::Instance)
        return;
    // The total is left unrounded here, while the overlay asks for a rounded one.
    const float value = share(type, Settings::Instance->wheatPercentBalance, false);
    setText(object(), percentText(value));
    // The fill takes a fraction, so 40 percent becomes 0.4.
    if (type != Type::Total)
        setFills(object(), value / whole);
}

void ShowScoreOverlay::onStart() {
    setText(object(), "0%");
}

void ShowScoreOverlay::onUpdate() {
    if (!ProcGen::Instance || !Settings::Instance || !States::Instance)
        return;
    const Settings& tuning = *Settings::Instance;
    // A free ride weighs wheat against corn with its own balance.
    const int balance = States::Instance->isFreeRide() ? tuning.freeRideWheatBalance : tuning.wheatPercentBalance;
    // The cast relies on this type using the same numbers as ShowScore::Type.
    setText(object(), percentText(share(static_cast<ShowScore::Type>(type), balance, true)));
}

void ShowTime::onStart() {
    setText(object(), "00:00");
}

void ShowTime::onUpdate() {
    const States* states = States::Instance.get();
    if (!states || !Settings::Instance)
        return;
    const int length = Settings::Instance->maxPlayTimeSeconds;
    const bool custom = states->isCustomGame();
    // Outside a custom game the endless time is shown. In a custom game the menu clock counts up
    // and the other counts down: with a length of 300 and 40 seconds played they show 40 and 260.
    const int shown = !custom     ? states->endlessTimePlayed
                      : menuClock ? states->timePlayed
                                  : length - states->timePlayed;
    setText(object(), clockText(shown));
    // The casts keep the fraction, so 90 of 300 seconds fill 0.3; a length of zero leaves the bar
    // empty.
    if (menuClock)
        setFills(object(), length > 0 ? static_cast<float>(states->timePlayed) / static_cast<float>(length) : 0);
}

void CountPassed::onUpdate() {
    const States* states = States::Instance.get();
    // Depth falls as the field rolls in, so a plant counts once its z is no greater than
    // passedDepth, and only during play.
    if (marked || !states || !states->isPlaying() || !ProcGen::Instance || object().position().z > passedDepth)
        return;
    // Set before the tags are compared, so each object is counted at most once and one with
    // another tag is not looked at again.
    marked = true;
    if (object().tag == tags::wheat)
        ++ProcGen::Instance->totalWheatPassed;
    else if (object().tag == tags::corn)
        ++ProcGen::Instance->totalCornPassed;
}

void TextMarker::onStart() {
    // The type is used directly as an index, so this order has to match its enumerators. A new one
    // needs its text at the same place here.
    static constexpr const char* texts[]{TextHolder::titleDiffLevelChange,
                                         TextHolder::titleTimeChange,
                                         TextHolder::titleBalanceSidesChange,
                                         TextHolder::diffLevelHard,
                                         TextHolder::diffLevelMed,
                                         TextHolder::diffLevelEasy,
                                         "6",
                                         "1",
                                         TextHolder::rightLeftModeMax,
                                         TextHolder::rightLeftModeMin};
    if (auto* text = object().getInChildren<engine::Text>(engine::Search::Everything))
        text->text = texts[static_cast<int>(type)];
}

void SliderMover::onCreate() {
    // References set beforehand are kept; otherwise the label is found through its marker
    // component below the slider.
    if (!t && sl)
        if (auto* marked = sl->object().getInChildren<CurrentSliderText>(engine::Search::Everything))
            t = marked->object().get<engine::Text>();
    if (!xPos && t)
        xPos = t->object();
    // The startValue overrides read Settings without a check of their own, so this test has to
    // come first.
    if (sl && Settings::Instance)
        sl->setValueSilently(startValue());
}

void SliderMover::onUpdate() {
    if (!sl || !t)
        return;
    t->text = label(sl->value());
    if (xPos) {
        const engine::Vec3 at = xPos->localPosition();
        // Only x follows the knob; the label keeps its height and depth.
        xPos->setLocalPosition({knobX(*sl), at.y, at.z});
    }
}

float TimeSliderMover::startValue() const {
    // The division is between whole numbers, so 150 seconds start the slider at 2 minutes.
    return static_cast<float>(Settings::Instance->maxPlayTimeSeconds / secondsAMinute);
}

std::string TimeSliderMover::label(float value) const {
    return engine::floatText(value);
}

float DiffSliderMover::startValue() const {
    return static_cast<float>(Settings::Instance->gameDifficultyLevel);
}

std::string DiffSliderMover::label(float value) const {
    // The value is cut to a whole number before the lookup, so 1.9 counts as 1.
    return levelName(static_cast<int>(value));
}

void CropSliderMover::onCreate() {
    if (sl) {
        Object& around = sl->object();
        if (!tr)
            if (auto* marked = around.getInChildren<CurrentRightSliderText>(engine::Search::Everything))
                tr = marked->object().get<engine::Text>();
        if (!tl)
            if (auto* marked = around.getInChildren<CurrentLeftSliderText>(engine::Search::Everything))
                tl = marked->object().get<engine::Text>();
        if (Settings::Instance)
            sl->setValueSilently(static_cast<float>(Settings::Instance->wheatPercentBalance));
    }
    if (!xPosR && tr)
        xPosR = tr->object();
    if (!xPosL && tl)
        xPosL = tl->object();
}

void CropSliderMover::onUpdate() {
    if (!sl)
        return;
    const float value = sl->value();
    // The right label shows the wheat share and the left one the rest. Both come from the same
    // whole number and so add up to 100: a value of 62.7 gives 62% and 38%.
    const int percent = static_cast<int>(value);
    if (tr)
        tr->text = fmt::format("{}%", percent);
    if (tl)
        tl->text = fmt::format("{}%", 100 - percent);
    const auto slide = [](engine::Handle<Object>& label, float x) {
        if (label) {
            const engine::Vec3 at = label->localPosition();
            label->setLocalPosition({x, at.y, at.z});
        }
    };
    // Both labels shift the same way and stay labelTravel apart: at 100 the right one is at 0 and
    // the left one at -labelTravel, while at 0 they are at labelTravel and 0.
    slide(xPosR, core::MyMathf::Remap(value, whole, 0, 0, labelTravel));
    slide(xPosL, core::MyMathf::Remap(value, whole, 0, -labelTravel, 0));
}

void DiffLevelChooser::onCreate() {
    if (!selector && object().childCount() > 0)
        selector = object().child(0);
}

void DiffLevelChooser::onUpdate() {
    if (!selector || !Settings::Instance)
        return;
    const int level = Settings::Instance->gameDifficultyLevel;
    // Hard lies to the right and Medium in the middle; every other level falls to the left.
    const float x = level == Hard ? step : level == Medium ? 0 : -step;
    selector->setLocalPosition({x, 0, 0});
}

void SetupToggle::onStart() {
    // A reference set beforehand wins over the search by name.
    if (!setupJustDiffLevel)
        setupJustDiffLevel = object().findChild("DiffLevelOnly");
    if (!setupOtherSettings)
        setupOtherSettings = object().findChild("OtherSettings");
}

void SetupToggle::onUpdate() {
    // The difficulty-only block is active in the custom menu state and switched off in all others.
    if (setupJustDiffLevel && States::Instance)
        setupJustDiffLevel->setActive(States::Instance->gameState == GameState::CustomMenu);
}

void ToggleButtons::onStart() {
    auto* button = object().getInChildren<engine::Button>(engine::Search::Everything);
    if (!button)
        return;
    // Handlers already on the button are dropped, so a press runs just the one added below.
    button->clicked.clear();
    button->clicked.add([] {
        // The manager is looked up at each press, so it need not exist when the button is set up.
        if (UIManager::Instance)
            UIManager::Instance->Button_TryAgain();
    });
    if (auto* text = button->object().getInChildren<engine::Text>(engine::Search::Everything))
        text->text = TextHolder::buttonTryAgain;
}

} // namespace games::crop
