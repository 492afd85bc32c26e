#pragma once

#include <memory>
#include <vector>

#include "engine/physics/trigger_finder.h"

class Body;
class Solver;

// The run's colliders and bodies, and the frame loop's way to advance them. Colliders that are only there to
// be tapped cost a step nothing until a Body or a ContactHandler runs.
class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();

  // Puts the bodies' nodes where the simulation has them, for a fixed step's code to see.
  void ShowLatestStep() { Show(1); }
  void Step();
  // Puts them where they belong at this frame's time.
  void ShowBetweenSteps();

  // Those that are running, in the order they were enabled.
  std::vector<Collider*> colliders;
  std::vector<Body*> bodies;
  int activations = 0;

 private:
  void Show(float share);
  std::vector<Contact> MoveBodies();

  // Only while there are bodies.
  std::unique_ptr<Solver> solver;
  TriggerFinder triggerFinder;
  std::vector<Contact> bumps, overlaps;
};
