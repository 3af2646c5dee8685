#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

// Each of these looks once, when it starts, at the edition or a mode, and acts on its own object.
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

/// In any other edition, gives its object's `Image` and `Sprite` that edition's colour.
class ChangeColorIfNotPro : public engine::Component {
public:
    engine::Color color;

    void onStart() override;
};

/// Marks what one maker's tablets must not show. The app is not built for them, so the object always stays.
class DestroyIfOnApple : public engine::Component {};

} // namespace core
