/*
 * Runs a coroutine to its next wait, letting the innermost awaited routine go first.
 */
#include "engine/scene/routine.h"

namespace engine {

const Wait* Routine::resume() {
    promise_type& promise = frame_.promise();
    do {
        if (promise.inner.frame_) {
            if (const Wait* wait = promise.inner.resume())
                return wait;
            promise.inner = {};
        }
        frame_.resume();
        if (promise.failure)
            std::rethrow_exception(promise.failure);
        // If it stopped to await another routine, the loop enters that one at once, without
        // waiting a frame.
        if (frame_.done())
            return nullptr;
    } while (promise.inner.frame_);
    return &promise.wait;
}

} // namespace engine
