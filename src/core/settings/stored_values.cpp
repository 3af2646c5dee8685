/*
 * Shows stored numbers as text and ties two sliders to their settings. Both slider classes load
 * the setting silently on start, so that showing it does not write it back, and updateValue then
 * refreshes the text and stores the slider's position.
 */
#include "core/settings/stored_values.h"

#include "core/constants.h"
#include "core/stored_setting_keys.h"
#include "engine/services/number_text.h"
#include "engine/services/settings.h"
#include "input/tilt/sensor_noise_filters.h"

#include <fmt/format.h>

namespace core {

using engine::settings;

void StoredSettingIntegerText::UpdateTextObject() {
    valueText->text = fmt::to_string(settings().getInt(prefsKey, Constants::VIMO_MAX_ANGLE_DEFAULT));
}

void StoredSettingShowVal::onStart() {
    object().require<engine::Text>().text =
        isInt ? fmt::to_string(settings().getInt(prefKey)) : engine::floatText(settings().getFloat(prefKey));
}

void ChangeEMAonSliderChange::onStart() {
    if (emaSlider)
        emaSlider->setValueSilently(input::storedSmoothingFactor());
    showValue();
}

void ChangeEMAonSliderChange::updateValue() {
    showValue();
    settings().setFloat(StoredSettingKeys::PREF_EMA_SENSITIVITY_NEW, emaSlider->value());
}

// A slider at 0.25 shows "25", and a missing slider shows "-". Unlike this method, updateValue
// needs the slider to exist.
void ChangeEMAonSliderChange::showValue() {
    if (valueText)
        valueText->text = emaSlider ? engine::fixedText(emaSlider->value() * 100, 0) : "-";
}

void ChangeLowestNonSliderChange::onStart() {
    // Read before the slider is moved, because its initial position serves as the default when
    // nothing is stored. The cast drops any fraction, so 7.9 becomes 7.
    const int designed = static_cast<int>(slider->value());
    slider->setValueSilently(static_cast<float>(settings().getInt(StoredSettingKeys::PREF_LOWEST_N, designed)));
    showValue();
}

void ChangeLowestNonSliderChange::updateValue() {
    showValue();
    settings().setInt(StoredSettingKeys::PREF_LOWEST_N, static_cast<int>(slider->value()));
}

void ChangeLowestNonSliderChange::showValue() {
    if (valueText)
        valueText->text = engine::floatText(slider->value());
}

} // namespace core
