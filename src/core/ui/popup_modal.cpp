/*
 * Opens a yes-or-no panel and rewires both of its buttons for each question.
 */
#include "core/ui/popup_modal.h"

#include "core/log/manager_script.h"

namespace core {

void PopupModal::Choice(std::string question, engine::Action yes, engine::Action no) {
    ManagerScript::logcat("popup");
    modalPanelObject->setActive(true);
    answerWith(*yesBtn, std::move(yes));
    answerWith(*noBtn, std::move(no));
    title->text = std::move(question);
}

void PopupModal::answerWith(engine::Button& button, engine::Action action) {
    // Without this, the actions of earlier questions would run again on the next click.
    button.clicked.clear();
    button.clicked.add(std::move(action));
    button.clicked.add(bind(*this, &PopupModal::ClosePanel));
}

} // namespace core
