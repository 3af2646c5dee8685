/*
 * Keeps a chain of tube pieces and brings them one after another to where the craft is. CreatePipe
 * must have filled the chain before SetupFirstPipe generates and aligns its pieces. Each
 * SetupNextPipe then shifts the list, brings the new index 1 to the origin and swaps the piece
 * left behind for a fresh one at the far end.
 */
#include "games/pipe/pipe_system.h"

#include <algorithm>
#include <stdexcept>

namespace games::pipe {

void PipeSystem::onCreate() {
    CreatePipe();
}

Pipe& PipeSystem::copyOf(const PipeTemplate& look) {
    return object().createChild("Pipe").add<Pipe>(look);
}

void PipeSystem::CreatePipe() {
    if (pipePrefabs.empty())
        throw std::logic_error("the pipe chain has no piece templates");
    // Whatever is left of an earlier chain would fly on beside the new one.
    DestroyPipe();
    for (int i = 0; i < pipeCount; ++i)
        pipes.emplace_back(copyOf(pipePrefabs.front()));
}

void PipeSystem::DestroyPipe() {
    for (const auto& piece : pipes)
        if (piece)
            piece->object().destroy();
    pipes.clear();
}

Pipe& PipeSystem::SetupFirstPipe() {
    pipeSerialNumber = 0;
    for (int i = 0; i < static_cast<int>(pipes.size()); ++i) {
        Pipe& piece = *pipes[static_cast<std::size_t>(i)];
        // With emptyPipeCount 2, pieces 0 to 2 get false here, and 3 and 4 get true.
        piece.Generate(i > emptyPipeCount);
        if (i > 0)
            piece.AlignWith(*pipes[static_cast<std::size_t>(i - 1)]);
    }
    AlignNextPipeWithOrigin();
    centreOnCurrent();
    return *currentPipe;
}

Pipe& PipeSystem::SetupNextPipe() {
    ShiftPipes();
    AlignNextPipeWithOrigin();
    ++pipeSerialNumber;
    const int looks = static_cast<int>(pipePrefabs.size());
    // With 10 pieces a world and 3 looks, serials 1 to 9 give look 0, 10 to 19 give look 1, and 30
    // is back at 0. The max keeps a setting of 0 from dividing by zero.
    const int world = (pipeSerialNumber / std::max(changeWorldEveryPipes, 1)) % looks;

    // After the shift the last entry is the piece the craft has left, the old index 0.
    pipes.back()->object().destroy();
    Pipe& fresh = copyOf(pipePrefabs[static_cast<std::size_t>(world)]);
    pipes.back() = fresh;
    fresh.Generate(true);
    fresh.AlignWith(*pipes[pipes.size() - 2]);
    centreOnCurrent();
    return *currentPipe;
}

void PipeSystem::ShiftPipes() {
    std::rotate(pipes.begin(), pipes.begin() + 1, pipes.end());
}

// Hangs the other pieces on the current one for a moment, so that zeroing its placement carries
// the whole chain along and the joints stay closed.
void PipeSystem::AlignNextPipeWithOrigin() {
    engine::Object& current = pipes.at(1)->object();
    for (std::size_t i = 0; i < pipes.size(); ++i)
        if (i != 1)
            pipes[i]->object().setParent(&current, engine::Keep::WorldPlacement);
    current.setLocalPosition({});
    current.setLocalRotation({});
    for (std::size_t i = 0; i < pipes.size(); ++i)
        if (i != 1)
            pipes[i]->object().setParent(&object(), engine::Keep::WorldPlacement);
}

void PipeSystem::centreOnCurrent() {
    // Curve radii differ between pieces, so this must follow every change of index 1; a radius of
    // 4 puts the chain at y -4.
    object().setLocalPosition({0, -pipes.at(1)->curveRadius, 0});
    currentPipe = *pipes.at(1);
}

} // namespace games::pipe
