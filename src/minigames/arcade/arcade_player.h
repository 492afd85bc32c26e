#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_handler.h"

class Animator;
class BaseMinigame;
class ParticleEmitter;

// The game that is open. Only for what lives and dies with it.
BaseMinigame& OpenGame();

// A player's character that bumps into things, and blinks out of harm's way for a while after a hit.
class ArcadePlayer : public Component, public ContactHandler {
 public:
  static void Describe(Type<ArcadePlayer>& type);

  bool IsVulnerable() const { return isVulnerable; }
  // Only shows the hit; the game counts it.
  virtual void TakeDamage(int amount);

 protected:
  Handle<Node> characterRoot;
  Handle<ParticleEmitter> sparkles;

 private:
  Routine SetInvencibility(float duration);

  float invincibilityDuration = 0;
  Handle<Animator> heartHit;
  bool isVulnerable = true;
};
