#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Marblo {

class CameraController;

/// Reads the device's head-mounted-display flag and, when it is on, brings in the viewer, the controller and its
/// pointer.
class VRSystemSetup : public engine::Component {
public:
    bool SimulateVRInEditor = false;
    engine::Template VRViewer, VRController, VRControllerPointer;
    engine::Handle<CameraController> CameraHolder;
    engine::Handle<engine::Object> eventSystem; ///< The scene's input events; the engine routes the pointer itself.

    void onCreate() override;
};

} // namespace Marblo
