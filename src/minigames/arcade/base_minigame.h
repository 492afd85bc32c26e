#pragma once

#include "engine/animation/curve.h"
#include "engine/core/node.h"
#include "engine/data/resources.h"
#include "platform/date_time.h"

class PooledObject;

// What the arcade's games share: a run with its hearts, wins, score and rising difficulty, one revive, and a
// ticket for the last win, after which the game pays nothing for a while. A subclass supplies what is
// spawned. The stored state may also be read from the game's template.
class BaseMinigame : public Component {
 public:
  static void Describe(Type<BaseMinigame>& type);

  DateTime NextReward() const;
  void SetNextReward(DateTime value);
  bool IsRewardAvailable() const;
  void ResetRewardWaitTime();
  int Progress() const;
  void SetProgress(int value);
  // Kept on the device, outside the save.
  int HighScore() const;
  void SetHighScore(int value);

  // From 0, by time or by wins, whichever is further on. It may pass 1.
  float Difficulty() const;
  float Timer() const { return gameTimer; }
  int Score() const { return currentScore; }
  int Wins() const { return currentWins; }
  int Fails() const { return currentFails; }
  // Whether a run is under way.
  bool IsRunning() const { return isRunning; }

  void AddScore(Vec3 pos, int amount);
  // Each ignores an amount that would pass its limit.
  void AddWin(int amount);
  void AddFail(int amount);
  void Revive();

  virtual void Restart();
  virtual void WinsComplete();
  virtual void GameOver(bool quitOverride);
  virtual void StartGameLoop();
  virtual void StopGameLoop();
  virtual void OnPauseStateChange(bool /*state*/) {}
  virtual void DespawnAllElements() = 0;

  void OnFirstFrame() override;
  void OnDestroy() override;

  int maxFails = 5;
  int maxWins = 5;
  Template<> tutorialTemplate;
  std::string musicId;

 protected:
  // Spawns the game's elements until it is stopped.
  virtual Routine GameLoop() = 0;
  // The pool and its copies go when the game does.
  void CreatePool(const PooledObject& original);
  static Node& Spawn(const PooledObject& original, Vec3 position);

 private:
  Routine UpdateGameTimer();
  void ShowScore() const;

  Curve difficultyCurve;
  Template<PooledObject> scoreTemplate;
  bool scoreByTime = false;
  int rewardWaitMinutes = 15;
  std::string rewardTimerVariable;
  std::string highscoreVariable;
  std::string progressVariable;

  float gameTimer = 0;
  float reviveDifficultyModifier = 1;
  float difficultyProgress = 0;
  int currentScore = 0;
  int currentWins = 0;
  int currentFails = 0;
  bool isRunning = false;
  bool revivedOnce = false;
  RoutineHandle timerRoutine, loopRoutine;
  std::vector<const PooledObject*> pools;
};
