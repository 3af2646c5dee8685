#pragma once

#include "engine/ui/text.h"
#include "training/gym/score_class.h"

namespace training {

/// Tells the gym how the game of its screen went when the workout ends there. This one knows nothing of the game,
/// so it scores 0.
class GymScoreControler : public engine::Component {
public:
    MenuGame game = MenuGame::training;

    virtual void setScore();
    const ScoreClass& getScore() const { return score; }

    void onStart() override { score = {game, 0}; }

protected:
    ScoreClass score;
};

/// Scores golf by the course that it reached.
class GymScoreControlerGolf : public GymScoreControler {
public:
    GymScoreControlerGolf() { game = MenuGame::minigolf; }

    void setScore() override;
};

/// Shows what one game of the last workout scored.
class GymShowScore : public engine::Component {
public:
    MenuGame game = MenuGame::training;
    bool addPrecentage = true;
    engine::Handle<engine::Text> text;

    /// A dash for a game that has no score.
    static std::string scoreText(MenuGame game, bool addPrecentage);

    void onStart() override;
};

} // namespace training
