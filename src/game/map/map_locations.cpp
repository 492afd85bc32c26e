/*
 * Decides which places the island map shows and whether something is due elsewhere. After each
 * load the base class stores the scene id and has the derived class lay out its buttons; once the
 * tutorial is over it also restarts the routine that lights or clears the badge. One map asks each
 * Location for its rules, while the other combines per-scene lists with the counts in
 * IsDiscovered.
 */
#include "game/map/map_locations.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "game/map/location.h"
#include "game/map/map_dates.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/tutorial/tutorial_manager.h"

namespace {
constexpr int kJungle = 4;
constexpr int kLodge = 6;
constexpr int kGreen = 7;

bool IsTutorialOver() { return TutorialManager::Finished(TutorialKeys::FinishTutorial); }

// The outfit stands in for the diaries at kJungle and kGreen but not at kLodge. The limits differ
// in form: 4 beach diaries are enough, while 8 jungle diaries are not and a ninth is needed.
bool IsDiscovered(int sceneId) {
  const auto diaries = [](std::string_view name) {
    return SaveManager::GetPersistentVariable<int>("User", name);
  };
  const bool outfit = SaveManager::GetPersistentVariable<int>("Items", "Items_82_ExplorersOutfit") > 0;
  switch (sceneId) {
    case kJungle:
      return diaries("TotalBeachDiaries") >= 4 || outfit;
    case kLodge:
      return diaries("TotalJungleDiaries") > 8;
    case kGreen:
      return diaries("TotalTownDiaries") >= 15 || outfit;
    default:
      return true;
  }
}
}  // namespace

REGISTER_TYPE(MapLocationsNew);
REGISTER_TYPE(MapLocations);

void IslandMap::Describe(Type<IslandMap>& type) {
  type.Field("notificationIcon", &IslandMap::notificationIcon);
}

void IslandMap::OnEnable() {
  NSceneManager::OnSceneLoadEnd().Add(this, [this] { Refresh(NSceneManager::CurrentSceneId()); });
}

// Without this, every enabling would add one more refresh per load.
void IslandMap::OnDisable() { NSceneManager::OnSceneLoadEnd().RemoveAllOf(this); }

void IslandMap::Refresh(int currentSceneId) {
  // MapLocations reads sceneID while laying out, so it must be set first.
  sceneID = currentSceneId;
  SetupLocations();
  if (!IsTutorialOver()) return;
  // The old routine has to end first, or two would switch the same icon.
  notificationPoll.Stop();
  notificationIcon->SetActive(false);
  notificationPoll = Start(PollDates());
}

Routine IslandMap::PollDates() {
  co_await Seconds(0.5);
  while (true) {
    if (IsAnythingDueElsewhere()) {
      notificationIcon->SetActive(true);
      co_await Seconds(15);
    } else {
      // A lit badge goes out ten seconds after the first check that finds nothing due.
      co_await Seconds(10);
      notificationIcon->SetActive(false);
    }
  }
}

bool IslandMap::IsCandidate(int index) {
  const NSceneData* scene = NActivityDatabase::GetSceneById(index);
  // After the tutorial a locked scene passes too, so it can appear as a disabled button.
  return scene && (IsTutorialOver() || scene->Exclusions().IsUnlocked());
}

bool IslandMap::AnyDue(std::span<const std::string> dates) {
  return std::ranges::any_of(dates, MapDates::IsDue);
}

void MapLocationsNew::Describe(Type<MapLocationsNew>& type) {
  type.Base<IslandMap>().Field("allLocations", &MapLocationsNew::allLocations);
}

void MapLocationsNew::SetupLocations() {
  for (int index = 0; index < std::ssize(allLocations); ++index) {
    Location* location = allLocations[index].Get();
    if (!location) continue;
    const bool shown = IsCandidate(index) && location->CanBeShown();
    location->GetNode().SetActive(shown);
    if (shown) location->SetStateWithIndex(index);
    location->CheckNotifications();
  }
}

bool MapLocationsNew::IsAnythingDueElsewhere() const {
  for (int index = 1; index < std::ssize(allLocations); ++index) {
    const Location* location = allLocations[index].Get();
    if (index == sceneID || !location || !location->CanBeShown()) continue;
    if (AnyDue(location->notificationDatesToCheck)) return true;
  }
  return false;
}

void MultiDimensionalList::Describe(Type<MultiDimensionalList>& type) {
  type.Field("intList", &MultiDimensionalList::intList).Shorthand("intList");
}

void MapLocations::Describe(Type<MapLocations>& type) {
  type.Base<IslandMap>().Field("allLocations", &MapLocations::allLocations);
  type.Field("locationsPerScene", &MapLocations::locationsPerScene);
  type.Field("datesToCheck", &MapLocations::datesToCheck);
}

void MapLocations::OnEnable() {
  IslandMap::OnEnable();
  // Between these two steps the map lays itself out on enabling, without waiting for the next
  // load.
  const bool midTutorial = TutorialManager::Finished(TutorialKeys::TownIntro) &&
                           !TutorialManager::Finished(TutorialKeys::TownFirstTime);
  if (midTutorial && NSceneManager::CurrentScene()) Refresh(NSceneManager::CurrentSceneId());
}

void MapLocations::SetupLocations() {
  for (int index = 0; index < std::ssize(allLocations); ++index) {
    Node* button = allLocations[index].Get();
    if (!button) continue;
    // With 3 beach diaries and no outfit, kJungle is hidden after the tutorial; while the tutorial
    // lasts, the diaries are not asked.
    const bool shown =
        IsListedFromHere(index) && IsCandidate(index) && (!IsTutorialOver() || IsDiscovered(index));
    button->SetActive(shown);
    if (shown && index != kLodge) button->Get<Location>()->SetStateWithIndex(index);
  }
}

bool MapLocations::IsListedFromHere(int index) const {
  // Refresh must have set sceneID by now. A scene past the end of the list shows no places.
  return sceneID < std::ssize(locationsPerScene) &&
         std::ranges::count(locationsPerScene[sceneID].intList, index) > 0;
}

bool MapLocations::IsAnythingDueElsewhere() const {
  // An undiscovered place is skipped, so its dates cannot light the badge.
  for (int index = 0; index < std::ssize(datesToCheck); ++index)
    if (index != sceneID && IsDiscovered(index) && AnyDue(datesToCheck[index].stringsInList)) return true;
  return false;
}
