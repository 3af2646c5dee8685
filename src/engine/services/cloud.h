#pragma once

#include "engine/services/cloud_auth.h"
#include "engine/services/cloud_error.h"
#include "engine/services/cloud_store.h"
#include "engine/services/service.h"

namespace engine {

/// Accounts and their documents, kept on this device or on a server. No call blocks, and every task finishes.
/// On simulated time, whatever one frame asks for has finished when the next begins.
/// Code that may run on the cloud's thread keeps a reference to this, as services are looked up on the main one only.
class Cloud : public Service {
public:
    virtual CloudAuth& auth() = 0;
    virtual CloudStore& store() = 0;

    /// The host that keeps the accounts; nothing when this device does.
    virtual std::optional<std::string> server() const = 0;
    /// Completes if the cloud is set up so that it can be used. Contacts nobody.
    virtual AsyncTask checkDependencies() = 0;

    /// Runs the action on the main thread, at the beginning of a frame, once the task has finished in whatever way.
    virtual void whenFinished(const AsyncTask& task, Action action) = 0;
};

inline Cloud& cloud() {
    return service<Cloud>();
}

} // namespace engine
