/*
 * Lists a user's stored tests as buttons and shows the chosen one on the dashboard.
 * `populateTasksList` rebuilds `tasks_` and `buttons_` together, with a button's index equal to
 * its task's, and then chooses the first. Each button's click passes that index to
 * `chooseTaskBtn`, which moves the highlight and hands the task over.
 */
#include "records/stats/stats_examine.h"

#include "accounts/user.h"
#include "core/log/manager_script.h"
#include "core/texts/text.h"
#include "engine/services/number_text.h"
#include "engine/ui/image.h"
#include "records/database/sql_helper.h"

namespace records {

using core::ManagerScript;

// Title-only tasks count neither in the sum nor in the number: 80, 90 and one title-only task give
// 85.
float StatsExamine::averageTasksScore(const training::TaskList& tasks) {
    float sum = 0;
    int count = 0;
    for (const training::TaskPtr& task : tasks) {
        if (!task->onlyTitle) {
            sum += task->finishedScore;
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : 0;
}

std::string StatsExamine::describe(const training::TaskVimo& task) {
    // The kind is read from the task's name; a name without "Dynamic" counts as static.
    const bool dynamic = task.taskName.find("Dynamic") != std::string::npos;
    const std::string_view level = training::nameOf(task.level, training::difficultyNames);
    return fmt::format("{} {} {}%", core::text(dynamic ? "Dynamic" : "Static"), level.empty() ? "" : core::text(level),
                       engine::floatText(task.finishedScore));
}

void StatsExamine::populateTasksList(int difficulty, bool dynamic, bool bothfeet, bool rightfoot, bool leftfoot) {
    ManagerScript::logcat("populateTasksList ");
    // The spawned objects are destroyed before their handles are dropped, as `buttons_` is what
    // finds them again.
    for (const auto& button : buttons_)
        if (button)
            button->destroy();
    buttons_.clear();
    tasks_.clear();
    selectedIndex_ = 0;
    const auto& user = accounts::SignedInUser::currentUser;
    if (!user)
        return;
    tasks_ = difficulty < 0 ? SQLhelper::getAllTestTasks(user->userid)
                            : SQLhelper::getTasks(*user, difficulty, !dynamic, dynamic, bothfeet, rightfoot, leftfoot);
    // Reversed before the buttons are made, so that their indices match the final order. The
    // numbers run down while the index runs up: of five tests the first button is #5 and the last
    // #1.
    std::ranges::reverse(tasks_);

    auto number = static_cast<int>(tasks_.size());
    for (std::size_t index = 0; index < tasks_.size() && scrollContent; ++index, --number) {
        engine::Object& button = engine::spawn(listButton, *scrollContent);
        const std::vector<engine::Text*> texts = button.getAllInChildren<engine::Text>(engine::Search::Everything);
        if (texts.size() >= 2) {
            texts[0]->text =
                fmt::format("#{} {}", number, engine::formatDate(tasks_[index]->actionTime, listDateFormat));
            texts[1]->text = describe(*tasks_[index]);
        }
        if (auto* control = button.get<engine::Button>())
            control->clicked.add(engine::bind(*this, &StatsExamine::chooseTaskBtn, static_cast<int>(index)));
        buttons_.emplace_back(button);
    }
    const bool empty = buttons_.empty();
    if (noDataMessage)
        noDataMessage->setActive(empty);
    if (content)
        content->setActive(!empty);
    if (!empty)
        chooseTaskBtn(0);
}

// Does nothing for an index without a button, as when `scrollContent` is missing and the tasks
// have none.
void StatsExamine::paint(int index, engine::Color color) {
    if (index < 0 || index >= std::ssize(buttons_) || !buttons_[index])
        return;
    if (auto* image = buttons_[index]->get<engine::Image>())
        image->color = color;
}

void StatsExamine::chooseTaskBtn(int index) {
    if (index < 0 || index >= std::ssize(tasks_))
        return;
    // The old button loses its colour before the new one gets it, so choosing the same button
    // again leaves it highlighted.
    paint(selectedIndex_, unselectedColor);
    ManagerScript::logcat("selected index {}", index);
    if (dashboard)
        dashboard->ShowSingleTaskData(*tasks_[index]);
    paint(index, selectedColor);
    selectedIndex_ = index;
}

} // namespace records
