#pragma once

#include "engine/core/component.h"
#include "services/camera/focus_target.h"

namespace Quenlow::NarrativeEngine {

class NActivityData;
class NInteractionControllerBase;

// The root of a spawned activity. It ties the nodes to their record, sorts them, and readies the tap handler.
class NActivityController : public Component, public FocusTarget {
 public:
  static void Describe(Type<NActivityController>& type);

  NActivityData* Data() const;
  int Id() const;
  // Null for one that cannot be tapped.
  NInteractionControllerBase* InteractionController() const;

  // Called on the template. Each consumable of its rules is spent once for the scene's hourly draw.
  NActivityController& GenerateInstance(Node* parent) const;
  // By depth: a tenth of a unit nearer, or of `fakeOffset` more, is one step to the front.
  void Sort();

  void OnWake() override;
  Vec3 FocusPosition() const override;
  const FocusSettings& GetFocusSettings() const override;

 private:
  Handle<NActivityData> data;
  Handle<NInteractionControllerBase> interactionController;
  bool useAutoSorting = true;
  float fakeOffset = 0;
  bool isTutorial = false;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NActivityController;
