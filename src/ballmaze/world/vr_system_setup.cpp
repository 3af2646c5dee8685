/*
 * Decides on VR mode at creation and publishes it in CommonData::inVrMode, where RotateBackground,
 * for one, reads it. Outside VR nothing is spawned.
 */
#include "ballmaze/world/vr_system_setup.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/world/camera_controller.h"
#include "engine/services/device.h"

namespace Marblo {

void VRSystemSetup::onCreate() {
    constexpr float pointerReach = 0.25f;
    CommonData::inVrMode = engine::device().screen.headMountedDisplay || SimulateVRInEditor;
    if (!CommonData::inVrMode)
        return;
    if (VRViewer)
        engine::spawn(VRViewer);
    if (VRController)
        engine::spawn(VRController);
    // Needs both the template and the camera holder; without either, vrPointer keeps its previous
    // value.
    if (VRControllerPointer && CameraHolder)
        CommonData::vrPointer = engine::spawn(VRControllerPointer, CameraHolder->object(), {0, 0, pointerReach});
}

} // namespace Marblo
