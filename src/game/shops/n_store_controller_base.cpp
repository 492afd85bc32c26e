/*
 * Runs a shop's restock cycle: opening the shop either draws fresh offers from the store's
 * catalogue or rebuilds the saved ones, depending on a due date kept in the preferences. A restock
 * sets the next due date, gathers candidates, lets Arrange order them, then cuts the list to the
 * shop's slots and saves it. The slots go to whatever stands first, so the cut has to come after
 * the ordering. A purchase later marks one saved record as sold.
 */
#include "game/shops/n_store_controller_base.h"

#include <algorithm>

#include "dialogue/trading/n_store_object.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "framework/time/n_time_manager.h"
#include "game/shops/item_log/item_log_window.h"
#include "game/shops/slot_views.h"
#include "platform/attribution.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/analytics/analytics_manager.h"
#include "services/keys/keys_file.h"
#include "utility/list_extension_methods.h"

REGISTER_TYPE(NStoreController);

void NStoreController::Describe(Type<NStoreController>& type) {
  type.Base<NStoreControllerBase>().Field("storeName", &NStoreController::storeName);
}

namespace Quenlow::Inventory {

namespace {

constexpr int kCheapChoices = 3;

void ReportPurchase(const std::string& store, const NStoreItemBase& slot) {
  const int owned = slot.InventoryItem()->GetUnitsFromSaveManager();
  AnalyticsManager::SendEvents("ItemPurchase", {{"Store", store},
                                                {"ItemID", slot.index},
                                                {"AmountOnInventory", owned},
                                                {"Cost", slot.Cost()},
                                                {"Currency", "No premium"},
                                                {"Status", "Purchased"}});
  Attribution::TrackEvent({AttributionKeys::KeysFile::ItemPurchase_Android,
                           {{"Store", store},
                            {"ItemID", std::to_string(slot.index)},
                            {"AmountOnInventory", std::to_string(owned)},
                            {"Cost", std::to_string(slot.Cost())},
                            {"Currency", "No premium"}}});
}

}  // namespace

void NStoreControllerBase::Describe(Type<NStoreControllerBase>& type) {
  using Self = NStoreControllerBase;
  type.Field("store", &Self::store).Field("itemTemplate", &Self::itemTemplate);
  type.Field("itemsHolder", &Self::itemsHolder).Field("itemsWindow", &Self::itemsWindow);
  type.Operation("OnTimeUp", &Self::OnTimeUp);
}

std::vector<ProductObject*> NStoreControllerBase::GetInventory() const { return store->GetAllProducts(); }

std::string NStoreControllerBase::StorePref() const { return fmt::format("StoreReload_{}", GetPrefsKey()); }

int NStoreControllerBase::GetPrefsKey() const { return store->idStore; }

SavedSlots NStoreControllerBase::Saved() const { return {*store, GetPrefsKey()}; }

void NStoreControllerBase::OnEnable() {
  if (!itemsHolder) return;
  DestroySlotViews();
  SetUp();
}

void NStoreControllerBase::DestroySlotViews() {
  for (Node* view : itemsHolder->Children()) view->Destroy();
}

void NStoreControllerBase::SetUp() {
  if (CanReload()) {
    Log::Info("Reloading");
    SetUpNewItems();
  } else {
    Log::Info("Persistent");
    SetUpItemsFromPersistentData();
  }
}

void NStoreControllerBase::SetUpNewItems() {
  // The next due date is set before the draw, so a draw that gives no list still uses up the
  // period. The next opening then goes back to the saved slots.
  StartReloadTimer();
  std::optional<StoreSlots> candidates = GetNewItemsToShow();
  if (!candidates) {
    Log::Warning(
        "Store items are null, probably the ammount is greater than the items configured or the collection "
        "not exists");
    return;
  }
  Arrange(*candidates);
  itemsOnStore = ConfigureEconomyModifiers(std::move(*candidates), true);
}

void NStoreControllerBase::Arrange(StoreSlots& candidates) {
  PutCheapFirst(candidates, kCheapChoices, &NStoreItemBase::Cost);
}

void NStoreControllerBase::PutCheapFirst(StoreSlots& candidates, int choicesPerSlot,
                                         const std::function<int(const StoreSlot&)>& cost) const {
  const int cheapSlots = std::max(store->minNumberOfCheapItems, 0);
  if (cheapSlots > 0) std::ranges::stable_sort(candidates, {}, cost);
  for (int slot = 0; slot < cheapSlots; ++slot) {
    // With 2 cheap slots and 3 choices, each slot draws a place among the first 6. A draw may hit
    // an earlier cheap slot, which only trades two cheap items.
    const int drawn = Random::Range(0, choicesPerSlot * cheapSlots);
    if (std::max(slot, drawn) < std::ssize(candidates)) ListExtensionMethods::Swap(candidates, slot, drawn);
  }
  ListExtensionMethods::Shuffle(candidates, cheapSlots);
}

StoreSlots NStoreControllerBase::ConfigureEconomyModifiers(StoreSlots storeItems,
                                                           bool refreshSerializedData) {
  // From here on there is one entry per slot. With 4 slots, 6 candidates lose their last two,
  // while 3 candidates gain a null, whose old record is deleted below so that Restore can't bring
  // it back.
  storeItems.resize(std::max(store->numberOfShowedItems, 0));
  if (!refreshSerializedData) return storeItems;
  for (int slot = 0; slot < std::ssize(storeItems); ++slot) {
    if (storeItems[slot])
      Saved().Fill(slot, *storeItems[slot]);
    else
      Saved().Delete(slot);
  }
  return storeItems;
}

void NStoreControllerBase::SaveReloadTime(const std::string& dateString) {
  Preferences::SetString(StorePref(), dateString);
}

bool NStoreControllerBase::CanReload() {
  const std::optional<DateTime> due = Preferences::GetDate(StorePref());
  return !due || *due <= NTimeManager::CurrentTime();
}

void NStoreControllerBase::StartReloadTimer() {
  // Counts from now and not from the last due date: with 3600 seconds, a shop that was due at
  // 10:00 but is opened at 12:00 is next due at 13:00.
  SaveReloadTime(NTimeManager::CurrentTime().AddSeconds(store->restockTimeInSeconds).ToString());
}

void NStoreControllerBase::OnTimeUp() {
  // With no date saved, CanReload of this class says yes, so SetUp draws new offers at once.
  Preferences::DeleteKey(StorePref());
  SetUp();
}

std::optional<StoreSlots> NStoreControllerBase::GetNewItemsToShow() {
  return GetRandomUniqueItems(store->GetAllInventoryItems());
}

// The index into the list is also used for the store's product, so the list must be in catalogue
// order and no longer than the catalogue. Nothing is drawn at random yet; that is left to Arrange.
std::optional<StoreSlots> NStoreControllerBase::GetRandomUniqueItems(
    const std::vector<InventoryItemBase*>& list) {
  const DateTime now = NTimeManager::CurrentTime();
  StoreSlots candidates;
  for (int index = 0; index < std::ssize(list); ++index) {
    const int owned = list[index]->GetUnitsFromSaveManager();
    if (!store->IsAvailable(index, now, true) || owned >= list[index]->TopAmmountLimit()) continue;
    // A renewable item is offered until its limit is reached, any other only to a player who has
    // none. With 2 owned and a limit of 5, only a renewable one gets through.
    if (owned != 0 && !store->GetProduct(index).isRenewable) continue;
    candidates.push_back(MakeStoreSlot(*store, index, now));
  }
  return candidates;
}

// The saved record is preferred to the one in the offer, which serves when nothing can be read.
// The offer is shared with its view, so setting the record on it lets the view see the sale too.
StoreSlot NStoreControllerBase::OnBuyItem(StoreSlot item) {
  ReportPurchase(store->storeName, *item);
  NStoreItemSerializable record =
      Saved().Read(item->SerializedData().prefId).value_or(item->SerializedData());
  record.tierUnlocked = true;
  Saved().Write(record);
  item->SetSerializableData(record);
  return item;
}

}  // namespace Quenlow::Inventory
