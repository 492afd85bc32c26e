#pragma once

#include "minigames/arcade/arcade_player.h"
#include "minigames/arcade/steady_stream_minigame.h"
#include "utility/pool/pooled_object.h"

// Something thrown for the catcher. Its name has "Food" in it, and perhaps "Win" or "Bad".
class ThrownFood : public PooledObject, public ContactHandler {
 public:
  static void Describe(Type<ThrownFood>& type);

  // In a high arc that comes down through the destination.
  void Throw(Vec3 destination, float time);

  void OnWake() override;
  void OnDespawn() override;
  void OnOverlapBegin(Collider& other) override;

  int score = 10;

 private:
  Vec3 initialScale{1};
};

// The catcher, who follows the held pointer from side to side.
class CatcherController : public ArcadePlayer {
 public:
  static void Describe(Type<CatcherController>& type);

  void OnFirstFrame() override;
  void OnUpdate() override { MouseControls(); }
  void OnOverlapBegin(Collider& other) override;

 private:
  void MouseControls();

  Handle<Animator> characterAnimator;
  Vec3 lastFramePos{0};
  Vec3 rootSize{1};
  bool isMoving = false;
};

// The catching game: get under what is good to eat, and out from under what is not.
class CatcherManager : public SteadyStreamMinigame {
 public:
  static void Describe(Type<CatcherManager>& type);
  static CatcherManager* instance();

  const ThrownFood& FoodToSpawn();
  // The shortest flight for now, in seconds.
  float ProjectileSpeed() const { return Lerp(maxProjectileSpeed, minProjectileSpeed, Difficulty()); }
  void Fail();

  void OnWake() override;
  void OnFirstFrame() override;
  void DespawnAllElements() override;

 private:
  Routine GameLoop() override;

  // Both are flight times.
  float minProjectileSpeed = 5, maxProjectileSpeed = 16;
  Handle<Node> spawnPoint;
  std::vector<Template<ThrownFood>> foodTemplates;
  Template<ThrownFood> winFoodTemplate;
  Handle<CatcherController> controller;
};
