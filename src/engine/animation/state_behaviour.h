#pragma once

#include "engine/core/object.h"

class Animator;

// Code that rides on a state of an animator. Every animator has its own copies. They are told during the
// frame's animation step, never from inside Play, and not when the node is deactivated.
class StateBehaviour : public Object {
 public:
  virtual void OnEnter(Animator&) {}
  // Whether the state ran to its end or was interrupted.
  virtual void OnLeave(Animator&) {}
};
