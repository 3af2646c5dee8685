#pragma once

#include "ballmaze/model/db_struct.h"
#include "ballmaze/model/user_data.h"
#include "engine/base/handle.h"
#include "engine/math/ray.h"
#include "engine/scene/object.h"

#include <memory>
#include <optional>
#include <string>

namespace Marblo {

class TemplateList;
class GameWorld;
class CameraController;
class MainGame;

/// The shared references of the game.
struct CommonData {
    static inline engine::Handle<TemplateList> templates;
    static inline engine::Handle<GameWorld> gameWorld;
    static inline engine::Handle<CameraController> mainCamera;
    static inline engine::Handle<MainGame> mainGame;
    /// A cloud application handle; nothing in the game sets it.
    static inline AppHandle app;
    /// The player's profile, set only by the profile fetch; none while it is not loaded.
    static inline std::optional<DBStruct<UserData>> currentUser;

    static constexpr const char* kMapListPath = "MapList/";
    static constexpr const char* kBonusMapsPath = "BonusMaps/";
    static constexpr const char* kUsersPath = "DB_Users/";
    static inline const engine::Plane kZeroPlane{};

    static inline bool inVrMode = false;
    static inline engine::Handle<engine::Object> vrPointer;
    /// Names a replay to drive the ball from, or is empty.
    static inline std::string currentReplayData;
    static inline bool isNotSignedIn = false;

    /// Whether the buttons that need a cloud account show.
    static bool ShowInternetMenus() { return !isNotSignedIn && currentUser.has_value(); }
    /// Back to how the program starts.
    static void Reset() {
        templates = {};
        gameWorld = {};
        mainCamera = {};
        mainGame = {};
        app.reset();
        currentUser.reset();
        inVrMode = false;
        vrPointer = {};
        currentReplayData.clear();
        isNotSignedIn = false;
    }
};

} // namespace Marblo
