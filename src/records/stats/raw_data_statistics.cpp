/*
 * Loads the signed-in user's tests, lists them in a dropdown and writes the chosen one out as
 * text. The options are built in the order of `tasks_`, so the dropdown's index is also the task's
 * index. Showing a task also fills `ShareApp`, from which a later share takes its subject and
 * text.
 */
#include "records/stats/raw_data_statistics.h"

#include "accounts/user.h"
#include "core/log/manager_script.h"
#include "core/navigation/scenes_strings.h"
#include "engine/services/locale.h"
#include "records/database/sql_helper.h"
#include "records/reports/share_app.h"

namespace records {
namespace {

constexpr char lineBreak = '\n';

// Without a moment, the user `ann` gives `vimo [ann].csv`; with one, a second pair of brackets
// follows the name.
std::string sharedSubject(std::string_view user, std::string_view moment = {}) {
    return moment.empty() ? fmt::format("vimo [{}].csv", user) : fmt::format("vimo [{}] [{}].csv", user, moment);
}

} // namespace

void RawDataStatistics::onStart() {
    textField->text = noData;
    const auto& user = accounts::SignedInUser::currentUser;
    if (!user)
        return;
    title->text = "User: " + user->username;
    tasks_ = SQLhelper::getAllTestTasks(user->userid);
    std::vector<std::string> options;
    for (const training::TaskPtr& task : tasks_)
        options.push_back(fmt::format("{}: {}", task->taskID, engine::locale().dateTimeText(task->actionTime)));
    dropdown->options = std::move(options);
    // Without tests the text stays at `noData`, and there is no last entry to select.
    if (tasks_.empty())
        return;
    dropdown->select(static_cast<int>(tasks_.size()) - 1);
    showCurrentTaskData();
}

std::string RawDataStatistics::taskText(const training::TaskVimo& task) {
    std::string text = fmt::format("{}{}Task Name: {}{}Number of exit Boundries: {}{}timestamp,X,Y",
                                   engine::locale().dateTimeText(task.actionTime), lineBreak, task.taskName, lineBreak,
                                   task.exitedBoundery, lineBreak);
    // The header ends without a line break, so one is added just when samples follow. Turning each
    // `|` between the stored samples into a line break puts them on lines of their own.
    if (!task.xyTimesString.empty()) {
        text += lineBreak;
        std::string samples = task.xyTimesString;
        std::ranges::replace(samples, '|', lineBreak);
        text += samples;
    }
    return text;
}

void RawDataStatistics::showCurrentTaskData() {
    // A missing dropdown gives -1, which fails the range check below and leaves the text and
    // `ShareApp` as they were.
    const int index = dropdown ? dropdown->index() : -1;
    const auto& user = accounts::SignedInUser::currentUser;
    if (!user || index < 0 || index >= std::ssize(tasks_))
        return;
    const training::TaskVimo& task = *tasks_[index];
    textField->text = taskText(task);
    ShareApp::text = textField->text;
    ShareApp::subject = sharedSubject(user->username, engine::locale().dateTimeText(task.actionTime));
}

void RawDataStatistics::showCurrentUserData() {
    if (const auto& user = accounts::SignedInUser::currentUser)
        ShareApp::subject = sharedSubject(user->username);
}

void RawDataStatistics::exit() {
    core::ManagerScript::ChangeScene(core::ScenesStrings::Login);
}

} // namespace records
