/*
 * Turns the outcome of an upload task into a flag or a message. Resume reads the WaitForTask that
 * covered this state: a fault or cancellation swaps in a dialog, and success sets TimeUploaded,
 * which Cleanup hands out. The camera is put in Gameplay mode on start and resume, and in Menu
 * mode on suspend and cleanup.
 */
#include "ballmaze/profile/upload_time.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/world/camera_controller.h"
#include "engine/services/log.h"

namespace Marblo {
namespace {

void setCameraMode(CameraController::CameraMode mode) {
    if (CommonData::mainCamera)
        CommonData::mainCamera->mode = mode;
}

} // namespace

void UploadTime::Initialize() {
    setCameraMode(CameraController::CameraMode::Gameplay);
    TimeUploaded = false;
}

void UploadTime::Resume(const ExitResult& results) {
    setCameraMode(CameraController::CameraMode::Gameplay);
    if (!results || !results->from<WaitForTask>()) {
        // Without a task result there is nothing to wait for. The check keeps the pop from
        // removing some other state that is on top.
        if (&manager->CurrentState() == this)
            manager->PopState();
        return;
    }
    const engine::AsyncTask& task = std::any_cast<const WaitForTask::Results&>(results->data).task;
    if (task.faulted()) {
        engine::log::error(task.error());
        manager->SwapState(std::make_unique<BasicDialog>(kFailed));
    } else if (task.cancelled()) {
        // A cancelled upload sent nothing: it is no success.
        engine::log::warning("The time upload was cancelled");
        manager->SwapState(std::make_unique<BasicDialog>(kCancelled));
    } else {
        TimeUploaded = true;
    }
}

void UploadTime::Suspend() {
    setCameraMode(CameraController::CameraMode::Menu);
}

ExitResult UploadTime::Cleanup() {
    setCameraMode(CameraController::CameraMode::Menu);
    return StateExitValue{typeid(UploadTime), TimeUploaded};
}

} // namespace Marblo
