/*
 * Shows the licence text in a scrolling dialog. The constructor reads the text, Initialize spawns
 * the dialog and hands the text over, and SpawnText cuts it at line breaks into blocks, spawning
 * one object for each. OK closes the dialog, or swaps in FullLevelTest after the right number of
 * hidden presses.
 */
#include "ballmaze/menus/license_dialog.h"

#include "ballmaze/play/full_level_test.h"
#include "ballmaze/play/level_select.h"
#include "ballmaze/shell/string_constants.h"
#include "core/log/manager_script.h"
#include "engine/ui/text.h"

namespace Marblo {

std::vector<std::string> LongTextField::SplitBlocks(const std::string& text) {
    std::vector<std::string> blocks;
    std::string current;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The newline that joins a line is not in this sum, hence >= and not >: with 16000
        // characters held, a line of 248 joins and makes exactly 16249, while one of 249 starts a
        // new block.
        if (current.size() + line.size() >= MaxStringLength) {
            blocks.push_back(std::move(current));
            current = line;
        } else {
            if (!current.empty())
                current += '\n';
            current += line;
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // No later line pushes the last block out, so it is added here; an empty text thus gives one
    // empty block.
    blocks.push_back(std::move(current));
    return blocks;
}

void LongTextField::SpawnText(const std::string& newText) {
    text = newText;
    RemoveAllText();
    for (const std::string& block : SplitBlocks(text))
        SpawnTextBlock(block, object());
}

void LongTextField::RemoveAllText() {
    for (const auto& block : textFields)
        if (block)
            block->destroy();
    textFields.clear();
}

void LongTextField::SpawnTextBlock(const std::string& block, engine::Object& parent) {
    engine::Object& made = engine::spawn(textChunk, parent);
    if (auto* label = made.getInChildren<engine::Text>(engine::Search::Everything))
        label->text = block;
    textFields.emplace_back(made);
}

LicenseDialog::LicenseDialog() {
    try {
        dialogText = readTextResource(LicenseFileName);
    } catch (const MapFormatError& error) {
        // A failed read is logged and leaves a message to show, so the dialog can still open.
        core::ManagerScript::logcatError(error.what());
        dialogText = "The licence texts could not be found in this copy of the app.";
    }
}

void LicenseDialog::Initialize() {
    dialogComponent = SpawnUI<LongTextDialogGUI>(StringConstants::LicenseDialog);
    if (dialogComponent->LongText)
        dialogComponent->LongText->SpawnText(dialogText);
    if (dialogComponent->ScrollRect)
        dialogComponent->ScrollRect->setPosition(1);
}

ExitResult LicenseDialog::Cleanup() {
    DestroyUI();
    return std::nullopt;
}

void LicenseDialog::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!dialogComponent)
        return;
    if (is(source, dialogComponent->HiddenButton)) {
        ++hiddenPresses;
    } else if (is(source, dialogComponent->OkayButton)) {
        // The count must match exactly: one press past kHiddenPresses and OK closes the dialog
        // again.
        if (hiddenPresses == kHiddenPresses)
            manager->SwapState(std::make_unique<FullLevelTest>());
        else
            manager->PopState();
    }
}

} // namespace Marblo
