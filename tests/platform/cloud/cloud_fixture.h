#pragma once

#include "platform/cloud/cloud_client.h"
#include "platform/cloud/secrets.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

namespace testing_support {

/// One installation of the app, whose cloud thread runs freely as it does on real time.
class Tablet {
public:
    explicit Tablet(std::string serverUrl, std::chrono::milliseconds timeout = std::chrono::minutes(1))
        : options{.folder = folder.path(), .serverUrl = std::move(serverUrl), .timeout = timeout} {
        restart();
    }

    void restart() { cloud.emplace(options); }
    engine::CloudAuth& auth() { return cloud->auth(); }
    engine::CloudStore& store() { return cloud->store(); }
    /// The signed-in user's own document.
    std::string home() { return "users/" + auth().currentUser().value().id; }

    /// Runs frames until the task has finished.
    template <class Task>
    Task await(Task task) {
        while (!task.finished()) {
            cloud->onFrameBegin();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task;
    }
    /// "ok", "cancelled", or the error.
    std::string outcome(const engine::AsyncTask& task) {
        return await(task).completed() ? "ok" : task.cancelled() ? "cancelled" : task.error();
    }
    engine::CloudFields fieldsOf(const std::string& document) {
        return await(store().read(document)).result().value().fields;
    }

    TemporaryFolder folder;
    platform::CloudOptions options;
    std::optional<platform::CloudClient> cloud;
};

class CloudTest : public ::testing::Test {
protected:
    /// What tests/server/with_server.py says about the servers that it has started.
    static std::string fromHarness(const char* variable) { return qgetenv(variable).toStdString(); }
    /// Tests share the server, so each makes accounts of its own.
    static std::string newAddress() { return platform::randomHex(6) + "@example.org"; }

    const std::string address = newAddress();
    const std::string password = "correct hörse";
    LogCapture log;

private:
    int argumentCount_ = 0;
    QCoreApplication application_{argumentCount_, nullptr};
};

} // namespace testing_support
