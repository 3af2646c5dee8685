/*
 * Builds the panels that lie over the crop game: the HUD with its guide text, two sickle cooldown
 * icons, the custom game menu and the results. The functions create the objects and attach the
 * game's components, which look after the changing numbers. UIManager is the shared state: addHud,
 * addCustomMenu and addResults store handles to their panels in it, and buttons call back into it.
 * Sliders take another path, from their changed signal to the live Settings object.
 */
#include "scenes/crop/crop_panels.h"

#include "engine/base/signal.h"
#include "engine/services/time.h"
#include "games/crop/cooldown.h"
#include "games/crop/crop_hud.h"
#include "games/crop/crop_settings.h"
#include "games/crop/states.h"
#include "games/crop/ui_manager.h"
#include "scenes/games/shown_while.h"

namespace scenes::crop {
namespace {

using engine::Vec2;
using kit::Object;
using namespace games::crop;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float menuWidth = 780, rowHeight = 112, sliderWidth = 420;
constexpr Vec2 iconSize{400, 400};
// The centres lie at x 300 and -300, so at full scale the 400 wide icons span 100 to 500 and -500
// to -100, which leaves 200 free between them.
constexpr float iconsApart = 300, iconsHigh = -250;

Object& labelled(Object& parent, const std::string& name, TextMarker::Type which) {
    Object& object = kit::text(parent, kit::literal(""), type::label.centred(), {0, 0, 120, 36}).object();
    object.name = name;
    object.add<TextMarker>().type = which;
    return object;
}

/// A title at the left, the slider in the middle, its ends' names under its ends, and the value over the knob.
struct SliderRow {
    engine::Slider& slider;
    Object& knobLabel;
};

SliderRow sliderRow(Object& parent, const std::string& name, TextMarker::Type title, float minimum, float maximum,
                    TextMarker::Type low, TextMarker::Type high) {
    // The columns add up from the left: title 0 to 150, low end 150 to 234, slider 242 to 662,
    // high end 670 to 754. That stays within the 780 of menuWidth.
    constexpr float titleWidth = 150, endWidth = 84, sliderX = titleWidth + endWidth + 8, trackY = 44;
    Object& row = kit::holder(parent, name + "Row", {.height = rowHeight});
    Object& heading = labelled(row, name + "Title", title);
    heading.require<engine::Area>().place({0, trackY, titleWidth, theme::touch});
    heading.require<engine::Text>().style.align = engine::Align::Start;
    Object& lowEnd = labelled(row, name + "Low", low);
    lowEnd.require<engine::Area>().place({titleWidth, trackY, endWidth, theme::touch});
    // labelled centres its text, so the ends are realigned towards the slider: the low name ends
    // beside it and the high name starts beside it.
    lowEnd.require<engine::Text>().style.align = engine::Align::End;
    auto& slider = kit::slider(row, name, minimum, maximum, {sliderX, trackY, sliderWidth, theme::touch});
    // Values land on whole steps, so the level row, from 0 to 2, has three positions.
    slider.wholeNumbers = true;
    Object& highEnd = labelled(row, name + "High", high);
    highEnd.require<engine::Area>().place({sliderX + sliderWidth + 8, trackY, endWidth, theme::touch});
    highEnd.require<engine::Text>().style.align = engine::Align::Start;
    Object& knob =
        kit::text(slider.object(), kit::literal(""), type::label.centred().in(theme::highlight), {}).object();
    knob.require<engine::Area>().pin({0.5f, 0.5f}, {0, 42}, {200, 32});
    knob.name = name + "Value";
    knob.add<CurrentSliderText>();
    return {slider, knob};
}

// Handler is a pointer to a Settings member function that takes the slider's value. The live
// instance is looked up at each change, not when the menu is built, so a change with no Settings
// around does nothing. The pointer is captured by value because the signal keeps the lambda after
// this call returns.
template <class Handler>
void whenChanged(engine::Slider& slider, Handler handler) {
    slider.changed.add([handler](float value) {
        if (Settings::Instance)
            (Settings::Instance.get()->*handler)(value);
    });
}

} // namespace

void addHud(const PlayFrame& frame, UIManager& ui) {
    ui.hud = frame.hud;
    hudValue(frame, "CropWheat").object().add<ShowScoreOverlay>().type = ShowScoreOverlay::Type::Wheat;
    hudValue(frame, "GameTime").object().add<ShowTime>();
    hudValue(frame, "CropCorn").object().add<ShowScoreOverlay>().type = ShowScoreOverlay::Type::Corn;
    hudValue(frame, "CropTotal").object().add<ShowScoreOverlay>().type = ShowScoreOverlay::Type::Total;

    Object& guide =
        kit::box(frame.screen, theme::background.withAlpha(0.82f), {290, 132, 700, 88}, theme::cardRadius).object();
    guide.name = "Guide";
    // UIManager gets the box, the text's object and the text itself, so it can reach the whole
    // guide or just its words.
    ui.guideMenu = guide;
    auto& words = kit::text(guide, kit::literal(""), type::title.centred(), kit::inside(guide, 12));
    ui.guideTextObject = words.object();
    ui.guideText = words;

    // The top edge is counted up from a canvas height of 720, so the button's lower edge ends one
    // margin above the bottom.
    Object& custom = kit::button(frame.screen, "CropCustomGame", engine::bind(ui, &UIManager::Button_Test),
                                 {theme::margin, 720 - theme::margin - theme::touch, 280, theme::touch})
                         .object();
    // The button would peek out from under a panel or the tutorial, cut off by its edge: it waits for play.
    frame.screen.add<ShownWhile>(custom, [manager = engine::Handle<UIManager>(ui)] {
        // buildCrop makes the menus after the HUD, so their handles can still be empty when this
        // is asked, and an empty one counts as closed. The manager is held through a handle too:
        // once it is gone the condition is false.
        const auto open = [](const engine::Handle<Object>& panel) { return panel && panel->active(); };
        return manager && !open(manager->customGameMenu) && !open(manager->statsMenu) && engine::time().scale() > 0;
    });
}

std::pair<Object*, Object*> addCooldownIcons(Object& screen, Vec2 boardOnScreen) {
    // Slot 0 is the right icon and slot 1 the left. buildCrop unpacks the returned pair by
    // position and both are Object pointers, so a swap would compile and give the sickles the
    // wrong icons.
    Object* made[2]{};
    for (const int side : {0, 1}) {
        const float x = side == 0 ? iconsApart : -iconsApart;
        Object& icon = kit::holder(screen, side == 0 ? "RightCooldown" : "LeftCooldown");
        icon.require<engine::Area>().pin({0.5f, 0.5f}, {x, iconsHigh}, iconSize);
        kit::picture(icon, "crop/sickle_icon", {0, 0, iconSize.x, iconSize.y}, theme::secondary.withAlpha(0.6f))
            .setEnabled(false);
        Object& colour = kit::holder(icon, "Filling", {0, 0, iconSize.x, iconSize.y});
        auto& filling = colour.add<engine::Image>();
        filling.picture = "crop/sickle_icon";
        filling.color = theme::highlight;
        filling.fill = engine::Image::Fill::FromBottom;
        filling.setEnabled(false);
        // With buildCrop's board point of {0, -236}, the right icon at {300, -250} gets the target
        // {-300, 14} and the left one gets {300, 14}.
        auto& animate = colour.add<CooldownAnimate>();
        // The filling flies from its own icon to the board: its target is measured from the icon's centre.
        animate.targetPosOnVimo = boardOnScreen - Vec2{x, iconsHigh};
        icon.setLocalScale({CooldownAnimate::restScale, CooldownAnimate::restScale, 1});
        icon.add<ShowBelowImages>();
        made[side] = &icon;
    }
    return {made[0], made[1]};
}

void addCustomMenu(Object& screen, UIManager& ui) {
    // Three rows and two gaps need 3 * 112 + 2 * 12 = 360 of the 384 asked for here, which leaves
    // 24 spare.
    const kit::Dialog dialog =
        kit::dialog(screen, "CustomMenu", "CropCustomGameTitle", {menuWidth, 3 * rowHeight + 48});
    ui.customGameMenu = dialog.root;
    Object& rows = kit::column(dialog.body, kit::inside(dialog.body), 12);
    auto& setup = rows.add<SetupToggle>();
    Object& levelOnly = kit::column(rows, {.height = rowHeight}, 0);
    levelOnly.name = "DiffLevelOnly";
    Object& others = kit::column(rows, {.height = 2 * rowHeight + 12}, 12);
    others.name = "OtherSettings";
    // The level and the other settings sit in separate holders, so SetupToggle can treat them as
    // two groups.
    setup.setupJustDiffLevel = levelOnly;
    setup.setupOtherSettings = others;

    using T = TextMarker::Type;
    const SliderRow level = sliderRow(levelOnly, "Level", T::DiffLevelTitle, 0, 2, T::DiffLevelMin, T::DiffLevelMax);
    level.knobLabel.getOrAdd<DiffSliderMover>().sl = level.slider;
    whenChanged(level.slider, &Settings::CheckDiffSliderValue);
    const SliderRow time = sliderRow(others, "Time", T::TimeTitle, Settings::shortestPlayMinutes,
                                     Settings::longestPlayMinutes, T::TimeMin, T::TimeMax);
    time.knobLabel.getOrAdd<TimeSliderMover>().sl = time.slider;
    whenChanged(time.slider, &Settings::CheckTimeSliderValue);

    const SliderRow sides = sliderRow(others, "Sides", T::RLTitle, 0, 100, T::RLMax, T::RLMin);
    // The row's own value label is hidden because the two percentages below stand in for it.
    sides.knobLabel.setActive(false);
    auto& balance = sides.slider.object().add<CropSliderMover>();
    balance.sl = sides.slider;
    // Wheat is the right share and corn the left, in the same colours that addResults gives their
    // bars.
    for (const bool right : {true, false}) {
        auto& percent = kit::text(sides.slider.object(), kit::literal(""),
                                  type::label.centred().in(right ? theme::highlight : theme::accent), {});
        percent.area().pin({0.5f, 0.5f}, {0, -42}, {110, 30});
        percent.object().name = right ? "WheatPercent" : "CornPercent";
        if (right)
            percent.object().add<CurrentRightSliderText>();
        else
            percent.object().add<CurrentLeftSliderText>();
    }
    whenChanged(sides.slider, &Settings::CheckCropSliderValue);

    kit::button(dialog.actions, "CropFreeRide", engine::bind(ui, &UIManager::Button_Close));
    kit::primaryButton(dialog.actions, "PlayGame", engine::bind(ui, &UIManager::Button_Play));
}

void addResults(Object& screen, UIManager& ui) {
    const kit::Dialog dialog = kit::dialog(screen, "Results", "CropResultsTitle", {menuWidth, 250});
    ui.statsMenu = dialog.root;
    Object& cards = kit::row(dialog.body, kit::inside(dialog.body), theme::smallGap);
    constexpr Vec2 barSize{110, 12};
    const auto card = [&cards, barSize](kit::Words caption, ShowScore::Type which) {
        engine::Text& value = kit::statCard(cards, std::move(caption), {.height = 150}, type::title);
        value.object().add<ShowScore>().type = which;
        if (which != ShowScore::Type::Total) {
            auto& bar = kit::progressBar(value.object(), {},
                                         which == ShowScore::Type::Wheat ? theme::highlight : theme::accent);
            // The place and size go to the bar's parent and not to the bar itself, so the two stay
            // together.
            bar.object().parent()->require<engine::Area>().pin({0.5f, 0}, {0, -14}, barSize);
        }
    };
    card("CropWheat", ShowScore::Type::Wheat);
    card("CropCorn", ShowScore::Type::Corn);
    card("CropTotal", ShowScore::Type::Total);
    engine::Text& played = kit::statCard(cards, "GameTime", {.height = 150}, type::title);
    played.object().add<ShowTime>().menuClock = true;

    kit::button(dialog.actions, "CropFreeRide", engine::bind(ui, &UIManager::Button_Close));
    Object& again = kit::holder(dialog.actions, "TryAgain", {.width = 0, .height = theme::touch});
    kit::primaryButton(again, kit::literal(TextHolder::buttonTryAgain), {}).area().stretch();
    again.add<ToggleButtons>();
}

} // namespace scenes::crop
