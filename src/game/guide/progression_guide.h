#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

class CustomTask;

// Works out what the checklist says: a hint for each islander by their friendship level, and one for each
// available task. It remembers the hints it has given, and one that is no longer current counts as finished.
//
// Hints are matched to their owners by substring, so no task's key may contain another's or an islander's
// name.
class ProgressionGuide : public Component {
 public:
  // Each value is an islander's slot, the number in the name of their friendship variable.
  enum class AvailableCharacters {
    Gigi = 0,
    Boaris = 1,
    Gogo = 3,
    Dazi = 4,
    Otto = 9,
    Mumu = 10,
    Wawa = 13,
    Brad = 15,
    Gomi = 16,
    Beach = 19,
  };
  struct Hint {
    std::string key;
    std::string text;
  };
  using Hints = std::vector<Hint>;

  static constexpr std::string_view fcollection = "Friendship";
  static constexpr std::string_view minigameCollection = "Minigames";
  static constexpr std::string_view separator = "ª";

  static void Describe(Type<ProgressionGuide>&) {}
  static int GetCharacterProgression(std::string_view collection, std::string_view name);

  ProgressionGuide();

  // Rebuilds everything, and remembers the current hints.
  void SetAllCharactersMessages();
  // Both rebuild first.
  bool AreThereMessagesForActivities();
  bool AreThereFinishedActivities();
  void DeleteOldEntries();

  void OnWake() override;

  // The current hints, by islander or task key.
  Hints data;
  // The finished ones, by marker.
  Hints dataFinished;

 private:
  void ReadProgress();
  void RememberCurrentHints();
  void FindFinishedHints();

  // By slot; most slots are empty.
  std::vector<std::string> characters;
  std::vector<int> characterProgress;
  std::vector<std::string> guides;

  std::vector<const CustomTask*> customTasks;
  std::vector<int> customTasksProgress;
  std::vector<std::string> customTasksGuides;

  // The markers that were remembered before the latest rebuild, and their texts now.
  std::vector<std::string> memPrefsArray;
  Hints dataMem;
};
