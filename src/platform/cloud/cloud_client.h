#pragma once

#include "platform/cloud/cloud_threads.h"
#include "platform/cloud/kept_session.h"

#include <atomic>

namespace platform {

struct CloudOptions {
    std::filesystem::path folder; ///< For the sign-in, and for the accounts when there is no server.
    std::string serverUrl;        ///< Empty: accounts are kept on this device.
    /// For simulated time, which would outrun any thread: each frame waits for what the one before asked for.
    bool lockstep = false;
    std::chrono::milliseconds timeout{10'000}; ///< For one request to the server.
};

/// The cloud on either backend. Until it is used it has no thread and touches no file.
class CloudClient : public engine::Cloud, private engine::CloudAuth, private engine::CloudStore {
public:
    explicit CloudClient(CloudOptions options);
    /// Finishes what was asked for, such as the write of the last workout, but waits only briefly for a server.
    ~CloudClient() override;

    engine::CloudAuth& auth() override { return *this; }
    engine::CloudStore& store() override { return *this; }
    std::optional<std::string> server() const override;
    engine::AsyncTask checkDependencies() override;
    void whenFinished(const engine::AsyncTask& task, engine::Action action) override;

    void onFrameBegin() override;

private:
    using UserTask = engine::AsyncResult<engine::CloudUser>;
    using Session = std::optional<CloudSession>;
    using SteadyTime = std::chrono::steady_clock::time_point;

    std::optional<engine::CloudUser> currentUser() override;
    UserTask signUp(const std::string& email, const std::string& password) override;
    UserTask signIn(const engine::Credential& credential) override;
    UserTask signInAnonymously() override;
    void signOut() override;
    engine::AsyncTask sendPasswordReset(const std::string& email) override;
    UserTask link(const engine::Credential& credential) override;
    UserTask updateDisplayName(const std::string& name) override;
    engine::AsyncTask deleteAccount() override;

    engine::AsyncTask write(const std::string& document, Write how, engine::CloudFields fields) override;
    engine::AsyncResult<std::optional<engine::CloudDocument>> read(const std::string& document) override;
    engine::AsyncResult<std::vector<engine::CloudDocument>> list(const std::string& collection) override;

    /// Runs the work on the cloud's thread. If it throws, the task faults.
    void request(const engine::AsyncTask& task, engine::Action work);
    /// The same for work that needs the sign-in of this moment.
    void requestAsUser(const engine::AsyncTask& task, std::function<void(CloudSession)> work);
    UserTask openSession(std::function<CloudSession()> open);
    UserTask changeAccount(std::function<void(CloudSession&)> change);
    /// From the cloud's thread: changes the sign-in on the main one, and then finishes the task back here.
    void handOver(engine::Action onMain, engine::Action thenOnWorker);

    /// These three on the main thread.
    void adopt(const Session& session);
    void forget(const CloudSession& session);
    void revoke(const CloudSession& session);

    /// These two on the cloud's thread.
    CloudBackend& backend();
    std::chrono::milliseconds patience() const;

    const CloudOptions options_;
    KeptSession session_;
    int signOuts_ = 0;                            ///< Main thread; tells a sign-in that it has been overtaken.
    std::unique_ptr<CloudBackend> backend_;       ///< The cloud's thread.
    std::map<std::string, CloudSession> changed_; ///< The cloud's thread; what became of a session, by its token.
    std::atomic<bool> used_ = false;
    std::atomic<SteadyTime> giveUpAt_{SteadyTime::max()};
    CloudThreads threads_;
};

} // namespace platform
