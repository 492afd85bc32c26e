/*
 * Gives ScheduledStore the keys, restock times and stock of one shop. While the tutorial is
 * pending, OpenStock puts the authored items in place of the usual stock and keeps them in the
 * saved slots, so that a later opening picks up their state. The offerwall button is shown or
 * hidden by ShowInsteadOfVideo and rests for a moment after each use.
 */
#include "game/shops/tiki_store.h"

#include <algorithm>

#include "dialogue/trading/n_store_object.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "game/hud/menu_controller.h"
#include "game/shops/shop_tutorial.h"
#include "platform/clock.h"
#include "platform/log.h"

REGISTER_TYPE(TikiStore);

const TikiStore::Keys TikiStore::kKeys{
    .reloadTime = {"827f1b2c-c2c9-4260-8187-b646b3401a7f", "Dates", "TikiStoreReloadTime"},
    .refreshReady = "TikiStoreRefreshReady",
    .storyItems = STORY_ITEMS,
    .adPlacement = "TikiStoreRefresh",
};

void TikiStore::Describe(Type<TikiStore>& type) {
  type.Base<ScheduledStore>();
  type.Field("tutorialItems", &TikiStore::tutorialItems).Field("offerwallBtn", &TikiStore::offerwallBtn);
  type.Operation("OpenOfferwall", &TikiStore::OpenOfferwall);
}

TikiStore::TikiStore() : ScheduledStore(kKeys) {}

// Static, and works through the keys alone, so the shop need not be open.
void TikiStore::OnAddedHours(int hours) { DelayRestock(kKeys, hours); }

void TikiStore::OnEnable() {
  // The offerwall's popup covers this one, which cuts the button's rest short.
  offerwallBtn->SetInteractable(true);
  ScheduledStore::OnEnable();
}

// With hourlyReload at 8, any time before 20:00 gives 20:00 that day, and 20:00 or later gives
// 8:00 the next day. The comparison is strict, so a restock at exactly 20:00 does not schedule
// itself again.
DateTime TikiStore::RestockAfter(DateTime now) const {
  const DateTime evening = now.Date().AddHours(hourlyReload + 12);
  return now < evening ? evening : evening.AddHours(12);
}

void TikiStore::OpenStock() {
  if (!ShopTutorial::IsPending()) return ScheduledStore::OpenStock();
  ShopTutorial::Begin();
  // The old views and slots go first, or a second opening would add the tutorial's items to those
  // already listed.
  DestroySlotViews();
  itemsOnStore.clear();
  for (int slot = 0; slot < std::ssize(tutorialItems); ++slot) {
    // The entry is looked up by value, and its position is what MakeStoreSlot takes: entry 12 in
    // itemIds {4, 12, 9} gives 1. An entry that is not found is skipped, but later ones keep their
    // own saved slot number.
    const auto listed = std::ranges::find(store->itemIds, tutorialItems[slot]);
    if (listed == store->itemIds.end()) {
      Log::Error("The tutorial's product {} is not in the store \"{}\"", tutorialItems[slot],
                 store->storeName);
      continue;
    }
    const StoreSlot offer =
        MakeStoreSlot(*store, static_cast<int>(listed - store->itemIds.begin()), Clock::Now());
    // A record from an earlier opening wins over the fresh offer. Without one, the offer is saved
    // for the next opening.
    if (const std::optional<NStoreItemSerializable> record = Saved().Read(slot))
      offer->SetSerializableData(*record);
    else
      Saved().Fill(slot, *offer);
    itemsOnStore.push_back(offer);
  }
}

void TikiStore::ShowInsteadOfVideo(bool shown) { offerwallBtn->GetNode().SetActive(shown); }

void TikiStore::OpenOfferwall() {
  HidePanel();
  MenuController::instance()->OpenOfferwall();
  Start(RestOfferwallButton());
}

Routine TikiStore::RestOfferwallButton() {
  offerwallBtn->SetInteractable(false);
  co_await RealSeconds(1);
  offerwallBtn->SetInteractable(true);
}
