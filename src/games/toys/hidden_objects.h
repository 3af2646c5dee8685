#pragma once

#include "engine/scene/object.h"
#include "games/toys/menu_toys.h"

#include <vector>

namespace games {

/// Shows `hidden` only to the developer, whatever the case of the name.
class HiddenObjectDeveloper : public engine::Component {
public:
    engine::Handle<engine::Object> hidden;

    void onStart() override;
};

/// The easter egg: one user sees it, and enough taps on it open the toys' playground.
class EasterClick : public engine::Component {
public:
    static constexpr const char* user = "REVIDOVAVU";
    static constexpr int tapsToPlay = 7;  ///< `play` opens the playground once the count has passed this.
    static constexpr int tapsForBall = 3; ///< At exactly this count the menu ball wakes.
    static constexpr const char* playground = "VoraruzUzuzaz";

    static inline int currentClick = 0; ///< For the run, across scenes.

    engine::Handle<engine::Object> easterGO;
    engine::Handle<menuBallPlayerControler> ball;
    std::vector<engine::Handle<engine::Object>> colliders;
    std::string sound; ///< A clip for each tap; none if empty.

    void onStart() override;
    void addClick();
    void play();
    void EasterTrySetBallActive();
};

} // namespace games
