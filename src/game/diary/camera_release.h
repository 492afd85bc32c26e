#pragma once

#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"

// Ends a focus: the camera eases back to the scene's own view, and stays where it is.
inline void ReleaseCamera() {
  Vesk::CameraDrag()->ResetToStateBeforeFocusSmoothly(Quenlow::Cameras::Drag::FocusAxis::None, {});
}
