/*
 * Decides when a win element may join the stream, by the game's own Timer(), and tilts spawned
 * elements at random.
 */
#include "minigames/arcade/steady_stream_minigame.h"

#include "engine/data/describe.h"
#include "platform/random.h"

namespace {

constexpr float kSecondsToFirstWin = 5;
constexpr float kSecondsBetweenWins = 10;

}  // namespace

void SteadyStreamMinigame::Describe(Type<SteadyStreamMinigame>& type) {
  using Self = SteadyStreamMinigame;
  type.Base<BaseMinigame>().Field("minTimeBetweenSpawns", &Self::minTimeBetweenSpawns);
  type.Field("maxTimeBetweenSpawns", &Self::maxTimeBetweenSpawns);
}

void SteadyStreamMinigame::StartGameLoop() {
  lastShellSpawn = kSecondsToFirstWin;
  BaseMinigame::StartGameLoop();
}

bool SteadyStreamMinigame::TakeWinTurn() {
  // Despite its name, lastShellSpawn holds the time the next win must wait for: a win taken at 6.2
  // s moves it to 16.2. While no reward is available it stays put, so an overdue win is not lost.
  if (Timer() <= lastShellSpawn || !IsRewardAvailable()) return false;
  lastShellSpawn = Timer() + kSecondsBetweenWins;
  return true;
}

Node& SteadyStreamMinigame::SpawnTilted(const PooledObject& original, Vec3 position) {
  Node& copy = Spawn(original, position);
  copy.SetLocalEuler({0, 0, Random::Range(-10, 10)});
  return copy;
}
