#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/pointer_event.h"

class Collider;

namespace Quenlow::Dialogue {
class VeskFlowchart;
}

namespace Quenlow::NarrativeEngine {

class NActivityController;

// The base of every activity's tap handler. It shares a node with the activity's controller and collider.
class NInteractionControllerBase : public Component, public PointerClickHandler {
 public:
  static void Describe(Type<NInteractionControllerBase>& type);

  NActivityController* ActivityController() const;
  Collider* InteractionCollider() const;
  Dialogue::VeskFlowchart* Flowchart() const;
  // Empty unless it is a character activity.
  std::string FlowchartIdentifier() const;

  void OnWake() override;
  // Binds the script. The activity calls it as it wakes, which may be before this does.
  virtual void Init();
  void OnPointerClick(PointerEvent& event) override;

  void SetInteractionState(bool state);
  void CheckForPriorityRemove();

  // Raised by a click, despite its name.
  Event<> onPointerDown;

 protected:
  NInteractionControllerBase() = default;

  Handle<NActivityController> activityController;
  Handle<Collider> interactionCollider;
  Handle<Dialogue::VeskFlowchart> flowchart;
};

// The plain tap: reports it, and runs the script's block "Init".
class NInteractionController : public NInteractionControllerBase {
 public:
  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NInteractionController;
using Quenlow::NarrativeEngine::NInteractionControllerBase;
