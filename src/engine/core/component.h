#pragma once

#include <array>

#include "engine/core/callback.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

class Node;

// A piece of behaviour on a node. A subclass overrides the steps it needs, lists its authored fields and
// named operations in a static Describe, and has REGISTER_TYPE in its source file (engine/data/describe.h).
class Component : public Object {
 public:
  static void Describe(Type<Component>& type);

  Component() = default;
  Component(const Component&) = delete;

  Node& GetNode() const { return *node; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, on a node that is active in the tree: between OnEnable and OnDisable.
  bool IsRunning() const { return running; }
  bool IsAwake() const { return awake; }

  // Runs the routine up to its first wait. It ends early when the node is deactivated or this is destroyed;
  // on an inactive node it never starts.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }
  // Calls after that much scaled time, and never before the next frame.
  RoutineHandle After(float seconds, Action action);
  uint32_t RoutineEpoch() const { return routineEpoch; }

  // Removes this component from its node: its last steps run now, and it is freed at the end of the frame.
  void Destroy();

  // Once, when the node is first active in the tree, even if this component is disabled. Everything that
  // becomes active together wakes, in tree order, before any of it is enabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, before the first update and never inside the call that created or activated it.
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnUpdate() {}
  virtual void OnAfterUpdate() {}
  virtual void OnDisable() {}
  // Only after OnWake. Handles to what is being destroyed hold until every such step has run.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  // These two also reach components that are asleep or in a template.
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}

 private:
  friend class Lifecycle;
  friend class Node;

  Node* node = nullptr;
  uint32_t routineEpoch = 0;
  std::array<int, 3> stepSlots{-1, -1, -1};
  bool enabled = true;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool dying = false;
};
