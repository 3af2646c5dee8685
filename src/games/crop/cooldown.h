#pragma once

#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
}

namespace games::crop {

/// A broken sickle's icon: it fills while the sickle is away, then shrinks and flies to the board.
class CooldownAnimate : public engine::Component {
public:
    bool animFlag = false; ///< Filling.
    float animTime = 1.6f;
    float startTime = 0;
    bool full = false;            ///< Its cycle is over.
    engine::Vec2 origPos;         ///< Where it rests, on the canvas.
    engine::Vec2 targetPosOnVimo; ///< Where it flies to.
    bool moveToCenterAnimPlaying = false, shrinkAnimPlaying = false;

    static constexpr float restScale = 0.3f, smallScale = 0.1f;

    void onStart() override;
    void onUpdate() override;
    void Activate();
    void HaltAnim();

private:
    engine::Image& image() const;
    void putBack();
    void fill();
    void shrinkAndFly();
};

/// Shows the grey icon and its filling colour copy for one cooldown.
class ShowBelowImages : public engine::Component {
public:
    engine::Handle<engine::Image> grey, color;

    void onCreate() override;
    void onUpdate() override;
    void Show();
    void HaltAnim();
};

} // namespace games::crop
