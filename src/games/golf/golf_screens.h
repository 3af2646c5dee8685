#pragma once

#include "engine/graphics/sprite.h"
#include "engine/physics/body_2d.h"
#include "engine/ui/text.h"

/// The screens between golf courses, and two simpler ball drivers.
namespace games::golf {

/// After a course: its time and the run's, then on to the next course.
class welldone : public engine::Component {
public:
    static constexpr float secondsShown = 2;

    engine::Handle<engine::Text> leveltime, totaltime;

    void onStart() override;

private:
    void next();
};

/// At the end of a run: its whole time.
class WorldEnd : public engine::Component {
public:
    engine::Handle<engine::Text> totaltime;

    void onStart() override;
};

/// "Get ready", 3, 2, 1, each pushed across the screen, then the scene `nextScene`.
class WaitForIt : public engine::Component {
public:
    engine::Handle<engine::Object> getReady, three, two, one; ///< Each has a `Body2D`.
    int force = 1000;
    std::string nextScene;

    void onStart() override;

private:
    engine::Routine countDown();
    void push(engine::Object& text, engine::Vec2 direction) const;
};

/// Holds the picture of the restart button.
class Restart : public engine::Component {
public:
    std::string btnTexture;
};

/// A second ball with nothing but the second board's push.
class Player2GolfSphere : public engine::Component {
public:
    float maxspedX = 2;

    void onUpdate() override;
};

/// Pushes its object by player one's tilt, with no limit.
class BasicGolfLikeMovementScript : public engine::Component {
public:
    float speed = 1;

    void onUpdate() override;
};

} // namespace games::golf
