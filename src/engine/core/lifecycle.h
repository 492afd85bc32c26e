#pragma once

#include <array>
#include <vector>

#include "engine/core/node.h"

// Decides when each component gets which step. Game code meets it only through Node and Component.
class Lifecycle {
 public:
  enum Step { kFixedStep, kUpdate, kAfterUpdate };

  // Brings these subtrees in line with their active flags: disables, then wakes, then enables.
  void Refresh(const std::vector<Node*>& roots);
  void Settle(Component& component);

  void Destroy(std::vector<Node*> roots);
  void Destroy(Component& component);
  void FreeDestroyed();

  void RunFirstFrames();
  void Run(Step step);

 private:
  void SpreadActivity(Node& node, std::vector<Component*>& touched);
  void Wake(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void Finish(Component& component);
  void Enrol(Component& component);
  static bool MayWake(const Component& component);

  std::vector<Handle<Component>> awaitingFirstFrame;
  // A component that leaves is replaced by null, so a list can change while it is run.
  std::array<std::vector<Component*>, 3> steps;
  std::vector<std::unique_ptr<Object>> destroyed;
};
