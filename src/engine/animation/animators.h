#pragma once

#include <vector>

#include "engine/core/handle.h"

class Animator;

// The animators that are running, for the frame loop.
class Animators {
 public:
  void Add(Animator& animator);
  void Advance();
  // Poses those that were started or switched on after Advance, so that no frame shows them unposed.
  void ShowLatecomers();

 private:
  std::vector<Handle<Animator>> running;
};
