#pragma once

#include "engine/services/cloud.h"

namespace accounts {

/// The signed-in user's documents. With cloud accounts off, or nobody signed in, writes do nothing and reads are
/// finished at once and hold nothing. How a write ends is only logged.
class MyCloudStore {
public:
    /// On the main thread. A copy may then add the user's document from the cloud's.
    MyCloudStore();

    /// Replaces the user's document with what their account says.
    void AddUserMetaData() const;
    void AddToUserMetaData(engine::CloudFields data) const;
    /// Adds to today's seconds of that activity.
    void AddWorkoutTask(const std::string& prefix, float seconds) const;

    /// Always that of the signed-in user, whatever the id.
    engine::AsyncResult<std::optional<engine::CloudDocument>> GetUserMetaData(const std::string& uid) const;
    engine::AsyncResult<std::vector<engine::CloudDocument>> GetUserLogs() const;

private:
    bool usable() const;
    void AddDocument(const std::string& documentPath, engine::CloudFields data) const;
    void write(const std::string& path, engine::CloudStore::Write how, engine::CloudFields data,
               std::string successLine) const;

    engine::Cloud* cloud_; ///< Null with cloud accounts off.
};

} // namespace accounts
