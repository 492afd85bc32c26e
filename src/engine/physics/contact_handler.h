#pragma once

#include <vector>

class Collider;
class Component;

// A second base for a component that wants the contacts of the colliders on its node and, when that node has
// a Body, of those under it. Both sides are told, after the step, and may then change or destroy anything.
class ContactHandler {
 public:
  ContactHandler();
  ContactHandler(const ContactHandler&) = delete;
  virtual ~ContactHandler();

  // Between two colliders of which at least one is a trigger. Neither needs a body.
  virtual void OnOverlapBegin(Collider& /*other*/) {}
  // In each later step.
  virtual void OnOverlapStay(Collider& /*other*/) {}
  // Also when the other was disabled, but not when it was destroyed.
  virtual void OnOverlapEnd(Collider& /*other*/) {}

  // Two solid colliders have met, at least one of them on a dynamic body.
  virtual void OnBump(Collider& /*other*/) {}

  static std::vector<Component*> AllRunning();
};
