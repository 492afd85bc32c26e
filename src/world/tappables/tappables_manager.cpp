/*
 * Rolls rewards from a weighted table and pays them out. GenerateReward copies the table, strikes
 * the rows that don't apply now, draws one row by weight, and then draws an amount and an icon
 * from that row. GiveRewardAndSpawnParticleWithOrigin takes such a result, credits the inventory
 * and starts the particles. A failed roll is a default reward with amount 0, which the paying step
 * ignores, so callers may pass it straight on.
 */
#include "world/tappables/tappables_manager.h"

#include <map>

#include "engine/data/describe.h"
#include "framework/time/n_time_manager.h"
#include "game/manager/zukis_game_manager.h"
#include "narrative/inventory/gifts.h"
#include "narrative/inventory/inventories_record.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/hub/interface_sound.h"
#include "services/hub/vesk.h"
#include "services/particles/particle_controller.h"

namespace {

// Both ends of an entry's share count, so the lightest wins one value more than its weight and the heaviest
// one fewer. The table's weights are tuned to that.
template <class Entry>
Entry DrawByWeight(std::vector<Entry> entries) {
  // Ascending order decides who gets the extra value. The sort is stable, so among equal weights
  // the earlier entry counts as the lighter.
  std::ranges::stable_sort(entries, {}, &Entry::weight);
  int total = 0;
  for (const Entry& entry : entries) total += entry.weight;

  // Weights 1, 3 and 6 give a total of 10 and a draw from 0 to 9. The first entry wins on 0 and 1,
  // the second on 2 to 4, the third on 5 to 9. A lightest entry of weight 0 can still win, on a
  // draw of 0.
  const int drawn = Random::Range(0, total);
  int sum = 0;
  for (const Entry& entry : entries) {
    sum += entry.weight;
    if (drawn <= sum) return entry;
  }
  // With weights of zero or more the loop has returned by now, since the last sum equals total. An
  // empty list has no first entry, and at throws.
  return entries.at(0);
}

// Finds an item only if both id and inventory match; no result means that it isn't unlocked. The
// item is returned by value because the loaded list ends with this function.
std::optional<CollectibleStoryItem> FindCollectible(int id, eInventoryType inventory) {
  const CollectiblesStoryItems list = TappablesManager::GetCollectiblesListInPreference();
  for (const CollectibleStoryItem& item : list.storyCollectibleItems)
    if (item.id == id && item.inventory == inventory) return item;
  return std::nullopt;
}

}  // namespace

REGISTER_TYPE(TappablesManager);

void AmmountPreset::Describe(Type<AmmountPreset>& type) {
  type.Field("ammount", &AmmountPreset::ammount).Field("weight", &AmmountPreset::weight);
}

void RewardPreset::Describe(Type<RewardPreset>& type) {
  type.Field("invetoryType", &RewardPreset::invetoryType)
      .Field("itemId", &RewardPreset::itemId)
      .Field("icons", &RewardPreset::icons)
      .Field("weight", &RewardPreset::weight)
      .Field("dateModifierPreset", &RewardPreset::dateModifierPreset)
      .Field("isCollectable", &RewardPreset::isCollectable)
      .Field("isStoryWeight", &RewardPreset::isStoryWeight)
      .Field("ammounts", &RewardPreset::ammounts);
}

void TappablesManager::Describe(Type<TappablesManager>& type) {
  type.Field("rewardsOptionList", &TappablesManager::rewardsOptionList);
  type.Operation("TestingRandom", &TappablesManager::TestingRandom);
  type.Check([](const TappablesManager& manager, Checker& check) {
    for (const RewardPreset& reward : manager.rewardsOptionList)
      DeclareGift(check, reward.invetoryType, reward.itemId);
  });
}

// The cast gives null if the game manager's component is of another type, so check the handle
// before use.
Handle<TappablesManager> TappablesManager::Instance() {
  return dynamic_cast<TappablesManager*>(ZukisGameManager::Tappables().Get());
}

TappableReward TappablesManager::GenerateReward() const {
  // The filters erase rows, so they work on a copy and the table stays whole for the next roll.
  // They run before the draw, so the weights left share the whole range among themselves.
  Presets offered = rewardsOptionList;
  RemoveRewardsOutOfRange(offered);
  RemoveLockedCollectibles(offered);
  if (offered.empty()) {
    Log::Error("The reward table offers nothing today");
    return {};
  }
  const RewardPreset preset = GenerateRandomItemFromList(std::move(offered));
  // Checked before the two draws below, which need lists that aren't empty.
  if (preset.ammounts.empty() || preset.icons.empty()) {
    Log::Error("The reward table's item {} needs an amount and an icon", preset.itemId);
    return {};
  }
  // The values are matched by position, so their order must follow the fields of TappableReward.
  return {preset.invetoryType, preset.itemId, GenerateRandomAmmountFromList(preset.ammounts),
          GenerateRandomIconFromList(preset.icons), preset.weight};
}

void TappablesManager::RemoveRewardsOutOfRange(Presets& list) {
  std::erase_if(list, [](const RewardPreset& preset) { return !RewardOptionIsInTimeRange(preset); });
}

bool TappablesManager::RewardOptionIsInTimeRange(const RewardPreset& preset) {
  return !preset.dateModifierPreset || preset.dateModifierPreset->TimeInRange(NTimeManager::CurrentTime());
}

// Leaves ordinary rows alone and drops the rows of locked collectibles. For an unlocked one, a row
// goes when "arc ended" equals isStoryWeight: while the arc runs (false) the story row (true)
// stays and the other goes, and once it has ended it is the other way round.
void TappablesManager::RemoveLockedCollectibles(Presets& list) {
  std::erase_if(list, [](const RewardPreset& preset) {
    if (!preset.isCollectable) return false;
    if (!RewardOptionIsUnlocked(preset.itemId, preset.invetoryType)) return true;
    return FinishedStoryArcOfCollectible(preset.itemId, preset.invetoryType) == preset.isStoryWeight;
  });
}

bool TappablesManager::RewardOptionIsUnlocked(int id, eInventoryType inventory) {
  return FindCollectible(id, inventory).has_value();
}

// False also stands for an item that isn't unlocked. RemoveLockedCollectibles rules that case out
// first, so there false means that the arc is still running.
bool TappablesManager::FinishedStoryArcOfCollectible(int id, eInventoryType inventory) {
  const auto collectible = FindCollectible(id, inventory);
  return collectible && collectible->storyArcEnded;
}

RewardPreset TappablesManager::GenerateRandomItemFromList(Presets list) {
  return DrawByWeight(std::move(list));
}

int TappablesManager::GenerateRandomAmmountFromList(std::vector<AmmountPreset> list) {
  return DrawByWeight(std::move(list)).ammount;
}

Sprite TappablesManager::GenerateRandomIconFromList(const std::vector<Sprite>& icons) {
  return Random::Pick(icons);
}

void TappablesManager::GiveRewardAndSpawnParticleWithOrigin(Vec3 origin, const TappableReward& reward) {
  if (reward.ammount == 0) return;
  const auto* item = InventoriesRecord::GetItemFromInventoryTypeAndId(reward.invetoryType, reward.itemId);
  if (!item) return Log::Error("The reward table pays the unknown item {}", reward.itemId);
  // The amount is credited before any particle starts, so the payment doesn't depend on the
  // animation; the end callbacks only play a sound.
  item->AddPersistent(reward.ammount);

  using enum ParticleController::eParticleTarget;
  constexpr float kSecondsApart = 0.05f;
  const auto particles = Vesk::ParticleController();
  // Currency flies with the controller's first sprite, items with the icon that was rolled.
  // Rewards of other inventories are paid without particles.
  if (reward.invetoryType == eInventoryType::Currency) {
    particles->SpawnBunch(reward.ammount, origin, particles->ParticleSprites.at(0), coins, kSecondsApart,
                          {this, &TappablesManager::OnCurrencyParticlesEnd});
  } else if (reward.invetoryType == eInventoryType::Items) {
    particles->SpawnBunch(reward.ammount, origin, reward.icon, gems, kSecondsApart,
                          {this, &TappablesManager::OnItemParticleEnd});
  }
}

void TappablesManager::OnCurrencyParticlesEnd() { PlayInterfaceSound("BUY_ITEM"); }

void TappablesManager::OnItemParticleEnd() { PlayInterfaceSound("MENU_CLOSE"); }

void TappablesManager::TestingRandom() const {
  constexpr int kRolls = 1001;
  constexpr std::pair<int, std::string_view> kWatched[] = {
      {0, "shells"},           {30, "trash"}, {148, "cookies"}, {136, "candies"},
      {230, "nuts and bolts"}, {237, "yuzu"}, {243, "red cup"}, {244, "debris"}};

  // Grouped by itemId alone, whatever the inventory. Failed rolls carry id 0 and are counted
  // there.
  std::map<int, std::vector<TappableReward>> rollsById;
  for (int i = 0; i < kRolls; ++i) {
    const TappableReward reward = GenerateReward();
    rollsById[reward.itemId].push_back(reward);
  }
  for (const auto& [id, label] : kWatched) {
    // Indexing the map adds an empty list for an id that never came up, so it is logged with 0
    // rolls.
    Log::Info("{}: {} of {} rolls", label, rollsById[id].size(), kRolls);
    for (const TappableReward& roll : rollsById[id])
      Log::Info("  weight {}, amount {}", roll.weightForTesting, roll.ammount);
  }
}
