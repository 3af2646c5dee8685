/*
 * Runs cloud requests on a worker thread and reports each through a task. Public calls create the
 * task and queue the work by `request` or `requestAsUser`, and the worker completes or faults it.
 * The sign-in is read and changed on the main thread, while the backend and `changed_` belong to
 * the worker. Results for the main thread arrive in `onFrameBegin`, so it has to be called each
 * frame.
 */
#include "platform/cloud/cloud_client.h"

#include "engine/services/log.h"
#include "platform/cloud/embedded_backend.h"
#include "platform/cloud/server_backend.h"
#include "platform/cloud/server_connection.h"

namespace platform {
namespace {

using engine::AsyncResult;
using engine::AsyncTask;
using engine::CloudDocument;
using engine::CloudError;

constexpr const char* sessionFile = "cloud_session.json";
constexpr const char* accountsFile = "cloud.db";
constexpr std::chrono::seconds graceOnQuitting{3};

} // namespace

CloudClient::CloudClient(CloudOptions options)
    : options_(std::move(options)), session_(options_.folder / sessionFile, options_.serverUrl),
      threads_(options_.lockstep) {}

CloudClient::~CloudClient() {
    if (!used_)
        return;
    // The deadline is set before waiting, so that requests still in the queue see it through
    // `patience`.
    giveUpAt_ = std::chrono::steady_clock::now() + graceOnQuitting;
    threads_.settle();
    // The backend has to be destroyed on the thread that made it. The second `settle` waits for
    // that, while the members it uses still exist.
    threads_.onWorker([this] { backend_.reset(); });
    threads_.settle();
}

std::optional<std::string> CloudClient::server() const {
    if (options_.serverUrl.empty())
        return std::nullopt;
    // Only the host is returned, without scheme, port or path: "example.com:8080" gives
    // "example.com".
    return QUrl::fromUserInput(QString::fromStdString(options_.serverUrl)).host().toStdString();
}

AsyncTask CloudClient::checkDependencies() {
    AsyncTask task;
    request(task, [=, this] {
        if (!options_.serverUrl.empty())
            checkedServerUrl(options_.serverUrl);
        task.complete();
    });
    return task;
}

void CloudClient::whenFinished(const AsyncTask& task, engine::Action action) {
    // The task may finish on the worker, so the action is passed on to the main thread instead of
    // running in place.
    task.then([this, action = std::move(action)] { threads_.onMain(action); });
}

void CloudClient::onFrameBegin() {
    if (options_.lockstep)
        threads_.settle();
    else
        threads_.deliver();
}

AsyncTask CloudClient::write(const std::string& document, Write how, engine::CloudFields fields) {
    AsyncTask task;
    requestAsUser(task, [=, this](const CloudSession& session) {
        backend().write(session, document, how, fields);
        task.complete();
    });
    return task;
}

AsyncResult<std::optional<CloudDocument>> CloudClient::read(const std::string& document) {
    AsyncResult<std::optional<CloudDocument>> task;
    requestAsUser(task, [=, this](const CloudSession& session) { task.complete(backend().read(session, document)); });
    return task;
}

AsyncResult<std::vector<CloudDocument>> CloudClient::list(const std::string& collection) {
    AsyncResult<std::vector<CloudDocument>> task;
    requestAsUser(task, [=, this](const CloudSession& session) { task.complete(backend().list(session, collection)); });
    return task;
}

void CloudClient::request(const AsyncTask& task, engine::Action work) {
    // Tells the destructor that there is work to settle and a backend to take down.
    used_ = true;
    threads_.onWorker([task, work = std::move(work)] {
        try {
            work();
        } catch (const CloudFailure& failure) {
            // These texts are meant for the caller and pass through unchanged; other exceptions
            // are logged and reach the caller as an internal error.
            task.fault(failure.what());
        } catch (const nlohmann::json::exception& failure) {
            // Its text may quote what was being read or written, which can be a token or a password.
            engine::log::error("Cloud: malformed data, JSON error " + std::to_string(failure.id));
            task.fault(CloudError::internal);
        } catch (const std::exception& failure) {
            engine::log::error(std::string("Cloud: ") + failure.what());
            task.fault(CloudError::internal);
        }
    });
}

void CloudClient::requestAsUser(const AsyncTask& task, std::function<void(CloudSession)> work) {
    // The session is copied now, on the caller's thread, so a later sign-out or sign-in does not
    // redirect this request to another account.
    request(task, [this, task, asked = session_.get(), work = std::move(work)] {
        if (!asked)
            throw CloudFailure(CloudError::notSignedIn);
        // A request ahead of this one may have changed the account, and linking even replaces the token.
        const auto changed = changed_.find(asked->token);
        // If linking replaced token A with B while a write asked under A was waiting, the write
        // goes out with B.
        const CloudSession session = changed == changed_.end() ? *asked : changed->second;
        try {
            work(session);
        } catch (const CloudFailure& failure) {
            if (failure.what() != std::string_view(CloudError::sessionEnded))
                throw;
            // The sign-in is dropped before the task faults, so whoever handles the fault no
            // longer finds the ended session in place.
            handOver([=, this] { forget(session); }, [task] { task.fault(CloudError::sessionEnded); });
        }
    });
}

void CloudClient::handOver(engine::Action onMain, engine::Action thenOnWorker) {
    // Two jobs, so that the task finishes even if a listener throws in the first.
    threads_.onMain(std::move(onMain));
    threads_.onMain([this, finish = std::move(thenOnWorker)] { threads_.onWorker(finish); });
}

CloudBackend& CloudClient::backend() {
    // Made on first use, on the worker, so a request that fails for want of a sign-in opens
    // neither the accounts file nor a connection.
    if (!backend_)
        backend_ = options_.serverUrl.empty() ? makeEmbeddedBackend(options_.folder / accountsFile)
                                              : makeServerBackend(options_.serverUrl, [this] { return patience(); });
    return *backend_;
}

std::chrono::milliseconds CloudClient::patience() const {
    // `giveUpAt_` starts at the largest time, so the full timeout holds until the destructor sets
    // a deadline. Once that has passed, the answer is zero and the remaining requests get no time
    // to wait.
    return std::chrono::steady_clock::now() < giveUpAt_.load() ? options_.timeout : std::chrono::milliseconds(0);
}

} // namespace platform
