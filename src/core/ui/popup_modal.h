#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace core {

/// Asks a question that is answered with yes or no.
class PopupModal : public engine::Component {
public:
    engine::Handle<engine::Object> modalPanelObject;
    engine::Handle<engine::Button> yesBtn, noBtn;
    engine::Handle<engine::Text> title;

    /// Shows the panel, in place of any earlier question. A click runs its action, if there is one, and then closes it.
    void Choice(std::string question, engine::Action yes, engine::Action no = {});
    void ClosePanel() { modalPanelObject->setActive(false); }

private:
    void answerWith(engine::Button& button, engine::Action action);
};

} // namespace core
