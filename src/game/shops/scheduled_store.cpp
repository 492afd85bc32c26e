/*
 * Runs a shop that restocks at a time chosen by its subclass, and again when a rewarded video has
 * been watched. Enabling it opens the stock through the base class, builds views for the offers
 * and starts the loop that offers the video. The reload time and the refreshReady flag in keys tie
 * these together: CanReload clears the flag when a new period begins, RestockForVideo sets it, and
 * OfferVideo polls it. Offers and the player's own items share one panel, whose buttons act on the
 * last selection of their kind.
 */
#include "game/shops/scheduled_store.h"

#include <algorithm>
#include <unordered_set>

#include "dialogue/trading/n_store_object.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/time/n_time_manager.h"
#include "game/hud/shell_count_up.h"
#include "game/shops/item_log/store_items_window.h"
#include "game/shops/item_texts.h"
#include "game/shops/shop_tutorial.h"
#include "game/shops/slot_views.h"
#include "game/shops/story_items.h"
#include "game/tutorial/zuki_tutorial_controller.h"
#include "narrative/inventory/inventories_record.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/ads/tool_ads_manager.h"
#include "services/audio/tool_audio_manager.h"
#include "services/hub/vesk.h"
#include "services/localisation/localisation.h"
#include "utility/list_extension_methods.h"

namespace {

using SellWindow = Quenlow::Inventory::UI::UI_WindowLog_StorePlayerItemsWindow;

// A player with more kinds of item than this is no beginner.
constexpr int kBeginnersItems = 8;
constexpr int kCheapChoices = 5;
constexpr int kSecondStoryItemPercent = 30;
constexpr float kTutorialCheckSeconds = 5;
constexpr float kVideoCheckSeconds = 15;
constexpr float kShortRestockWait = 0.5f;
constexpr float kLongRestockWait = 5;

const PersistentVariable<int> kNoCooldowns("System", "System_1_SellActivities_CoolDownQAisOn");

std::string BuyingTerms(const NStoreItemBase& slot) {
  const bool affordable = slot.Item()->CurrencyValue() >= slot.Cost();
  return Localisation::Text(affordable ? "Store_Price" : "Store_TooDear", {std::to_string(slot.Cost())});
}

std::string SellingTerms(const NStoreItemBase& slot) {
  return Localisation::Text(slot.SalePrice() > 0 ? "Store_Offer" : "Store_NotWanted",
                            {std::to_string(slot.SalePrice())});
}

}  // namespace

void ScheduledStore::Describe(Type<ScheduledStore>& type) {
  using Self = ScheduledStore;
  type.Base<NStoreControllerBase>();
  type.Field("currencyText", &Self::currencyText).Field("explanationPanel", &Self::explanationPanel);
  type.Field("buyButton", &Self::buyButton)
      .Field("cancelButton", &Self::cancelButton)
      .Field("sellbutton", &Self::sellbutton);
  type.Field("itemImage", &Self::itemImage).Field("itemName", &Self::itemName);
  type.Field("itemDescription", &Self::itemDescription).Field("itemTerms", &Self::itemTerms);
  type.Field("hourlyReload", &Self::hourlyReload).Field("refreshStoreAd", &Self::refreshStoreAd);
  type.Operation("OnCancel", &Self::OnCancel).Operation("RefreshStoreAd", &Self::RefreshStoreAd);
}

void ScheduledStore::OnWake() {
  buyButton->onClick.Add(this, &ScheduledStore::OnItemBuy);
  cancelButton->onClick.Add(this, &ScheduledStore::OnCancel);
  sellbutton->onClick.Add(this, &ScheduledStore::OnSell);
}

// OpenStock must come before SetItemTemplates, which builds its views from itemsOnStore. The
// listener added here is taken off in OnDisable, or each reopening would add another.
void ScheduledStore::OnEnable() {
  ShellCountUp::Show(*currencyText, ShellCountUp::Shells());
  ShellCountUp::Variable().ChangeVariableEvent.Add(this, &ScheduledStore::OnCurrencyChange);
  HidePanel();
  OpenStock();
  SetItemTemplates();
  Start(OfferVideo());
}

void ScheduledStore::OnDisable() { ShellCountUp::Variable().ChangeVariableEvent.RemoveAllOf(this); }

void ScheduledStore::OnCurrencyChange() { Start(ShellCountUp::CatchUp(currencyText)); }

// Asking has effects of its own. While time is left it hides the video button; once the time has
// come, a difference of zero included, it clears the flag so that the new period gets its own
// video.
bool ScheduledStore::CanReload() {
  const DateTime due = keys.reloadTime.Value();
  const TimeSpan left = due - NTimeManager::CurrentTime();
  Log::Info("Reload Time > {} : Span seconds : {}", due.ToString(), left.TotalSeconds());
  if (left > TimeSpan()) {
    refreshStoreAd->SetActive(false);
    return false;
  }
  Preferences::SetInt(keys.refreshReady, 0);
  return true;
}

void ScheduledStore::StartReloadTimer() {
  keys.reloadTime.SetValue(RestockAfter(NTimeManager::CurrentTime()));
}

// Counts from the saved time and not from now: a restock due at 17:00 with 2 hours added comes at
// 19:00.
void ScheduledStore::DelayRestock(const Keys& keys, int hours) {
  Log::Info("On Hours Override : {}", hours);
  keys.reloadTime.SetValue(keys.reloadTime.Value().AddHours(hours));
}

// With up to 8 unlocked items the cheap slots are filled by the listed price, before any modifier;
// from 9 on the whole list is shuffled. Story items go in last, so that neither step can move them
// from the front.
void ScheduledStore::Arrange(StoreSlots& candidates) {
  const auto owned =
      std::ssize(InventoriesRecord::GetInventoryDictionary(eInventoryType::Items)->GetUnlockedItems());
  Log::Info("Owned Items= {}", owned);
  if (owned > kBeginnersItems)
    ListExtensionMethods::Shuffle(candidates);
  else
    PutCheapFirst(candidates, kCheapChoices, [](const StoreSlot& slot) { return slot->Item()->costAmmount; });
  PutStoryItemsFirst(candidates);
}

void ScheduledStore::PutStoryItemsFirst(StoreSlots& candidates) const {
  int placed = 0;
  for (const StoreStoryItem& story : StoreStoryItems::Load(keys.storyItems).storyItems) {
    const InventoryItemBase* item =
        InventoriesRecord::GetItemFromInventoryTypeAndId(story.invType, story.itemId);
    if (!item || !story.IsFeatured()) continue;
    int index = -1;
    store->GetProductByInventoryID(story.invType, story.itemId, index);
    if (index < 0) {
      Log::Error("The item {} ( id: {} From Inventory: {}) doesn't exist int the store \"{}\"",
                 item->ObjectName(), story.itemId, EnumName(story.invType), store->storeName);
      continue;
    }
    if (item->GetUnitsFromSaveManager() >= item->TopAmmountLimit()) continue;
    // Each goes in at the front, so a second one stands before the first. After one item the loop
    // goes on with a chance of about 30 percent, and after two it ends.
    candidates.insert(candidates.begin(), MakeStoreSlot(*store, index, NTimeManager::CurrentTime()));
    if (++placed == 2 || Random::Range(0, 100) >= kSecondStoryItemPercent) break;
  }

  // A story item may already be among the candidates. The first of two equal offers is kept, so S,
  // A, S, B becomes S, A, B and S takes one slot.
  std::unordered_set<StoreSlot, NStoreItemBaseComparer, NStoreItemBaseComparer> seen;
  for (const StoreSlot& slot : std::exchange(candidates, {}))
    if (seen.insert(slot).second) candidates.push_back(slot);
}

// Only adds views, so the old ones must be gone by now. Null slots get no view but still count in
// the name: with slot 0 empty, the first view is "Offer2".
void ScheduledStore::SetItemTemplates() {
  const int count = std::min(static_cast<int>(itemsOnStore.size()), store->numberOfShowedItems + 1);
  for (int slot = 0; slot < count; ++slot) {
    if (!itemsOnStore[slot]) continue;
    NItemStoreControllerBase& view = Instantiate(*itemTemplate, itemsHolder.Get());
    view.GetNode().SetName(fmt::format("Offer{}", slot + 1));
    view.Setup(itemsOnStore[slot], this);
    if (auto* onSell = dynamic_cast<ItemOnSell*>(&view))
      onSell->SetWindowController(itemsWindow.As<SellWindow>(), this);
  }
}

void ScheduledStore::OnItemSelect(NItemStoreController& item, storeOpenOption option) {
  if (item.Model()->IsSold()) return HidePanel();
  // The cast gives null for a view of another kind, and OnItemBuy then buys nothing.
  currentSelectedItem = dynamic_cast<ItemOnSell*>(&item);
  ShowPanel(*item.Model(), option);
}

void ScheduledStore::OnInventoryItemSelect(const StoreSlot& item) {
  // The tutorial counts on what it has handed out.
  if (ShopTutorial::IsPending() || !item->InventoryItem()->IsUnlocked()) return HidePanel();
  currentSelectedInventoryItem = item;
  ShowPanel(*item, storeOpenOption::fromInventory);
}

void ScheduledStore::ShowPanel(const NStoreItemBase& slot, storeOpenOption option) {
  const InventoryItemBase& item = *slot.InventoryItem();
  const bool buying = option == storeOpenOption::fromSellItems;
  explanationPanel->SetActive(true);
  itemImage->SetSprite(item.Sprite());
  itemName->SetText(ItemTexts::Name(item));
  ItemTexts::ShowDescription(item, *itemDescription);
  itemTerms->SetText(buying ? BuyingTerms(slot) : SellingTerms(slot));
  buyButton->GetNode().SetActive(buying);
  buyButton->SetInteractable(true);
  sellbutton->GetNode().SetActive(!buying && slot.SalePrice() > 0);
}

void ScheduledStore::HidePanel() { explanationPanel->SetActive(false); }

void ScheduledStore::OnItemBuy() {
  const bool bought = currentSelectedItem && currentSelectedItem->BuyItem();
  if (bought) Vesk::AudioManager()->PlaySoundFromCollection(ACollectionType::SFX, "BUY_ITEM");
  // A purchase that fails during the tutorial leaves the panel open, so that the player can try
  // again.
  if (bought || !ShopTutorial::IsPending()) HidePanel();
}

void ScheduledStore::OnSell() {
  // The local copy keeps the offer alive while the window is redrawn. The check for a unit meets
  // the condition that the offer's own OnSell sets.
  const StoreSlot item = currentSelectedInventoryItem;
  if (!item || item->InventoryItem()->GetUnitsFromSaveManager() <= 0) return;
  item->OnSell();
  Vesk::AudioManager()->PlaySoundFromCollection(ACollectionType::SFX, "SHELLS_COLLECT");
  if (auto* window = itemsWindow.As<SellWindow>()) window->Redraw();
  OnInventoryItemSelect(item);
}

// Waits for the tutorial, then looks every 15 seconds whether a video is available and swaps the
// button with its substitute. The loop ends once the flag is no longer 0, which can be at once if
// this period's video has been used.
Routine ScheduledStore::OfferVideo() {
  if (kNoCooldowns.Value() == 1) Preferences::SetInt(keys.refreshReady, 0);
  refreshStoreAd->SetActive(false);
  ShowInsteadOfVideo(false);
  co_await NextFrame();
  while (!ZukiTutorialController::Finished()) co_await Seconds(kTutorialCheckSeconds);

  while (Preferences::GetInt(keys.refreshReady) == 0) {
    const bool available = Vesk::Ads()->IsAdAvaible();
    refreshStoreAd->SetActive(available);
    ShowInsteadOfVideo(!available);
    co_await Seconds(kVideoCheckSeconds);
  }
  refreshStoreAd->SetActive(false);
  ShowInsteadOfVideo(true);
}

void ScheduledStore::RefreshStoreAd() {
  Vesk::Ads()->ShowVideoAd({this, &ScheduledStore::RewardedAdCompleted}, std::string(keys.adPlacement));
}

void ScheduledStore::RewardedAdCompleted(const PlacementReward&, bool completed) {
  if (completed) Start(RestockForVideo(kShortRestockWait));
}

void ScheduledStore::RefreshStore(const PlacementReward&, bool completed) {
  if (completed) Start(RestockForVideo(kLongRestockWait));
}

Routine ScheduledStore::RestockForVideo(float wait) {
  HidePanel();
  refreshStoreAd->SetActive(false);
  co_await RealSeconds(wait);
  // The player may have picked one of the old offers meanwhile.
  HidePanel();
  ShowInsteadOfVideo(true);
  Preferences::SetInt(keys.refreshReady, 1);
  SetUpNewItems();
  // The stock drawn above is already saved. As long as RestockAfter gives a time ahead, this call
  // clears the old views and restores the same offers instead of drawing again. The flag set
  // before also survives, since CanReload clears it only when a restock is due.
  NStoreControllerBase::OnEnable();
  SetItemTemplates();
}
