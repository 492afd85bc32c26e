#pragma once

#include "engine/core/component.h"

// Fades a branch of the interface, or puts it out of the pointer's reach. Groups inside groups add up.
class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  // False when a group on or above the node has turned its widgets off.
  static bool AllowsInteraction(const Node& node);

  void SetAlpha(float value) { alpha = value; }
  void SetInteractable(bool value) { interactable = value; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

  // Even at 0 the branch takes hits.
  float alpha = 1;
  // When off, widgets still stop the pointer but do nothing.
  bool interactable = true;
  // When off, the pointer goes through to what is behind.
  bool blocksRaycasts = true;
};
