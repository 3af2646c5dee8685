#pragma once

#include "engine/graphics/particle_emitter.h"

#include <array>

namespace games {

/// Blends its sprite slowly through a fixed list of colours, and keeps the blend for the tower's other pieces.
class RGBscript : public engine::Component {
public:
    static constexpr float rate = 0.05f; ///< Of a blend a second: each takes 20 s.
    static constexpr std::array<engine::Color, 8> colors{{
        {1, 1, 1, 1},
        {0, 0, 1, 1},
        {0, 1, 0, 1},
        {1, 0, 0, 1},
        {0, 1, 1, 1},
        {1, 0, 1, 1},
        {1, 0.9215686f, 0.0156863f, 1},
        {1, 1, 1, 1},
    }};
    static constexpr int lastIndex = static_cast<int>(colors.size()) - 1;

    static inline int i = 0;
    static inline engine::Color currentColor = colors[0];

    float t = 0;

    void onStart() override;
    void onUpdate() override;
    /// Moves the blend on by that many seconds.
    void advance(float seconds);
};

/// Takes the current colour of the cycle.
class RGBscriptChild : public engine::Component {
public:
    void onUpdate() override;
};

/// Gives its particles the current colour of the cycle.
class RGBparticlesScript : public engine::Component {
public:
    static constexpr float rate = 0.02f;

    float t = 0;
    int i = 0;
    std::array<engine::Color, 8> colors = RGBscript::colors;

    void onUpdate() override;
};

} // namespace games
