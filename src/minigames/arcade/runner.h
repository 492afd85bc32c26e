#pragma once

#include "minigames/arcade/arcade_player.h"
#include "minigames/arcade/steady_stream_minigame.h"
#include "services/audio/audio_kinds.h"
#include "utility/pool/pooled_object.h"

class Body;

// Something that crosses the play area, faster as the game gets harder, and is put away at the far side.
class RunnerScrollElement : public PooledObject, public ContactHandler {
 public:
  static void Describe(Type<RunnerScrollElement>& type);

  float Speed() const;
  float RotationSpeed() const;

  void OnUpdate() override;
  void OnOverlapBegin(Collider& other) override;

  // In its own frame, so a tilt bends its path.
  Vec3 movementDirection{-1, 0, 0};

 private:
  float minSpeed = 1, maxSpeed = 5;
  // Whether the first child spins.
  bool rotate = true;
  float minRotationSpeed = 1, maxRotationSpeed = 5;
};

// The flying game: dodge what drifts by, and touch the shells.
class RunnerManager : public SteadyStreamMinigame {
 public:
  static void Describe(Type<RunnerManager>& type);

  const RunnerScrollElement& ElementToSpawn();

  void OnFirstFrame() override;
  void DespawnAllElements() override;

 private:
  Routine GameLoop() override;

  std::vector<Template<RunnerScrollElement>> obstacleTemplates;
  Template<RunnerScrollElement> winElementTemplate;
  std::vector<Handle<Node>> spawnPoints;
};

// The flier, who rises for as long as the pointer is held.
class RunnerController : public ArcadePlayer {
 public:
  static void Describe(Type<RunnerController>& type);

  void TakeDamage(int amount) override;
  bool IsHumming() const { return loopId != 0; }

  void OnWake() override;
  void OnFixedStep() override;
  void OnOverlapBegin(Collider& other) override;
  void OnBump(Collider& other) override;
  void OnDestroy() override { StopHumming(); }

 private:
  void Crash();
  void StopHumming();

  float jumpForce = 7;
  Handle<Animator> animator;
  Handle<Body> rbody;
  Quenlow::AudioManagement::SoundId loopId = 0;
};
