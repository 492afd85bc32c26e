#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"

class CanvasGroup;

namespace Quenlow::NarrativeEngine {
class NActivityController;
}

// A pin at the edge of the screen that points to one activity while it is out of sight, and takes the camera
// there. Author it to one side of its parent's middle: it changes sides by mirroring its x.
class FollowObjectPin : public Component {
 public:
  static void Describe(Type<FollowObjectPin>& type);

  void ShowPin(bool show);
  void DragCameraToTarget();
  void MomentWillShow(bool isLoading) { canbeShown = !isLoading; }

  void OnWake() override;
  // Hiding the HUD's pins ends every routine, so the watch starts again with each showing.
  void OnEnable() override { Start(Watch()); }

 private:
  void FindActivity();
  Routine Watch();
  void PointIfOutOfSight();

  Handle<CanvasGroup> pinGroup;
  int activityID = 1001;
  // A name in the collection "Dates". If given, the pin waits for that date.
  std::string dateString;

  Handle<Quenlow::NarrativeEngine::NActivityController> activityObj;
  float maxDistance = 1;
  bool canbeShown = true;
  std::optional<bool> isShowing;
};
