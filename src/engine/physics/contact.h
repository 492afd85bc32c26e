#pragma once

#include <vector>

#include "engine/core/handle.h"

class Collider;
class ContactHandler;

// Two colliders that touch. It is the same contact from step to step until they part or one is disabled.
class Contact {
 public:
  Contact(Collider& one, Collider& other);

  bool operator==(const Contact& other) const { return activations == other.activations; }
  bool IsAmong(const std::vector<Contact>& contacts) const;
  // Neither has been disabled since.
  bool IsCurrent() const;
  void TellBoth(void (ContactHandler::*call)(Collider&)) const;

 private:
  Handle<Collider> first, second;
  std::pair<int, int> activations;
};
