#pragma once

#include "engine/core/component.h"

class Animator;
class BoxCollider;

// On an activity's first child: lets a script, or a clip's event, bring a looping animation to its end.
class AnimationActions : public Component {
 public:
  static void Describe(Type<AnimationActions>& type);

  void FinisiAnimation();

 private:
  Handle<Animator> animator;
  bool looping = true;
};

// On a radio's activity: lets a script silence it.
class BlockRadioNoise : public Component {
 public:
  static void Describe(Type<BlockRadioNoise>& type);

  // It takes no more taps, and unless `onlyCollider` it also stands still.
  void BlockRadio(bool onlyCollider);

 private:
  Handle<Node> bubble;
  Handle<BoxCollider> collider;
  Handle<Animator> animator;
};
