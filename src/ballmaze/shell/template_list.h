#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/immediate_gui.h"

#include <map>
#include <string>
#include <vector>

namespace Marblo {

/// The registry of world and menu templates, and the game's clips. Its arrays are scene data.
class TemplateList : public engine::Component {
public:
    struct TemplateEntry {
        std::string name;
        engine::Template templ;
        engine::Template buttonTemplate; ///< The editor palette's button.
        bool includeInToolPalette = false;
        int maxCount = 0; ///< 0 places any number.
    };
    struct MenuEntry {
        std::string name;
        engine::Template templ;
    };

    engine::GuiSkin mobileSkin, desktopSkin;
    const engine::GuiSkin& guiSkin() const { return mobileSkin; }

    std::vector<TemplateEntry> templates;
    std::vector<TemplateEntry> desktopOnlyProps;
    std::vector<MenuEntry> menuScreens;
    engine::AudioClip DefaultClickAudio;
    std::vector<engine::AudioClip> menuMusic, gameMusic, winMusic, loseMusic;

    std::map<std::string, TemplateEntry> lookup;
    std::vector<std::string> templateNames;
    std::map<std::string, engine::Template> menuLookup;

    /// Builds the lookups; runs when the scene is built, before the driver pushes its first state.
    void onCreate() override { buildLookups(); }
    void buildLookups();
    /// Throws for a name that no menu row has.
    const engine::Template& menuTemplate(const std::string& name) const;
    /// The row of a world template, or null.
    const TemplateEntry* find(const std::string& name) const;
};

} // namespace Marblo
