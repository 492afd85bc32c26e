#pragma once

#include "minigames/arcade/base_minigame.h"

// A game whose elements come one after another, ever faster, with a win element among them now and then.
class SteadyStreamMinigame : public BaseMinigame {
 public:
  static void Describe(Type<SteadyStreamMinigame>& type);

  float TimeBetweenSpawns() const { return Lerp(maxTimeBetweenSpawns, minTimeBetweenSpawns, Difficulty()); }
  void StartGameLoop() override;

 protected:
  // True when a win element is due, which it then is not for a while.
  bool TakeWinTurn();
  static Node& SpawnTilted(const PooledObject& original, Vec3 position);

 private:
  float minTimeBetweenSpawns = 0.5f;
  float maxTimeBetweenSpawns = 2;
  float lastShellSpawn = 0;
};
