#pragma once

#include "engine/scene/component.h"

namespace core {

/// Puts a key's text into its object's `Text` when it starts, provided that a language is loaded.
class LocalizedText : public engine::Component {
public:
    std::string key;

    void onStart() override;
};

/// Puts the current language code into its object's `Text`.
class LangBtn : public engine::Component {
public:
    void onStart() override;
};

} // namespace core
