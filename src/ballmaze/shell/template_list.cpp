/*
 * Turns the scene's template rows into maps by name, which menuTemplate and find then read, so
 * buildLookups has to run first.
 */
#include "ballmaze/shell/template_list.h"

#include <stdexcept>

namespace Marblo {

void TemplateList::buildLookups() {
    lookup.clear();
    templateNames.clear();
    menuLookup.clear();
    // On a repeated name the later row wins, so desktopOnlyProps override templates.
    for (const auto* rows : {&templates, &desktopOnlyProps})
        for (const TemplateEntry& row : *rows)
            lookup[row.name] = row;
    // Palette names keep the row order and leave out desktopOnlyProps.
    for (const TemplateEntry& row : templates)
        if (row.includeInToolPalette)
            templateNames.push_back(row.name);
    for (const MenuEntry& row : menuScreens)
        menuLookup[row.name] = row.templ;
}

const engine::Template& TemplateList::menuTemplate(const std::string& name) const {
    const auto found = menuLookup.find(name);
    if (found == menuLookup.end())
        throw std::out_of_range("No menu template named " + name);
    // The reference points into menuLookup, which buildLookups clears.
    return found->second;
}

const TemplateList::TemplateEntry* TemplateList::find(const std::string& name) const {
    const auto found = lookup.find(name);
    return found == lookup.end() ? nullptr : &found->second;
}

} // namespace Marblo
