#pragma once

#include "minigames/arcade/runner.h"

// A bug that wanders over the pond. Its name has "Bug" in it, and perhaps "Win" or "Bad".
class BugBehaviour : public PooledObject {
 public:
  static void Describe(Type<BugBehaviour>& type);

  void GetNewTarget();
  void Freeze() { characterVelocity = 0; }

  void OnFirstFrame() override { GetNewTarget(); }
  void OnUpdate() override;
  void OnSpawn() override;
  void OnDespawn() override;

 private:
  float maxVelocity = 2, minVelocity = 0.75f;
  double latestDirectionChangeTime = 0;
  float directionChangeTime = 3;
  float characterVelocity = 0;
  Vec3 targetPosition{0};
};

// Crawls across the tongue's way, and stops for a moment when licked.
class BeetleController : public RunnerScrollElement {
 public:
  static void Describe(Type<BeetleController>& type);

  void OnWake() override { originalDir = movementDirection; }
  void OnDespawn() override { movementDirection = originalDir; }
  void OnOverlapBegin(Collider& other) override;

 private:
  Routine FreezeForSeconds();

  Vec3 originalDir{0};
  Handle<Animator> animator;
};

// The tongue game. It keeps the pond stocked with bugs and beetles, more of them as it gets harder.
class ButterflyEaterManager : public BaseMinigame {
 public:
  static void Describe(Type<ButterflyEaterManager>& type);
  static ButterflyEaterManager* instance();

  int maxBugsOnScreen() const { return Cap(minBugs, maxBugs); }
  int maxBadBugsOnScreen() const { return Cap(minBadBugs, maxBadBugs); }
  int maxObstaclesOnScreen() const { return Cap(minObstacles, maxObstacles); }
  float timeBetweenSpawns() const { return Lerp(maxTimeBetweenSpawns, minTimeBetweenSpawns, Difficulty()); }

  const BugBehaviour& BugToSpawn() const;
  void RemoveBug(BugBehaviour& bug);

  void OnWake() override;
  void OnFirstFrame() override;
  void StopGameLoop() override;
  void DespawnAllElements() override;

 private:
  Routine GameLoop() override;
  void SpawnBug();
  int Cap(int easiest, int hardest) const;
  int CountBugs(std::string_view word) const;

  int minBugs = 0, maxBugs = 0;
  int minBadBugs = 0, maxBadBugs = 0;
  int minObstacles = 0, maxObstacles = 0;
  float minTimeBetweenSpawns = 0, maxTimeBetweenSpawns = 0;
  std::vector<Template<BugBehaviour>> regularBugTemplates;
  Template<BugBehaviour> winBugTemplate, failBugTemplate;
  // Only the first is spawned.
  std::vector<Template<RunnerScrollElement>> obstacleTemplates;
  std::vector<Handle<Node>> obstacleSpawnPoints;
  std::vector<Handle<BugBehaviour>> spawnedBugs;
};
