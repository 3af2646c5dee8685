/*
 * Draws a small dialog every frame that asks for a file name, and writes the map's text there on
 * request. The text is made once, when the state is constructed, so later changes to the map do
 * not reach it.
 */
#include "ballmaze/editor/export_map.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/template_list.h"
#include "engine/graphics/screen.h"
#include "engine/services/log.h"
#include "engine/ui/immediate_gui.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

namespace Marblo {
namespace {

constexpr float kRowHeight = 64, kRowGap = 16, kLabelWidth = 120, kButtonWidth = 200;

} // namespace

ExportMap::ExportMap(const LevelMap& map) : jsonExport(map.ToPrettyJson()) {}

void ExportMap::DrawGui() {
    engine::ImmediateGui& gui = engine::gui();
    // The skin is shared by whatever else draws through the same interface, so it is kept here and
    // put back before any button is acted on.
    const engine::GuiSkin shared = gui.skin;
    if (CommonData::templates)
        gui.skin = CommonData::templates->guiSkin();
    // On a screen 1000 points wide the field takes 500, the row 620 with its label, and the left
    // edge falls at 190.
    const float fieldWidth = std::floor(engine::screenSize.x / 2);
    const float width = kLabelWidth + fieldWidth;
    const float left = (engine::screenSize.x - width) / 2;
    const float title = (engine::screenSize.y - 3 * kRowHeight - 2 * kRowGap) / 2;
    const float top = title + kRowHeight + kRowGap;
    gui.box({left - kRowGap, title - kRowGap, width + 2 * kRowGap, 3 * kRowHeight + 4 * kRowGap});
    gui.label({left, title, width, kRowHeight}, "Export the map as text to the file:");
    gui.label({left, top, kLabelWidth, kRowHeight}, "Name:");
    fileName = gui.textField({left + kLabelWidth, top, fieldWidth, kRowHeight}, fileName);
    const float buttons = top + kRowHeight + kRowGap;
    const bool save =
        gui.button({left + width - 2 * kButtonWidth - kRowGap, buttons, kButtonWidth, kRowHeight}, "Save");
    const bool cancel = gui.button({left + width - kButtonWidth, buttons, kButtonWidth, kRowHeight}, "Cancel");
    gui.skin = shared;
    if (save)
        Save();
    else if (cancel)
        manager->PopState();
}

void ExportMap::Save() {
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    if (file)
        file << jsonExport;
    // Written text may still be buffered. Closing flushes it, and a failure there, such as a full
    // disk, marks the stream as failed for the check below.
    if (file)
        file.close();
    if (!file) {
        // Read before anything else is called, since logging could overwrite errno.
        const std::string reason = std::strerror(errno);
        engine::log::error("The map could not be exported to " + fileName + ": " + reason);
        // The editor and its map stay as they were; the dialog stays open for another name.
        return manager->PushState(
            std::make_unique<BasicDialog>("The map could not be saved as " + fileName + ": " + reason +
                                          ".\nTry another name, or a folder that may be written to."));
    }
    manager->PopState();
}

} // namespace Marblo
