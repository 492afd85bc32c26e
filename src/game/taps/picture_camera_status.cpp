/*
 * Keeps the photo camera's flag in the run state, where the tap gate reads it.
 */
#include "game/taps/picture_camera_status.h"

#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/run_state.h"
#include "services/popups/popup_navigation_controller.h"

namespace {

struct PhotoCameraFlag {
  bool on = false;
};

}  // namespace

bool PictureCameraStatus::cameraStatus() { return RunState<PhotoCameraFlag>().on; }

void PictureCameraStatus::WriteCameraStatus(bool value) {
  // Returning early on an equal value keeps the log to real changes.
  if (value == cameraStatus()) return;
  RunState<PhotoCameraFlag>().on = value;
  Log::Debug("Camera Status Changed to {}", NumberText::Format(value));
}

void PictureCameraStatus::SetCameraStatus(bool value) {
  WriteCameraStatus(value);
  // This runs even if the flag did not change, so the Back key is brought into line on every call.
  PopupNavigationController::SetAllowBackButton(!value);
}
