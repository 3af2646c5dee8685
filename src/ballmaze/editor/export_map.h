#pragma once

#include "ballmaze/model/level_map.h"
#include "ballmaze/shell/state_manager.h"

#include <string>

namespace Marblo {

namespace States {

/// Writes a map as indented JSON to a text file, under a name typed into an immediate dialog.
class ExportMap : public BaseState {
public:
    static constexpr const char* kDefaultFileName = "export.txt";

    explicit ExportMap(const LevelMap& map);

    std::string jsonExport;
    std::string fileName = kDefaultFileName;

    void DrawGui() override;
    /// Creates or overwrites the file, relative to the working folder, and closes the dialog. A file that cannot be
    /// written shows why over the dialog, which stays open with its text.
    void Save();
};

} // namespace States
using States::ExportMap;

} // namespace Marblo
