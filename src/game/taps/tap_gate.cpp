/*
 * Answers whether a tap may reach a node, where a single failed test is enough to refuse it.
 */
#include "game/taps/tap_gate.h"

#include "engine/core/world.h"
#include "engine/input/pointer_event.h"
#include "flowchart/block.h"
#include "flowchart/dialogs/say_dialog.h"
#include "game/taps/picture_camera_status.h"
#include "platform/clock.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"

bool TapGate::IsSayDialogOpen() { return World::Find<SayDialog>() != nullptr; }

bool TapGate::HasBlockJustStarted() {
  // Negative when the player has turned the clock back, which must not lock them out.
  const TimeSpan elapsed = Clock::Now() - Block::lastBlockExcecution();
  // Both ends count: 0.3 seconds after a block began this is true, at 0.5 it is false, and at
  // minus 60 it is false as well.
  return elapsed >= TimeSpan() && elapsed <= TimeSpan::FromSeconds(0.4);
}

bool TapGate::Admits(const PointerEvent& event, const Node& target) {
  if (IsSayDialogOpen() || event.pressedNode.Get() != &target) return false;
  if (PictureCameraStatus::cameraStatus() || HasBlockJustStarted()) return false;
  const auto camera = Vesk::CameraDrag();
  // A missing camera drag has no focus to wait for, so the tap is admitted.
  return !camera || !camera->ProcessingFocus();
}
