#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "framework/random/subtractive_generator.h"
#include "platform/date_time.h"

namespace Quenlow {

// The run's named random streams, whose draws can be replayed after a restart.
class VeskRandom {
 public:
  class Block;

  // Null for a key that was never set.
  static Block* GetBlock(const std::string& key);
  // Takes the place of any stream with its key, and gives the registered one.
  static Block& SetBlock(Block block);
};

// One stream. It stores its seed, its count of draws and the game date of its last renewal, and takes a new
// seed when it is built after its period has passed. A stream always starts at its seed's first draw, while
// the stored count goes on: to get an outcome again, keep the step where it began and go back there with
// SetSeedStep.
class VeskRandom::Block {
 public:
  // The stream's entry in the preferences. Every change is written at once.
  class SavedData {
   public:
    static void Describe(Type<SavedData>& type);

    SavedData() = default;
    // An entry that cannot be read counts as none.
    explicit SavedData(std::string key);

    std::string Key() const { return "RandomBlock_" + key; }
    void Write() const;

    int Seed() const { return seed; }
    int LastStep() const { return lastStep; }
    // The minimum date when it was never renewed.
    DateTime LastRegenerationDate() const;
    void SetSeed(int value);
    void SetLastStep(int value);
    void SetLastRegenerationDate(DateTime value);

   private:
    std::string key;
    int seed = 0;
    int lastStep = 0;
    std::string lastRegenerationDate = DateTime::Min().ToString();
  };

  using PeriodFrom = std::function<TimeSpan(DateTime lastRegenerationDate)>;

  Block(std::string key, DateTime dateForRegeneration, bool& regenerationDateReached,
        bool checkForRegenerationEveryStep = false);
  Block(std::string key, const PeriodFrom& onTimeBetweenRegeneration, bool& regenerationDateReached,
        bool checkForRegenerationEveryStep = false);
  Block(std::string key, TimeSpan timeBetweenRegeneration, bool& regenerationDateReached,
        bool checkForRegenerationEveryStep = false);
  void Initialize(TimeSpan period, bool& regenerationDateReached, bool checkEveryStep);

  // Each draw is one step.
  int Next();
  // The upper bounds are never drawn. One below the lower bound throws std::out_of_range.
  int Next(int maxValue);
  int Range(int min, int max);
  double Value();
  // Starts the seed over and skips that many draws.
  void SetSeedStep(int step);

  // Zero when renewal is due, as it also is once the clock has been set back past the last one.
  TimeSpan LeftTimeForRegeneration() const;
  // Renews the stored state when that is due. Draws follow the new seed after SetSeedStep.
  void CheckForRegeneration();

  const std::string& Key() const { return key; }
  int Seed() const { return savedData.Seed(); }
  int LastStep() const { return savedData.LastStep(); }
  DateTime LastRegenerationDate() const { return savedData.LastRegenerationDate(); }
  TimeSpan TimeBetweenRegeneration() const { return timeBetweenRegeneration; }
  bool CheckForRegenerationEveryStep() const { return checkForRegenerationEveryStep; }
  void SetSeed(int value) { savedData.SetSeed(value); }
  void SetLastStep(int value) { savedData.SetLastStep(value); }
  void SetLastRegenerationDate(DateTime value) { savedData.SetLastRegenerationDate(value); }
  void SetTimeBetweenRegeneration(TimeSpan period) { timeBetweenRegeneration = period; }
  void SetCheckForRegenerationEveryStep(bool check) { checkForRegenerationEveryStep = check; }

 private:
  bool IsDue() const { return LeftTimeForRegeneration() == TimeSpan(); }
  void Renew();
  SubtractiveGenerator& Step();

  SubtractiveGenerator randomGenerator;
  SavedData savedData;
  std::string key;
  TimeSpan timeBetweenRegeneration;
  bool checkForRegenerationEveryStep = false;
};

}  // namespace Quenlow
