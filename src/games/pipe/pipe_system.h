#pragma once

#include "games/pipe/pipe.h"

namespace games::pipe {

/// The chain of pieces that turns past the craft. Its parent is the flight's world, which the twist turns.
class PipeSystem : public engine::Component {
public:
    std::vector<PipeTemplate> pipePrefabs; ///< One for each world look; the first makes the starting chain.
    int pipeCount = 5;
    int emptyPipeCount = 2; ///< Pieces at the start of a chain that get no items.
    int changeWorldEveryPipes = 10;
    int pipeSerialNumber = 0;                ///< Pieces added since the chain was set up.
    std::vector<engine::Handle<Pipe>> pipes; ///< Index 0 is behind the craft, 1 is the one being flown.

    /// The piece being flown, for the second craft.
    static inline engine::Handle<Pipe> currentPipe;

    void CreatePipe();
    void DestroyPipe();
    Pipe& SetupFirstPipe();
    Pipe& SetupNextPipe();
    void ShiftPipes();
    void AlignNextPipeWithOrigin();

    void onCreate() override;

private:
    Pipe& copyOf(const PipeTemplate& look);
    void centreOnCurrent();
};

} // namespace games::pipe
