/*
 * Builds the game tiles and makes a limited number of them look like an endless strip. At the
 * start each chunk is filled with the whole list and the chunks are laid side by side. After that
 * each step compares the strip's position with a reference point, and once it has moved more than
 * a chunk's width, the chunk farthest out is moved to the other end.
 */
#include "games/launch/game_panel.h"

#include "core/texts/localized_text.h"

#include <algorithm>

namespace games {
namespace {

void shift(engine::Area& area, float distance) {
    area.setAnchoredPosition(area.anchoredPosition() + engine::Vec2{distance, 0});
}

} // namespace

void GamePanel::SetPanelValues(const GamePanelInfo& info) {
    btn = object().require<engine::Button>();
    btnScript = object().require<TemplateBtnScript>();
    // Only the settings part of the script is overwritten. ClickWithSettings stores these values
    // when the button is clicked.
    static_cast<core::LaunchSettings&>(*btnScript) = info.launch;
    sceneName = info.SceneName;
    if (info.isMotionGame)
        action = [scene = sceneName] { TemplateBtnScript::LoadMotionGame(scene); };
    else
        action = engine::bind(*btnScript, &TemplateBtnScript::ClickWithSettings, sceneName);
    btn->clicked.add(action);

    object().name = info.localizationMangerKey;
    picture->picture = info.img;
    engine::Handle title = object().getInChildren<engine::Text>(engine::Search::Everything);
    title->text = info.Title;
    title->object().require<core::LocalizedText>().key = info.localizationMangerKey;
}

void GamePanelManger::onStart() {
    chunckWidth = static_cast<float>(panelWidth) * static_cast<float>(infoList.size());
    float side = 1;
    for (const auto& chunk : chuncks) {
        fill(*chunk);
        // The exchange gives +1 first and -1 afterwards, so the first chunk besides defChunk goes
        // to its right and the next to its left.
        if (chunk != defChunk)
            shift(*chunk, chunckWidth * std::exchange(side, -1));
    }
    defultPanelPosition = {panel->anchoredPosition(), 0};
}

void GamePanelManger::fill(engine::Area& chunk) const {
    for (const GamePanelInfo& info : infoList) {
        engine::Object& made = engine::spawn(tile, chunk.object());
        made.require<engine::Area>().setSize({panelWidth, panelHeight});
        engine::Handle(made.getInChildren<GamePanel>(engine::Search::Everything))->SetPanelValues(info);
    }
}

void GamePanelManger::onStep() {
    const float x = panel->anchoredPosition().x;
    if (x > defultPanelPosition.x + chunckWidth)
        rollOver(1);
    if (x < defultPanelPosition.x - chunckWidth)
        rollOver(-1);
}

void GamePanelManger::rollOver(float side) {
    // Multiplying by side lets one maximum serve both ways: the rightmost chunk for +1, the
    // leftmost for -1.
    const auto howFarOut = [side](const auto& chunk) { return side * chunk->object().position().x; };
    // With three chunks 1000 wide at -1000, 0 and 1000, side +1 moves the last by -3000 to -2000,
    // next to the one at -1000.
    shift(*std::ranges::max(chuncks, {}, howFarOut), -side * static_cast<float>(chuncks.size()) * chunckWidth);
    defultPanelPosition.x += side * chunckWidth;
}

} // namespace games
