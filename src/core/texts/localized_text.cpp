/*
 * Fills each `Text` once, when its component starts; nothing here refreshes it if the language
 * changes later.
 */
#include "core/texts/localized_text.h"

#include "core/texts/localization_manager.h"
#include "engine/ui/text.h"

namespace core {

void LocalizedText::onStart() {
    if (LocalizationManager::getInstance().GetIsReady())
        object().require<engine::Text>().text = LocalizationManager::GetLocalizedValue(key);
}

void LangBtn::onStart() {
    object().require<engine::Text>().text = LocalizationManager::getCurrentLangCode();
}

} // namespace core
