#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace core {

/// Reveals a hidden object once it has been held down long enough.
class SecretBtn : public engine::Component {
public:
    engine::Handle<engine::Object> secretBtn;
    float timeToHold = 3;                 ///< Seconds.
    std::vector<engine::Color> btnColors; ///< Its `Image` takes one of these while it is held.

    /// For the press and the release.
    void holdBtn();
    void pointerUp();

    void onStart() override;
    void onUpdate() override;

private:
    engine::Color restingColor_;
    bool isDown = false;
    float counter = 0;
};

} // namespace core
