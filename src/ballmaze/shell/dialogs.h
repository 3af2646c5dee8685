#pragma once

#include "ballmaze/shell/gui_button.h"
#include "ballmaze/shell/state_manager.h"
#include "engine/services/async_task.h"
#include "engine/ui/text.h"

#include <functional>

namespace Marblo {

namespace Menus {
struct BasicDialogGUI : BaseMenu {
    engine::Handle<engine::Object> OkayButton;
    engine::Handle<engine::Text> DialogText;
};
} // namespace Menus
using Menus::BasicDialogGUI;

namespace Menus {
struct ConfirmationDialogGUI : BaseMenu {
    engine::Handle<engine::Text> DialogTitle;
    engine::Handle<engine::Text> DialogText;
    engine::Handle<engine::Object> OkayButton;
    engine::Handle<engine::Object> CancelButton;
};
} // namespace Menus
using Menus::ConfirmationDialogGUI;

namespace Menus {
struct SingleLabelGUI : BaseMenu {
    engine::Handle<engine::Text> LabelText;
};
} // namespace Menus
using Menus::SingleLabelGUI;

namespace States {
/// A state that shows one menu, which hides while another state covers it and shows again when it is back on top.
template <class GUI>
class DialogState : public BaseState {
public:
    engine::Handle<GUI> dialogComponent;

    void Suspend() override { HideUI(); }
    void Resume(const ExitResult& /*results*/) override { ShowUI(); }
};
} // namespace States
using States::DialogState;

namespace States {
/// A message with an OK button, which closes it.
class BasicDialog : public DialogState<BasicDialogGUI> {
public:
    explicit BasicDialog(std::string text) : dialogText(std::move(text)) {}

    std::string dialogText;

    void Initialize() override;
    ExitResult Cleanup() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
};
} // namespace States
using States::BasicDialog;

namespace States {
/// A yes-or-no question, which tells the state below what was answered.
class ConfirmationDialog : public DialogState<ConfirmationDialogGUI> {
public:
    struct Results {
        bool UserIsSure = false;
        std::string dialogId;
    };

    ConfirmationDialog(std::string title, std::string text, std::string id = {},
                       std::unique_ptr<BaseState> ifConfirmed = {}, std::unique_ptr<BaseState> ifNotConfirmed = {})
        : dialogTitle(std::move(title)), dialogText(std::move(text)), dialogId(std::move(id)),
          NewStateIfConfirmed(std::move(ifConfirmed)), NewStateIfNotConfirmed(std::move(ifNotConfirmed)) {}

    std::string dialogTitle, dialogText, dialogId;
    bool userIsSure = false;
    std::unique_ptr<BaseState> NewStateIfConfirmed, NewStateIfNotConfirmed;

    void Initialize() override;
    ExitResult Cleanup() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
};
} // namespace States
using States::ConfirmationDialog;

namespace States {
/// Shows a line until a task has finished, however it finished.
class WaitForTask : public BaseState {
public:
    struct Results {
        engine::AsyncTask task;
    };

    WaitForTask(engine::AsyncTask awaited, std::string text, bool dots = true)
        : waitText(std::move(text)), useDots(dots), task(std::move(awaited)) {}

    std::string waitText;
    bool useDots = true;
    engine::AsyncTask task;
    engine::Handle<SingleLabelGUI> menuComponent;

    void Initialize() override;
    ExitResult Cleanup() override;
    void Update() override;
};
} // namespace States
using States::WaitForTask;

namespace States {
/// A message after which the app quits.
class FatalError : public BaseState {
public:
    explicit FatalError(std::string text) : errorText(std::move(text)) {}

    std::string errorText;

    void Initialize() override;
    void Resume(const ExitResult&) override;
};
} // namespace States
using States::FatalError;

} // namespace Marblo
