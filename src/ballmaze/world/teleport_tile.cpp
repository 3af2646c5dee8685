/*
 * Moves the ball between tiles that share a key. Tiles register in the static TileLists when
 * created and leave it when destroyed, and a tile that the ball enters finds its successor there.
 * Both ends of a jump then ignore the ball until onStep has run their cooldown down.
 */
#include "ballmaze/world/teleport_tile.h"

#include "ballmaze/world/player_controller.h"
#include "ballmaze/world/tile_kit.h"
#include "engine/services/time.h"

#include <algorithm>

namespace Marblo {

void TeleportTile::onCreate() {
    // Remembers the key used for registration, so that a later change to Key does not send the
    // lookups and the removal to another list.
    usedKey = Key;
    TileLists[usedKey].emplace_back(*this);
    Cooldown = 0;
}

void TeleportTile::onDestroy() {
    const auto list = TileLists.find(usedKey);
    if (list == TileLists.end())
        return;
    const TeleportTile* self = this;
    // Also drops handles that have become empty, so the list can go once no tile is left in it.
    std::erase_if(list->second, [self](const auto& tile) { return !tile || tile.get() == self; });
    if (list->second.empty())
        TileLists.erase(list);
}

void TeleportTile::onStep() {
    if (Cooldown <= 0)
        return;
    Cooldown -= engine::Time::step;
    if (Cooldown <= 0)
        finishCooldown();
}

void TeleportTile::finishCooldown() {
    Cooldown = 0;
    if (HideOnCooldown)
        HideOnCooldown->setActive(true);
}

void TeleportTile::StartCooldown() {
    Cooldown = TotalCooldownTime;
    if (HideOnCooldown)
        HideOnCooldown->setActive(false);
}

void TeleportTile::onTriggerEnter3D(engine::Collider3D& other) {
    if (Cooldown > 0)
        return;
    PlayerController* ball = ballOf(other);
    const auto list = TileLists.find(usedKey);
    if (!ball || list == TileLists.end())
        return;
    std::vector<engine::Handle<TeleportTile>>& tiles = list->second;
    const auto self = std::find_if(tiles.begin(), tiles.end(), [this](const auto& tile) { return tile.get() == this; });
    if (self == tiles.end())
        return;
    const auto index = static_cast<std::size_t>(self - tiles.begin());
    // Of three tiles, index 2 leads to (2 + 1) % 3 = 0. A lone tile gets its own index back, and
    // the ball stays put.
    const std::size_t target = (index + 1) % tiles.size();
    if (target == index || !tiles[target])
        return;
    TeleportTile& destination = *tiles[target];
    ball->object().setPosition(destination.object().position() + kArrivalLift);
    StartCooldown();
    // The ball arrives at the destination tile, which without its own cooldown could send it on at
    // once.
    destination.StartCooldown();
    if (auto* source = object().get<engine::AudioSource>())
        tile_kit::playEffect(*source, source->clip);
}

} // namespace Marblo
