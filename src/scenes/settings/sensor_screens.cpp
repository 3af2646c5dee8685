/*
 * Builds the calibration page and the diagnostics page for the tilt sensor. On the first, buttons
 * set or reset the centre or delete the stored settings, and each wraps its action so that a
 * snackbar confirms it. On the second, the cards create texts and sliders and store them in the
 * fields of one SensorCheckup, which also takes the requests from the gyroscope and battery
 * buttons. Both pages show the same tilt gauge. Whether a board is present is looked up while the
 * diagnostics page is being built.
 */
#include "core/audio/global_mute_btn.h"
#include "core/log/manager_script.h"
#include "core/navigation/repository_manager.h"
#include "core/settings/stored_toggles.h"
#include "core/texts/text.h"
#include "input/board/device_list_script.h"
#include "input/calibration/admin.h"
#include "input/calibration/sensor_checkup.h"
#include "input/calibration/tilt_gauge.h"
#include "input/tilt/accel_manager_new.h"
#include "scenes/kit/kit.h"
#include "scenes/settings/settings_scenes.h"

namespace scenes {
namespace {

using engine::Handle;
using engine::Object;
using input::Admin;
using input::SensorCheckup;
namespace theme = kit::theme;
namespace type = kit::type;

void addGauge(Object& parent, kit::Place place) {
    auto& gauge = kit::holder(parent, "TiltGauge", place).add<input::TiltGauge>();
    gauge.color = theme::line;
    gauge.faceColor = theme::background;
    gauge.ballColor = theme::highlight;
    gauge.centreColor = theme::accent;
}

// A free function that takes the Admin, so it can be bound like a member. With a centre of 4 in
// force, a board held there would read 0; after the reset it reads 4 again, and that is what gets
// stored.
void calibrate(Admin& admin) {
    // From a centre that is right already, calibrating would measure zero and so undo it.
    admin.resetCalibration();
    admin.CalibrateCenter();
}

/// What is held in memory follows, so that the app at once behaves as it will after its next start.
void deleteSettings(Admin& admin) {
    // Deleting must come first. The calls that apply the stored volume and centre would otherwise
    // pick up the old values again.
    admin.DeleteStoredSettings();
    core::ToggleBtnIntValue::chosenVal = 0;
    core::RepositoryManager::currentViewMode() = core::VimoApp::VIMO_PRO;
    core::GlobalMuteBtn::applyStoredVolume();
    input::AccelManagerNew::applyStoredCenter();
}

/// Runs the step and then says that it is done.
kit::Action announced(const kit::Action& step, core::Snackbar& bar, const char* key) {
    // The step is copied, because the reference would not outlive this call. The key is kept as a
    // bare pointer, so it must point to text that lasts, such as the string literals passed below.
    return [step, bar = Handle(bar), key] {
        step();
        // The text is looked up at each press and not when the button is built, after the step has
        // run.
        bar->title->text = core::text(key);
        bar->show();
    };
}

engine::Slider& meter(Object& lines, const char* axis, engine::Color color) {
    Object& line = kit::row(lines, {.height = 32}, theme::smallGap);
    kit::text(line, kit::literal(axis), type::label.in(theme::secondary), {.width = 24});
    auto& slider = kit::slider(line, axis, -1, 1);
    // The slider serves as a display: it takes no input, and switching off the dimming keeps it
    // from looking disabled.
    slider.interactable = slider.dimsWhenDisabled = false;
    slider.color = color;
    // With the fill in the track's colour, just the knob stands out. That suits a range from -1 to
    // 1, where a bar filled from the left end would suggest an amount.
    slider.fillColor = slider.trackColor;
    slider.knobRadius = 14;
    slider.trackWidth = 8;
    return slider;
}

engine::Text& readingCard(Object& card, kit::Words title, kit::Words waiting, float width) {
    kit::text(card, std::move(title), type::label, {28, 18, width, 32});
    kit::Type reading = type::note.top();
    // Digits of equal width keep the line from jittering while the readings change.
    reading.style.tabularDigits = true;
    return kit::text(card, std::move(waiting), reading, {28, 56, width, 56});
}

kit::Words inputSource() {
    // The order decides when several sources apply: keys win over the tablet's accelerometer, and
    // that wins over a board. The board is tested before its name is read, and without one the
    // answer is "InputNone".
    if (core::ManagerScript::useKeyBoard)
        return "InputKeys";
    if (core::ManagerScript::useAccelerometer)
        return "InputTablet";
    const input::Board& board = input::DeviceListScript::myVimoDevice;
    return board ? kit::literal(core::text("InputBoard", board->Name)) : "InputNone";
}

void addAccelerometer(Object& card, SensorCheckup& checkup) {
    checkup.text1 = readingCard(card, "Accelerometer", {}, 644);
    // Three meters of 32 with two gaps of 10 need 116 of the 120 available.
    Object& meters = kit::column(card, {28, 104, 644, 120}, 10);
    checkup.xSlider = meter(meters, "X", theme::series);
    checkup.ySlider = meter(meters, "Y", theme::series);
    checkup.zSlider = meter(meters, "Z", theme::series);
}

// The smoothed tilt has an X and a Y meter but no Z, and the highlight colour tells them from the
// raw readings in the accelerometer card.
void addTilt(Object& card, SensorCheckup& checkup) {
    kit::text(card, "SmoothedTilt", type::label, {28, 18, 436, 32});
    kit::text(card, inputSource(), type::note, {28, 54, 436, 32});
    addGauge(card, {76, 108, 340, 340});
    Object& meters = kit::column(card, {28, 472, 436, 80}, 10);
    checkup.xSliderCleaned = meter(meters, "X", theme::highlight);
    checkup.ySliderCleaned = meter(meters, "Y", theme::highlight);
}

/// Without a board there is nobody to ask.
void requestButton(Object& card, const char* key, kit::Action request, kit::Place place) {
    // The test is made once, as the button is built, so a board that appears later does not enable
    // it until the page is built again.
    kit::button(card, key, std::move(request), place).interactable = input::DeviceListScript::myVimoDevice != nullptr;
}

} // namespace

void buildAdmin(engine::Scene& scene) {
    auto& admin = scene.create("Admin").add<Admin>();
    const kit::Page page =
        kit::page(scene, "Calibration", bind(admin, &Admin::changeScene, core::ScenesStrings::Settings));
    // Created ahead of the buttons, since each announced action below captures it.
    auto& done = kit::snackbar(page.screen);
    done.snackpanel->area().place({64, 600, 636, 64});
    // A short game to try the centre and the range of the tilt.
    kit::button(page.actions, "PaddleTry", kit::open("Paddle"), {0, 0, 240, theme::touch});

    Object& level = kit::card(page.body, {0, 0, 700, 576});
    addGauge(level, kit::middle(level, 496, 496));

    Object& centre = kit::card(page.body, {724, 0, 492, 420});
    kit::text(centre, "CalibrationHeadline", type::heading, {32, 24, 428, 44});
    kit::text(centre, "CalibrationAdvice", type::note.top(), {32, 80, 428, 140});
    // Binds the helper above and not CalibrateCenter itself, so the reset is always part of
    // setting the centre.
    kit::primaryButton(centre, "SetCentre", announced(bind(admin, calibrate), done, "CentreSet"), {32, 232, 428, 76});
    kit::button(centre, "ResetCentre", announced(bind(admin, &Admin::resetCalibration), done, "CentreReset"),
                {32, 324, 428, 64});

    Object& reset = kit::card(page.body, {724, 444, 492, 132});
    auto& question = kit::questionDialog(page.screen, "DeleteSettings");
    const kit::Action confirmed = announced(bind(admin, deleteSettings), done, "SettingsDeleted");
    // Pressing the button just opens the question. The deletion and its message are bundled in
    // confirmed, which is handed to the dialog as a choice; the other choice has no action. The
    // question's text is looked up now, while the page is built.
    kit::dangerButton(
        reset, "DeleteSettings",
        bind(question, &core::PopupModal::Choice, core::text("DeleteSettingsQuestion"), confirmed, nullptr),
        kit::middle(reset, 428, theme::touch));
}

void buildSensorCheckup(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "Diagnostics", kit::open(core::ScenesStrings::Settings));
    // The functions below fill this component's fields, so it has to exist before the cards do.
    auto& checkup = page.screen.add<SensorCheckup>();
    addAccelerometer(kit::card(page.body, {0, 0, 700, 248}), checkup);

    Object& gyroscope = kit::card(page.body, {0, 272, 700, 140});
    checkup.text2 = readingCard(gyroscope, "Gyroscope", "NeedsBoard", 360);
    requestButton(gyroscope, "GyroStart", bind(checkup, &SensorCheckup::RequestGyro), {404, 38, 128, theme::touch});
    requestButton(gyroscope, "GyroStop", bind(checkup, &SensorCheckup::StopGyro), {544, 38, 128, theme::touch});

    Object& battery = kit::card(page.body, {0, 436, 700, 140});
    checkup.text3 =
        readingCard(battery, "Battery", input::DeviceListScript::myVimoDevice ? "BatteryNotRead" : "NeedsBoard", 460);
    requestButton(battery, "BatteryRead", bind(checkup, &SensorCheckup::RequestBatt), {512, 38, 160, theme::touch});

    addTilt(kit::card(page.body, {724, 0, 492, 576}), checkup);
}

} // namespace scenes
