#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "game/rewards/story_collectibles.h"
#include "narrative/calendar/n_date_modifier.h"
#include "world/tappables/tappable_reward.h"

struct AmmountPreset {
  static void Describe(Type<AmmountPreset>& type);

  int ammount = 0;
  int weight = 0;
};

// One row of the reward table.
struct RewardPreset {
  static void Describe(Type<RewardPreset>& type);

  eInventoryType invetoryType = eInventoryType::System;
  int itemId = 0;
  std::vector<Sprite> icons;
  int weight = 0;
  // Without one it is offered all year.
  Handle<NDateModifierPreset> dateModifierPreset;
  // A collectible has two rows: the story's, offered while its arc runs, and another for afterwards.
  bool isCollectable = false;
  bool isStoryWeight = false;
  std::vector<AmmountPreset> ammounts;
};

// Owns the table from which everything that is picked up around the island is paid.
class TappablesManager : public Component {
 public:
  using Presets = std::vector<RewardPreset>;
  static constexpr std::string_view STORY_COLLECTIBLES_ITEMS = CollectiblesStoryItems::kPreference;

  static void Describe(Type<TappablesManager>& type);
  // The game manager's. Empty outside the game scene.
  static Handle<TappablesManager> Instance();

  // An empty reward, and an error, when the table offers nothing.
  TappableReward GenerateReward() const;
  void GiveRewardAndSpawnParticleWithOrigin(Vec3 origin, const TappableReward& reward);
  // Logs what a thousand and one rolls give.
  void TestingRandom() const;

  static void UnlockCollectible(const CollectibleStoryItem& item) { CollectiblesStoryItems::Unlock(item); }
  static void FinishCollectibleArc(const CollectibleStoryItem& item) {
    CollectiblesStoryItems::FinishArc(item);
  }
  static void LockCollectible(const CollectibleStoryItem& item) { CollectiblesStoryItems::Lock(item); }

  // The steps of a roll. The lists to draw from must not be empty.
  static void RemoveRewardsOutOfRange(Presets& list);
  static bool RewardOptionIsInTimeRange(const RewardPreset& preset);
  static void RemoveLockedCollectibles(Presets& list);
  static bool RewardOptionIsUnlocked(int id, eInventoryType inventory);
  static bool FinishedStoryArcOfCollectible(int id, eInventoryType inventory);
  static CollectiblesStoryItems GetCollectiblesListInPreference() { return CollectiblesStoryItems::Load(); }
  static RewardPreset GenerateRandomItemFromList(Presets list);
  static int GenerateRandomAmmountFromList(std::vector<AmmountPreset> list);
  static Sprite GenerateRandomIconFromList(const std::vector<Sprite>& icons);

 private:
  void OnCurrencyParticlesEnd();
  void OnItemParticleEnd();

  Presets rewardsOptionList;
};
