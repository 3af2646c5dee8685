/*
 * Implements the states for a message, a question, a task wait and a fatal error. The first three
 * spawn their menu in Initialize, destroy it in Cleanup and leave through the manager when a
 * button is pressed or the task finishes. FatalError has no menu of its own: it pushes a
 * BasicDialog and quits when control comes back to it.
 */
#include "ballmaze/shell/dialogs.h"

#include "ballmaze/shell/string_constants.h"
#include "ballmaze/shell/string_helper.h"
#include "engine/scene/quit.h"

namespace Marblo {

void BasicDialog::Initialize() {
    dialogComponent = SpawnUI<BasicDialogGUI>(StringConstants::BasicDialog);
    dialogComponent->DialogText->text = dialogText;
}

ExitResult BasicDialog::Cleanup() {
    DestroyUI();
    return std::nullopt;
}

void BasicDialog::HandleUIEvent(engine::Object& source, const std::any&) {
    if (dialogComponent && is(source, dialogComponent->OkayButton))
        manager->PopState();
}

void ConfirmationDialog::Initialize() {
    dialogComponent = SpawnUI<ConfirmationDialogGUI>(StringConstants::ConfirmationDialog);
    dialogComponent->DialogTitle->text = dialogTitle;
    dialogComponent->DialogText->text = dialogText;
}

ExitResult ConfirmationDialog::Cleanup() {
    DestroyUI();
    // Without an answer userIsSure is still false, so the result counts as a no.
    return StateExitValue{typeid(ConfirmationDialog), Results{userIsSure, dialogId}};
}

void ConfirmationDialog::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!dialogComponent)
        return;
    const bool okay = is(source, dialogComponent->OkayButton);
    if (!okay && !is(source, dialogComponent->CancelButton))
        return;
    // Set before the swap or pop, because Cleanup copies it into the results.
    userIsSure = okay;
    // Taken by reference so that the chosen state can be moved out of its member; the dialog still
    // owns the other one.
    std::unique_ptr<BaseState>& next = okay ? NewStateIfConfirmed : NewStateIfNotConfirmed;
    if (next)
        manager->SwapState(std::move(next));
    else
        manager->PopState();
}

void WaitForTask::Initialize() {
    menuComponent = SpawnUI<SingleLabelGUI>(StringConstants::SingleLabelMenu);
    menuComponent->LabelText->text = waitText;
}

void WaitForTask::Update() {
    // Tested here and not in Initialize, so even a task that is already finished leaves by way of
    // an update. The task itself goes into the results, where the receiver can tell success from
    // failure.
    if (task.finished()) {
        manager->PopState();
        return;
    }
    if (menuComponent)
        menuComponent->LabelText->text = waitText + (useDots ? StringHelper::CycleDots(3) : "");
}

ExitResult WaitForTask::Cleanup() {
    DestroyUI();
    return StateExitValue{typeid(WaitForTask), Results{task}};
}

void FatalError::Initialize() {
    manager->PushState(std::make_unique<BasicDialog>(errorText));
}

void FatalError::Resume(const ExitResult&) {
    engine::quit();
}

} // namespace Marblo
