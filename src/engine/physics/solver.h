#pragma once

#include <box2d/box2d.h>

#include <map>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/physics/outline.h"

class Body;

// Moves the bodies with Box2D. The components hold the truth: before each step Box2D's world is brought in
// line with them, and no game code runs while it steps.
class Solver {
 public:
  Solver();

  // Returns the solid colliders that touch afterwards.
  std::vector<Contact> Step(const std::vector<Body*>& bodies, const std::vector<Collider*>& colliders);

 private:
  struct Fixture {
    b2Fixture* fixture;
    // In its body's frame.
    Outline outline;
  };

  b2Body& Mirror(const Body& body);
  void MirrorColliders(const std::vector<Collider*>& colliders);
  void DropBodiesOtherThan(const std::vector<Body*>& bodies);
  static void SetMotion(const Body& body, b2Body& mirror);
  std::vector<Contact> Touching();

  b2World world;
  // Holds the colliders that have no body.
  b2Body* ground;
  // By instance id.
  std::map<int, b2Body*> mirrors;
  std::map<int, Fixture> fixtures;
};
