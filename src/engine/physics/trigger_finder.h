#pragma once

#include <vector>

#include "engine/physics/contact.h"

// Finds the trigger overlaps that some ContactHandler wants to hear of. It looks along each collider's way
// since the previous step, so that nothing fast can jump over a trigger. With no handler running it does
// nothing.
class TriggerFinder {
 public:
  // In the order in which they met. `before` is the previous answer.
  std::vector<Contact> Find(const std::vector<Collider*>& colliders, const std::vector<Contact>& before);

 private:
  bool followedPreviousStep = false;
};
