#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

class ParticleEmitter;

// Several emitters that play as one effect. Unless they are listed, they are those on and under its node.
class ParticleGroup : public Component {
 public:
  static void Describe(Type<ParticleGroup>& type);

  int GetGroupCount() const { return static_cast<int>(particleSystems.size()); }
  void Play();

  void OnWake() override;

 private:
  std::vector<Handle<ParticleEmitter>> particleSystems;
};

// Answers every touch on the world with a small burst under the finger.
class TapFXController : public Component {
 public:
  static void Describe(Type<TapFXController>& type);

  // Where an effect for that point of the screen goes: between the camera and the island.
  static Vec3 EffectPosition(float x, float y);
  static bool IsPointerOverUIObject(Vec2 position);

  void PlayTapParticle(float x, float y);

  void OnUpdate() override;

 private:
  Handle<ParticleGroup> tapParticleGroup;
  Handle<ParticleEmitter> tapParticle;
};
