/*
 * Turns calls about the signed-in user into reads and writes of cloud documents. Writes all pass
 * through one function, which drops them if the store is not usable, or else starts them and logs
 * how they end. Set fills the user's document, Update changes fields of it, and Merge adds to the
 * day's log. Reads hand the cloud's pending result straight to the caller.
 */
#include "accounts/cloud/my_cloud_store.h"

#include "accounts/cloud/cloud_store_structure_strings.h"
#include "accounts/cloud/my_cloud_auth.h"
#include "core/log/manager_script.h"
#include "core/navigation/repository_manager.h"

namespace accounts {
namespace {

using core::ManagerScript;
using engine::AsyncResult;
using engine::CloudDocument;
using engine::CloudFields;
using Layout = CloudStoreStructureStrings;
using Write = engine::CloudStore::Write;

// Only a missing text becomes the default-made value; an empty one is still written as text. The
// field is part of the write either way.
engine::CloudValue textOrNull(const std::optional<std::string>& text) {
    return text ? engine::CloudValue(*text) : engine::CloudValue();
}

} // namespace

// Decided once: switching cloud accounts later affects only stores made afterwards, and a copy
// keeps the choice of its source.
MyCloudStore::MyCloudStore() : cloud_(core::MyCloudManager::UseCloud() ? &engine::cloud() : nullptr) {}

void MyCloudStore::AddUserMetaData() const {
    const std::string uid = MyCloudAuth::Uid().value_or("");
    write(Layout::userDocument(), Write::Set,
          {{Layout::USER_DISPLAY_NAME, textOrNull(MyCloudAuth::DisplayName())},
           {Layout::USER_EMAIL, textOrNull(MyCloudAuth::EmailAddress())},
           {Layout::USER_UID, uid},
           {Layout::USER_PHOTO_URL, textOrNull(MyCloudAuth::PhotoUrl())}},
          fmt::format("Added data to the {} user document in the users collection.", uid));
}

void MyCloudStore::AddToUserMetaData(CloudFields data) const {
    // Built in its own statement because it needs data.size(). Inside the call below, the move
    // could happen before the size is read.
    std::string line =
        fmt::format("Added {} metadata to current user {}", data.size(), MyCloudAuth::Uid().value_or(""));
    write(Layout::userDocument(), Write::Update, std::move(data), std::move(line));
}

void MyCloudStore::AddWorkoutTask(const std::string& prefix, float seconds) const {
    // The prefix is the field's name. An increment lets sessions add up: 30 seconds and then 45.5
    // leave 75.5 for that activity.
    AddDocument(Layout::todaysDocument(), {{prefix, engine::Increment{seconds}}});
}

AsyncResult<std::optional<CloudDocument>> MyCloudStore::GetUserMetaData(const std::string&) const {
    return usable() ? cloud_->store().read(Layout::userDocument()) : AsyncResult<std::optional<CloudDocument>>::of({});
}

AsyncResult<std::vector<CloudDocument>> MyCloudStore::GetUserLogs() const {
    return usable() ? cloud_->store().list(Layout::activityLog()) : AsyncResult<std::vector<CloudDocument>>::of({});
}

// Has to be asked before cloud_ is used, as that may be null.
bool MyCloudStore::usable() const {
    return cloud_ && MyCloudAuth::IsLoggedIn();
}

void MyCloudStore::AddDocument(const std::string& documentPath, CloudFields data) const {
    std::string line = fmt::format("Added {} to a new document: {}", data.size(), documentPath);
    write(documentPath, Write::Merge, std::move(data), std::move(line));
}

void MyCloudStore::write(const std::string& path, Write how, CloudFields data, std::string successLine) const {
    if (!usable())
        return;
    const engine::AsyncTask task = cloud_->store().write(path, how, std::move(data));
    // Captures copies and nothing of the store itself, so the store may be gone by the time the
    // write ends.
    cloud_->whenFinished(task, [task, path, successLine = std::move(successLine)] {
        if (task.completed())
            ManagerScript::logcat(successLine);
        else
            ManagerScript::logcatError("Could not write the cloud document {}: {}", path, task.error());
    });
}

} // namespace accounts
