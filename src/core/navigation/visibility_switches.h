#pragma once

#include "engine/scene/component.h"

// Each of these looks once, when it starts, at whether its object belongs on the screen.
namespace core {

class DestroyIfVimoHome : public engine::Component {
public:
    void onStart() override;
};

/// Only hides its object.
class DestroyIfDontShowScore : public engine::Component {
public:
    void onStart() override;
};

class DestroyIf2Players : public engine::Component {
public:
    void onStart() override;
};

class DestroyIfNot2Players : public engine::Component {
public:
    void onStart() override;
};

/// Keeps its object in gym mode and in a training that the gym started.
class DestroyIfNotGym : public engine::Component {
public:
    void onStart() override;
};

class DestroyIfNotKids : public engine::Component {
public:
    bool destroyIfIsKids = false; ///< Turns the test round.

    void onStart() override;
};

class DestroyIfNotPro : public engine::Component {
public:
    bool destroyIfIsPro = false; ///< Turns the test round.

    void onStart() override;
};

/// Marks what one maker's tablets must not show. The app is not built for them, so the object always stays.
class DestroyIfOnApple : public engine::Component {};

} // namespace core
