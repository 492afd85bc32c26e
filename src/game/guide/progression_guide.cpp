/*
 * Works out the hints that apply now and finds those the player has moved past since they were
 * remembered. A refresh reads the levels and texts, adds the current markers to a memory kept in
 * the preferences, and then compares the earlier memory with the current hints. Both questions
 * about activities refresh first, so asking them also writes to the preferences. DeleteOldEntries
 * empties the memory once the finished hints have been claimed.
 */
#include "game/guide/progression_guide.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "game/guide/custom_task.h"
#include "platform/preferences.h"
#include "platform/text_tools.h"
#include "services/localisation/substitute_text.h"

namespace {

using enum ProgressionGuide::AvailableCharacters;

constexpr std::string_view kMemoryKey = "memPrefs";
constexpr std::string_view kMarkerStart = "{%Hint_";
constexpr size_t kSlots = 20;
constexpr std::pair<ProgressionGuide::AvailableCharacters, std::string_view> kNames[] = {
    {Gigi, "Gigi"}, {Boaris, "Boaris"}, {Gogo, "Gogo"}, {Dazi, "Dazi"}, {Otto, "Otto"},
    {Mumu, "Mumu"}, {Wawa, "Wawa"},     {Brad, "Brad"}, {Gomi, "Gomi"}, {Beach, "Beach"}};

// The name Gigi at level 2 gives {%Hint_Gigi_2}. The tripled brace in the format yields one
// placeholder end and one literal closing brace.
std::string Marker(std::string_view name, int level) {
  return fmt::format("{}{}_{}}}", kMarkerStart, name, level);
}

// A marker without a text comes back as it is.
std::string TextOf(const std::string& marker) { return SubstituteText::SubstituteVariables(marker, nullptr); }

}  // namespace

REGISTER_TYPE(ProgressionGuide);

// Slots without a name stay empty and are skipped by each loop. The enum's values are used as
// indexes, so they must stay below kSlots.
ProgressionGuide::ProgressionGuide() : characters(kSlots) {
  for (const auto& [slot, name] : kNames) characters[static_cast<size_t>(slot)] = name;
}

void ProgressionGuide::OnWake() {
  const auto tasks = Resources::LoadAll<CustomTask>("Tasks");
  customTasks.assign(tasks.begin(), tasks.end());
}

int ProgressionGuide::GetCharacterProgression(std::string_view collection, std::string_view name) {
  return SaveManager::GetPersistentVariable<int>(collection, name);
}

// The order matters: the second step needs the levels and texts from the first, and the third
// needs both the current hints and the memory that the second has loaded.
void ProgressionGuide::SetAllCharactersMessages() {
  ReadProgress();
  RememberCurrentHints();
  FindFinishedHints();
}

bool ProgressionGuide::AreThereMessagesForActivities() {
  SetAllCharactersMessages();
  return !data.empty() || !dataFinished.empty();
}

bool ProgressionGuide::AreThereFinishedActivities() {
  SetAllCharactersMessages();
  return !dataFinished.empty();
}

// The next refresh writes the current hints back into the memory, so progress made from then on is
// noticed again.
void ProgressionGuide::DeleteOldEntries() {
  memPrefsArray.clear();
  Preferences::SetString(kMemoryKey, "");
}

void ProgressionGuide::ReadProgress() {
  characterProgress.assign(characters.size(), 0);
  guides.assign(characters.size(), "");
  for (size_t slot = 0; slot < characters.size(); ++slot) {
    const std::string& name = characters[slot];
    if (name.empty()) continue;
    // The slot number is part of the saved name, so giving a character another slot would read a
    // different friendship level.
    characterProgress[slot] =
        GetCharacterProgression(fcollection, fmt::format("Friendship_{}_{}", slot, name));
    guides[slot] = TextOf(Marker(name, characterProgress[slot]));
  }

  customTasksProgress.assign(customTasks.size(), 0);
  customTasksGuides.assign(customTasks.size(), "");
  for (size_t i = 0; i < customTasks.size(); ++i) {
    const CustomTask& task = *customTasks[i];
    // A task that isn't available keeps level 0 and an empty text, and RememberCurrentHints leaves
    // it out too.
    if (!task.IsAvailable()) continue;
    customTasksProgress[i] = task.IsCompleted() ? 1 : 0;
    customTasksGuides[i] = TextOf(Marker(task.hintKey, customTasksProgress[i]));
  }
}

void ProgressionGuide::RememberCurrentHints() {
  std::string memory = Preferences::GetString(kMemoryKey);
  // Holds the markers from before this refresh. Those added below go only into the string that is
  // saved, so a hint can count as finished from the next refresh at the earliest.
  memPrefsArray = TextTools::Split(memory, separator);
  data.clear();

  // Lists each current hint, but adds its marker to the memory only if it isn't there yet, which
  // keeps the memory from growing with each refresh.
  const auto give = [&](const std::string& name, int level, const std::string& text) {
    data.push_back({name, text});
    const std::string marker = Marker(name, level);
    if (std::ranges::count(memPrefsArray, marker) == 0) memory.append(marker).append(separator);
  };
  for (size_t slot = 0; slot < characters.size(); ++slot)
    if (!characters[slot].empty()) give(characters[slot], characterProgress[slot], guides[slot]);
  for (size_t i = 0; i < customTasks.size(); ++i)
    if (customTasks[i]->IsAvailable())
      give(customTasks[i]->hintKey, customTasksProgress[i], customTasksGuides[i]);

  Preferences::SetString(kMemoryKey, memory);
}

void ProgressionGuide::FindFinishedHints() {
  dataMem.clear();
  // One entry for each marker: a memory written twice must not pay twice.
  for (const std::string& marker : memPrefsArray)
    if (std::ranges::find(dataMem, marker, &Hint::key) == dataMem.end())
      dataMem.push_back({marker, TextOf(marker)});

  dataFinished.clear();
  for (const Hint& remembered : dataMem) {
    // A marker without a wording has nothing to show on the list, so it can't become a finished
    // hint.
    if (remembered.text.empty() || TextTools::Contains(remembered.text, kMarkerStart)) continue;
    // The remembered key is a whole marker and the current key just a name. If {%Hint_Gigi_1} is
    // remembered and Gigi is now at level 2 with another text, level 1 is finished. Two levels
    // that share the same text don't count as progress. Both texts are looked up during this
    // refresh, so a change of language alone finishes nothing.
    const auto replacesIt = [&](const Hint& current) {
      return TextTools::Contains(remembered.key, current.key) && current.text != remembered.text;
    };
    if (std::ranges::any_of(data, replacesIt)) dataFinished.push_back(remembered);
  }
}
