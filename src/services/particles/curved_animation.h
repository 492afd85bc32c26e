#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/render/sprite.h"

class Image;

// One reward icon, which swings out to a random side on its way across the canvas.
class CurvedAnimation : public Component {
 public:
  static void Describe(Type<CurvedAnimation>& type);

  // Both points are in the world. The sprite is for the caller to apply.
  void Play(Vec3 startPosition, Vec3 targetPosition, const Sprite& sprite = {});
  // Hides the icon for good: `endCall` does not run and no pool takes it back.
  void Interrupt();

  Image& mRenderer();

  void OnEnable() override;

  // Raised one fixed step after `endCall`, and followed by AnimationReset.
  Event<CurvedAnimation&> AnimationEnd;
  Event<CurvedAnimation&> AnimationReset;
  // Runs once, on arrival.
  Action endCall;
  // The share of the way that each fixed step covers.
  float speed = 0.04f;

 private:
  Routine Fly(Vec3 startPosition, Vec3 targetPosition);
  Routine Retire();
  Vec2 PlaceAt(Vec3 worldPoint);

  Handle<Image> renderer;
  RoutineHandle animatedNum;
  bool flying = false;
};
