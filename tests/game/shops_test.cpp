/*
 * Checks what the shops put on sale, when they renew it and what they remember between visits. A
 * plain shop is opened over small made-up records, and the tiki and hotel shops are built from
 * their popups. Restocking writes one preference entry for each filled slot, a later opening
 * restores from these entries, and story items wait in lists of their own. What the player owns
 * decides what is still offered, so giving an item is the usual way to change the stock. Draws are
 * random, so some tests restock a hundred times or more and look at the whole set of results.
 */
#include <set>

#include "dialogue/trading/n_store_object.h"
#include "engine/core/node.h"
#include "flowchart/flowchart.h"
#include "framework/save/save_manager.h"
#include "game/shops/hotel_store.h"
#include "game/shops/story_item_commands.h"
#include "game/shops/tiki_store.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// These are inventory ids. The itemId in a saved slot is something else, the position in the
// product list, where the duster with id 1 stands at 0.
constexpr int kDuster = 1, kTeapot = 2, kSardine = 39, kTuna = 40, kCandy = 136, kStar = 300;

// An item that the player owns is no longer wanted by a shop unless it is renewable.
void Give(int id, int count) {
  InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Items, id)->AddPersistent(count);
}

// -1 for an empty slot.
std::vector<int> Stock(const NStoreControllerBase& shop) {
  std::vector<int> ids;
  for (const StoreSlot& slot : shop.ItemsOnStore()) ids.push_back(slot ? slot->InventoryItem()->Id() : -1);
  return ids;
}

class PlainShopTest : public EngineTest {
 protected:
  // The records have to be provided before a shop is opened over them. The test store names its
  // products by position, from 5 down to 0, so the star at position 5 is listed but not available.
  PlainShopTest() {
    Provide("Stores/Trading", R"(
record: TradingObject
defualtCurrency: Currency/Currency_0_Shells
Products:
  - {inventory: Items, inventoryId: 1, costAmmount: 25, modifiers: [{sellAdditiveAmmount: -2.5}]}
  - {inventory: Items, inventoryId: 2, costAmmount: 90}
  - {inventory: Items, inventoryId: 136, costAmmount: 80, isRenewable: true}
  - {inventory: Items, inventoryId: 39, costAmmount: 5}
  - {inventory: Items, inventoryId: 40, costAmmount: 6}
  - {inventory: Items, inventoryId: 300, costAmmount: 1, available: false})");
    Provide("Stores/Test", "{record: NStoreObject, storeName: Test, itemIds: [5, 4, 3, 2, 1, 0]}");
  }

  // Each call builds another shop on the same preferences, as a later visit would. The store name
  // 3 becomes part of the keys, as in 3_Item_0 and StoreReload_3.
  NStoreController& Open() {
    return *Spawn(
                "{NStoreController: {store: Stores/Test, storeName: 3, itemsHolder: Shelf}, children: "
                "{Shelf: {}}}")
                .Get<NStoreController>();
  }
};

TEST_F(PlainShopTest, StocksOnlyWhatIsOnSaleAndStillWanted) {
  NStoreController& shop = Open();
  for (const int id : {kTeapot, kSardine, kTuna, kCandy}) Give(id, 1);
  shop.OnTimeUp();
  // The owned teapot, sardine and tuna are out and the star is not for sale. The candy stays
  // although it is owned, because it is renewable. Two products fill two of three slots, and the
  // empty one gets no entry.
  EXPECT_THAT(Stock(shop), UnorderedElementsAre(kDuster, kCandy, -1));
  EXPECT_FALSE(Preferences::HasKey("3_Item_2"));
  // This shop restores the saved slots instead of restocking, so it has two slots and no empty
  // one.
  EXPECT_THAT(Stock(Open()), UnorderedElementsAre(kDuster, kCandy));

  // One candy and 9998 more make 9999, at which even a renewable item is no longer stocked. The
  // clock is moved on so that the shop restocks instead of restoring its saved candy.
  Give(kCandy, 9998);
  Clock::Set(Clock::Now().AddSeconds(5));
  EXPECT_THAT(Stock(Open()), ElementsAre(kDuster, -1, -1));
}

TEST_F(PlainShopTest, TheFirstSlotHoldsOneOfTheThreeCheapest) {
  NStoreController& shop = Open();
  std::set<int> first, second;
  for (int restock = 0; restock < 100; ++restock) {
    shop.OnTimeUp();
    first.insert(Stock(shop)[0]);
    second.insert(Stock(shop)[1]);
  }
  // At 5, 6 and 23 shells these are the cheapest. The second slot has no such rule, so over a
  // hundred restocks it shows all five available products.
  EXPECT_THAT(first, UnorderedElementsAre(kDuster, kSardine, kTuna));
  EXPECT_EQ(second.size(), 5u);
}

TEST_F(PlainShopTest, RestoresTheSlotsThatItCanAndSellsEachOnce) {
  // A reload date that never comes makes the shop restore its slots. The first cannot be read and
  // the second names an unknown product; both are reported and skipped, and the third still loads.
  Preferences::SetString("StoreReload_3", DateTime::Max().ToString());
  Preferences::SetString("3_Item_0", "{broken");
  ExpectError("3_Item_0 cannot be read");
  Preferences::SetString("3_Item_1", R"({"itemId":77,"tierUnlocked":false,"prefId":1})");
  Preferences::SetString("3_Item_2", R"({"itemId":0,"tierUnlocked":false,"prefId":2})");
  ExpectError("The item 77 doesn't exist int the store \"Test\"");
  VariableBase& shells = *SaveManager::FindVariable("Currency/Currency_0_Shells");
  shells.SetValue(100);

  NStoreController& shop = Open();
  ASSERT_THAT(Stock(shop), ElementsAre(kDuster));
  Preferences::DeleteKey("3_Item_1");
  const StoreSlot slot = shop.ItemsOnStore()[0];
  // The price of 25 with its additive change of -2.5 is 22.5, and Cost gives 23.
  EXPECT_EQ(slot->Cost(), 23);
  EXPECT_FALSE(shop.IsStoreSoldOut());
  EXPECT_TRUE(slot->OnBuy(shop, 1));
  shop.OnBuyItem(slot);
  // A sold slot refuses a second sale and must take no more shells; 78 is what a single sale
  // leaves of 100.
  EXPECT_FALSE(slot->OnBuy(shop, 1));
  EXPECT_EQ(shells.GetValue<int>(), 78);
  // The sale is written into the same entry, so the slot is still sold after the shop is opened
  // again.
  EXPECT_EQ(Preferences::GetString("3_Item_2"), R"({"itemId":0,"tierUnlocked":true,"prefId":2})");
  EXPECT_TRUE(shop.IsStoreSoldOut());
}

class ShopsTest : public EngineTest {
 protected:
  ShopsTest() {
    Clock::Set({2030, 3, 12, 10});
    TutorialManager::SetState(TutorialKeys::TownIntro, TutorialBlockStateType::Finished, true);
  }

  // It is never shown.
  template <class Shop>
  Shop& Make(const std::string& popup) {
    // The parent is inactive, so the popup does not open by itself and the tests call the timer or
    // the restock directly.
    return *Instantiate(*Resources::Load<Node>("Popups/" + popup), &Spawn("active: false")).Get<Shop>();
  }
  static StoreStoryItem Story(int id, int day) {
    return {id, eInventoryType::Items, DateTime(2030, 3, day).ToString()};
  }
  static std::vector<int> Listed(std::string_view key) {
    std::vector<int> ids;
    for (const StoreStoryItem& item : StoreStoryItems::Load(key).storyItems) ids.push_back(item.itemId);
    return ids;
  }
};

// The tiki shop changes its goods at 5:00 and 17:00. At 17:00 sharp the new period has begun, so
// the next change is at 5:00 the day after. The hotel gives the next day at 5:00 for all three
// times, even at 3:00.
TEST_F(ShopsTest, EachShopKeepsItsOwnHours) {
  const struct {
    DateTime now, tiki;
  } cases[] = {{{2030, 3, 12, 3}, {2030, 3, 12, 17}},
               {{2030, 3, 12, 16, 59}, {2030, 3, 12, 17}},
               {{2030, 3, 12, 17}, {2030, 3, 13, 5}}};
  for (const auto& [now, tiki] : cases) {
    Clock::Set(now);
    Make<TikiStore>("InGameStorePopup").StartReloadTimer();
    Make<HotelStore>("HotelStorePopup").StartReloadTimer();
    EXPECT_EQ(SaveManager::GetPersistentVariable<DateTime>("Dates", "TikiStoreReloadTime"), tiki);
    EXPECT_EQ(SaveManager::GetPersistentVariable<DateTime>("Dates", "HotelStoreReloadTime"),
              DateTime(2030, 3, 13, 5));
  }
}

TEST_F(ShopsTest, OnlyABeginnerIsPromisedSomethingCheap) {
  TikiStore& shop = Make<TikiStore>("InGameStorePopup");
  // Counts how many different items turn up in the first slot over a hundred restocks.
  const auto kindsOfFirstOffer = [&] {
    std::set<int> first;
    for (int restock = 0; restock < 100; ++restock) {
      shop.SetUpNewItems();
      first.insert(Stock(shop)[0]);
    }
    return first.size();
  };
  for (int fish = kSardine; fish < kSardine + 8; ++fish) Give(fish, 1);
  EXPECT_EQ(kindsOfFirstOffer(), 5u);
  // Owning a single candy ends the promise: the first slot then draws from a wider range than the
  // five kinds seen before.
  Give(kCandy, 1);
  EXPECT_GT(kindsOfFirstOffer(), 5u);
}

TEST_F(ShopsTest, StoryItemsComeFirstAndOnlyOnce) {
  TikiStore& shop = Make<TikiStore>("InGameStorePopup");
  AddItemToTikiStore::AddToTikiStoryItems(Story(kDuster, 20));
  AddItemToTikiStore::AddToTikiStoryItems(Story(kStar, 19));
  int withBoth = 0;
  for (int restock = 0; restock < 200; ++restock) {
    shop.SetUpNewItems();
    const std::vector<int> stock = Stock(shop);
    // When both story items are offered, the star stands first and the duster second; otherwise
    // the duster has the first slot. In neither case may it turn up again among the other goods.
    const bool both = stock[0] == kStar;
    withBoth += both;
    ASSERT_EQ(stock[both ? 1 : 0], kDuster);
    ASSERT_EQ(std::ranges::count(stock, kDuster), 1);
  }
  // Both appear together in about three restocks out of ten, 60 of 200. The wide margin of 25
  // keeps chance from failing the test.
  EXPECT_NEAR(withBoth, 60, 25);

  // Once the duster is owned it is no longer offered as a story item, and the star moves up to the
  // first slot.
  Give(kDuster, 1);
  shop.SetUpNewItems();
  EXPECT_EQ(Stock(shop)[0], kStar);
  // The star's date is midnight on the 19th, so at that very moment its priority is over.
  Clock::Set({2030, 3, 19});
  shop.SetUpNewItems();
  EXPECT_NE(Stock(shop)[0], kStar);
}

TEST_F(ShopsTest, AStoryListKeepsEachItemsLatestDate) {
  for (const StoreStoryItem& item : {Story(5, 13), Story(12, 14), Story(12, 16), Story(12, 15), Story(7, 11)})
    AddItemToTikiStore::AddToHotelStoryItems(item);
  // Item 12 was added with three dates but is listed once. Item 7 is not listed, because its date,
  // the 11th, is before the present 12th.
  EXPECT_THAT(Listed(HotelStore::STORY_ITEMS), ElementsAre(12, 5));
  // Adding to the list also clears out what has run out: item 5 ended on the 13th. The new item 7
  // is too old itself, so only item 12 is left, with its latest date, the 16th, and not the 15th
  // that was added last.
  Clock::Set({2030, 3, 14});
  AddItemToTikiStore::AddToHotelStoryItems(Story(7, 11));
  EXPECT_EQ(Preferences::GetString("HOTELSTORYITEMS_ADDED"),
            R"({"storyItems":[{"itemId":12,"invType":1,"priorityDate":"2030-03-16 00:00:00.0000000"}]})");
}

TEST_F(ShopsTest, AResetTouchesOnlyItsOwnShop) {
  for (const int id : {kStar, kTeapot}) {
    AddItemToTikiStore::AddToTikiStoryItems(Story(id, 20));
    AddItemToTikiStore::AddToHotelStoryItems(Story(id, 20));
  }
  // Both shops are stocked first, so that there are slot entries to lose: keys with 0 belong to
  // the tiki shop, keys with 1 to the hotel.
  Make<TikiStore>("InGameStorePopup").SetUpNewItems();
  Make<HotelStore>("HotelStorePopup").SetUpNewItems();
  const auto reset = [&](const std::string& fields) {
    Spawn("Flowchart: {blocks: {Init: [ResetStoryStoreItemCommand: {" + fields + "}]}}")
        .Get<Flowchart>()
        ->ExecuteBlock("Init");
    Frames();
  };

  // Besides taking the star off the hotel's list, the reset drops the hotel's saved slots, so the
  // item cannot come back from an old stock.
  reset("storeName: Hotel, itemIdentifiers: [300]");
  EXPECT_THAT(Listed(HotelStore::STORY_ITEMS), ElementsAre(kTeapot));
  EXPECT_THAT(Listed(TikiStore::STORY_ITEMS), ElementsAre(kStar, kTeapot));
  EXPECT_FALSE(Preferences::HasKey("1_Item_0"));
  EXPECT_TRUE(Preferences::HasKey("0_Item_0"));

  // Without a store name the reset goes to the tiki shop.
  reset("itemIdentifiers: [2]");
  EXPECT_THAT(Listed(TikiStore::STORY_ITEMS), ElementsAre(kStar));
  EXPECT_FALSE(Preferences::HasKey("0_Item_2"));
}

}  // namespace
