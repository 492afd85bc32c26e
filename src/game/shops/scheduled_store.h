#pragma once

#include "framework/save/persistent_variable.h"
#include "game/shops/n_store_controller_base.h"
#include "services/ads/placement_reward.h"

class Button;
class Image;
class ItemOnSell;
class TextView;

// What Tiki's shop and the hotel's have in common. It restocks at an hour of the day, and once in between for
// a video. Story items come first, and a beginner always finds something cheap. A panel shows the chosen
// item, to buy it or to sell it back.
class ScheduledStore : public NStoreControllerBase {
 public:
  // Offers of the same item are equal.
  struct NStoreItemBaseComparer {
    bool operator()(const StoreSlot& a, const StoreSlot& b) const {
      return a->InventoryItem() == b->InventoryItem();
    }
    size_t operator()(const StoreSlot& slot) const { return std::hash<const void*>()(slot->InventoryItem()); }
  };

  static void Describe(Type<ScheduledStore>& type);

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool CanReload() override;
  void StartReloadTimer() override;
  void OnInventoryItemSelect(const StoreSlot& item) override;
  void OnItemSelect(NItemStoreController& item, storeOpenOption option) override;

  void SetItemTemplates();
  void OnItemBuy();
  void OnCancel() { HidePanel(); }
  void OnSell();
  void OnCurrencyChange();

  void RefreshStoreAd();
  void RewardedAdCompleted(const PlacementReward& placement, bool completed);
  // The same, after a longer wait.
  void RefreshStore(const PlacementReward& placement, bool completed);

 protected:
  // Where one shop keeps its state.
  struct Keys {
    PersistentVariable<DateTime> reloadTime;
    // The preference is 1 once this period's video has been watched, despite its name.
    std::string_view refreshReady;
    std::string_view storyItems;
    std::string_view adPlacement;
  };

  explicit ScheduledStore(const Keys& keys) : keys(keys) {}

  static void DelayRestock(const Keys& keys, int hours);
  virtual DateTime RestockAfter(DateTime now) const = 0;
  virtual void OpenStock() { NStoreControllerBase::OnEnable(); }
  // For whatever takes the video button's place while there is no video to offer.
  virtual void ShowInsteadOfVideo(bool /*shown*/) {}
  void HidePanel();

  int hourlyReload = 5;

 private:
  void Arrange(StoreSlots& candidates) override;
  void PutStoryItemsFirst(StoreSlots& candidates) const;
  void ShowPanel(const NStoreItemBase& slot, storeOpenOption option);
  Routine OfferVideo();
  Routine RestockForVideo(float wait);

  const Keys& keys;
  Handle<TextView> currencyText;
  Handle<Node> explanationPanel;
  Handle<Button> buyButton;
  Handle<Button> cancelButton;
  Handle<Button> sellbutton;
  Handle<Image> itemImage;
  Handle<TextView> itemName;
  Handle<TextView> itemDescription;
  // The price, or why there can be no deal.
  Handle<TextView> itemTerms;
  Handle<Node> refreshStoreAd;
  Handle<ItemOnSell> currentSelectedItem;
  StoreSlot currentSelectedInventoryItem;
};
