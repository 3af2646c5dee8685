#pragma once

#include "games/pipe/craft.h"

namespace games::pipe {

class Avatar;

/// The first craft. It stays where it is while the tube turns past it: its flight turns the chain along the bend and
/// its world by each piece's twist.
class Player : public Craft {
public:
    engine::Handle<Pipe> currentPipe;
    float deltaToRotation = 0; ///< Degrees of bend for each unit flown in the current piece.
    float systemRotation = 0;  ///< Degrees flown along the current piece.
    float worldRotation = 0;   ///< The twist gathered so far, 0 to 360.
    engine::Handle<WhiteFlash> flash;
    engine::Handle<Avatar> avatar; ///< Its collider, whose shield ends with a flight.

    void StartGame(int mode);
    /// The craft is lost: the score goes to the overlay and the chain is built again.
    void Die();
    /// The craft breaks up.
    void playerBurst();

    void onCreate() override;
    void onUpdate() override;

private:
    void setupCurrentPipe();
};

/// The second craft, steered by the second board. It flies in the tube that the first craft drives.
class PipePlayer2 : public Craft {
public:
    void StartGame(int mode);
    void Die();
    void playerBurst();

    void onCreate() override;
    void onUpdate() override;

private:
    bool flying_ = false;
};

} // namespace games::pipe
