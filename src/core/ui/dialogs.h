#pragma once

#include "engine/ui/text.h"

namespace core {

class MaterialDialog : public engine::Component {
public:
    void ShowHideDialog(bool show) { object().setActive(show); }
};

class PopUpManager : public engine::Component {
public:
    void hide() { object().setActive(false); }
};

class FloatingActionButton : public engine::Component {
public:
    void show(bool shown) { object().setActive(shown); }
};

/// An error message. Its own object stays as it is; the children, inactive at first, are what comes and goes.
class ErrorPopup : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    bool isActive = false;

    void setError(std::string message);
    void setActive(bool show);
};

/// Activates another object some time after it starts.
class ShowAfterXseconds : public engine::Component {
public:
    int secondsDelay = 0;
    engine::Handle<engine::Object> gobject;

    void onStart() override;
};

} // namespace core
