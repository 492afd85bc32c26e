/*
 * Checks trading from its rules up to its menus: time windows and price changes as plain values,
 * then a store that sells, fills menus and is read by scripts, and last the cooking that turns
 * short store files into records. The fixture provides a catalogue of products and services and a
 * store that points into it by index. Currency and owned items live in the save, so the order of
 * buying and selling within a test matters. TakeOptions reads the menu and then clears it, which
 * lets a test run the same script again.
 */
#include <fstream>

#include "cook/check.h"
#include "cook/sources.h"
#include "dialogue/menus/menu_dialog_button.h"
#include "dialogue/trading/n_store_object.h"
#include "engine/text/text_view.h"
#include "engine/ui/canvas_group.h"
#include "flowchart/dialogs/menu_dialog.h"
#include "flowchart/flowchart.h"
#include "framework/save/save_manager.h"
#include "narrative/records_fixture.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/run_state.h"
#include "platform/standins/service_log.h"
#include "support/engine_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// An hour window lasts to the end of its last hour, so 17:30 is within 9 to 17, and 22 to 2 wraps
// past midnight. Windows of one unit are alternatives while different units must all hold: in the
// last case 5 o'clock fits one of the hour windows, but only the Sunday fits the day.
TEST(TimeWindowTest, WindowsIncludeTheirEndsAndWrapAround) {
  using enum Modifier;
  // Dates are numbered as in a leap year, so 29 February is 60 and 1 March is 61 even in 2030.
  // Years do not wrap, so 2032 to 2031 holds for no year.
  const struct {
    std::vector<NewGenericTimeInfo> windows;
    DateTime inside, outside;
  } cases[] = {
      {{{hour, 9, 17}}, {2030, 1, 1, 17, 30}, {2030, 1, 1, 8, 59}},
      {{{hour, 22, 2}}, {2030, 1, 1, 1}, {2030, 1, 1, 3}},
      {{{day, 6, 0}}, {2030, 3, 10}, {2030, 3, 11}},
      {{{date, 60, 60}}, {2028, 2, 29}, {2030, 3, 1}},
      {{{date, 350, 366}}, {2030, 12, 31}, {2031, 1, 1}},
      {{{date, 350, 10}}, {2031, 1, 10}, {2031, 1, 11}},
      {{{year, 2030, 2030}, {year, 2032, 2031}}, {2030, 1, 1}, {2032, 1, 1}},
      {{{hour, 5, 6}, {hour, 1, 2}, {day, 0, 0}}, {2030, 3, 10, 5}, {2030, 3, 11, 5}},
  };
  for (const auto& [windows, inside, outside] : cases) {
    EXPECT_TRUE(NTimeModifier{windows}.Evaluate(inside)) << inside.ToString();
    EXPECT_FALSE(NTimeModifier{windows}.Evaluate(outside)) << outside.ToString();
  }
}

TEST(EconomyModifierTest, PricesAreWorkedOutInSinglePrecisionAndCutTowardZero) {
  // 22.5 becomes 22 and -5.5 becomes -5, so a price can fall below zero and is cut, not rounded
  // down. Precision shows in 10 * 0.7: the float product rounds to exactly 7, while the same float
  // widened to double would give slightly less and be cut to 6.
  const struct {
    NEconomyModifier modifier;
    int cost, price;
  } cases[] = {
      {{.sellAdditiveAmmount = -2.5f}, 25, 22},
      {{.sellAdditiveAmmount = -30.5f}, 25, -5},
      {{.additive = false, .priceMultiply = 0.5f}, 25, 12},
      {{.additive = false, .priceMultiply = 1.5f}, 3, 4},
      {{.additive = false, .priceMultiply = 0.7f}, 10, 7},
  };
  for (const auto& [modifier, cost, price] : cases) EXPECT_EQ(modifier.GetPrice(cost), price) << cost;
}

class TradingTest : public EngineTest {
 protected:
  TradingTest() {
    Provide("Stores/Trading", R"(
record: TradingObject
defualtCurrency: Currency/Currency_0_Shells
Products:
  - {inventory: Items, inventoryId: 136, costAmmount: 25, sellAmmount: 4}
  - {inventory: Items, inventoryId: 300, costAmmount: 40, nameKey: Item_0301_Name}
Services:
  - {name: Ride, costAmmount: 2, defaultCurrency: false, currency: Currency/Currency_1_Tickets}
  - {name: Wave, costAmmount: 0}
  - {name: Closed, available: false})");
    // The store lists the products in reverse: its index 0 is the catalogue's second product at
    // 40, and its index 1 is the first at 25. A mix-up of the two kinds of index therefore changes
    // the price.
    Provide("Stores/Test", "{record: NStoreObject, itemIds: [1, 0], servicesIds: [0, 1, 2]}");
  }

  // Looked up by name at each call, yet the tests count on getting the same object: modifiers set
  // through one call are used by the next.
  static NStoreObject& Store() { return *Resources::Load<NStoreObject>("Stores/Test"); }
  static VariableBase& Shells() { return *SaveManager::FindVariable("Currency/Currency_0_Shells"); }
  Flowchart& Run(const std::string& commands) {
    Flowchart& script = *Spawn("VeskFlowchart: {variables: {n: -1, due: {type: DateTime}}, blocks: {Init: [" +
                               commands + "]}}")
                             .Get<Flowchart>();
    script.ExecuteBlock("Init");
    return script;
  }
  // Each shown option as "Template:label:price".
  static std::vector<std::string> TakeOptions() {
    std::vector<std::string> options;
    for (const Handle<Button>& button : MenuDialog::GetMenuDialog()->CachedButtons()) {
      const Node& node = button->GetNode();
      if (!button->IsUsable()) continue;
      // Some templates have no price badge, and others have one that is hidden by its alpha.
      // Either way the option ends in a bare colon.
      const Node* badge = node.FindChild("Ammount");
      const bool priced = badge && badge->Get<CanvasGroup>()->alpha > 0;
      options.push_back(node.Name().substr(0, node.Name().find('(')) + ":" +
                        node.GetInChildren<TextView>()->Text() + ":" +
                        (priced ? badge->FindChild("price")->Get<TextView>()->Text() : ""));
    }
    // Without this the next menu would add its options to those just read.
    MenuDialog::GetMenuDialog()->Clear();
    return options;
  }
};

TEST_F(TradingTest, VariablesAreOrderedAsValuesButEqualAsTexts) {
  Shells().SetValue(1);
  const Guid shells = Shells().IdVariable();
  const Guid date = SaveManager::FindVariable("Dates/GogoSetOff")->IdVariable();
  // Equality compares the texts, so 1 and 01 differ, while the ordering operations compare values,
  // so 1 is at least 01.
  EXPECT_TRUE(NewGenericVarInfo(shells, operation::equal, "1").Evaluate());
  EXPECT_FALSE(NewGenericVarInfo(shells, operation::equal, "01").Evaluate());
  EXPECT_TRUE(NewGenericVarInfo(shells, operation::greaterEqual, "01").Evaluate());
  EXPECT_FALSE(NewGenericVarInfo(shells, operation::greater, shells).Evaluate());
  EXPECT_TRUE(NewGenericVarInfo(date, operation::less, "2030-01-01").Evaluate());
  // The new id belongs to no variable, and then even different does not hold.
  EXPECT_FALSE(NewGenericVarInfo(Guid::New(), operation::different, "1").Evaluate());
}

TEST_F(TradingTest, TheNearestListWithAModifierThatAppliesDecides) {
  const NEconomyModifier half{.additive = false, .priceMultiply = 0.5f};
  const NEconomyModifier less{.sellAdditiveAmmount = -2.5f};
  const NEconomyModifier off{.available = false, .sellAdditiveAmmount = 9};
  const NEconomyModifier never{.available = false, .timeLapse = {{{Modifier::year, 1, 1}}}};
  // The entry's list comes first, then the store's, then the catalogue's, and one with nothing
  // that applies now is passed over, as with never. In the entry's list the last that applies
  // decides: half gives 12.5, cut to 12, while off leaves the plain 25, not for sale. In the
  // catalogue's list the last sets the price, 25 + 9 = 34, but the first says whether it is on
  // sale.
  const struct {
    std::vector<NEconomyModifier> entry, store, catalogue;
    int price;
    bool onSale;
  } cases[] = {
      {{off, half, never}, {off}, {off}, 12, true},
      {{half, off}, {less}, {}, 25, false},
      {{never}, {less}, {off}, 22, true},
      {{}, {}, {less, off}, 34, true},
      {{}, {}, {off, half}, 25, false},
  };
  for (const auto& test : cases) {
    // Entry modifiers go by store index, so the first slot stays blank and the second belongs to
    // product 1.
    Store().modifiers.arrayModifiers = {{}, {test.entry}};
    Store().storeModifier = test.store;
    Store().GetProduct(1).modifiers = test.catalogue;
    EXPECT_EQ(Store().getPrice(1, Clock::Now(), true), test.price);
    EXPECT_EQ(Store().IsAvailable(1, Clock::Now(), true), test.onSale) << test.price;
  }
}

TEST_F(TradingTest, BuyingPaysInTheRightCurrencyOrDoesNothing) {
  Shells().SetValue(50);
  // Three cost 75, more than the 50 at hand. A hundred million would cost 2,500,000,000, which
  // does not fit in a 32-bit int and must not wrap into a price that can be paid. The ride takes
  // tickets, so shells are no help.
  EXPECT_FALSE(Store().buyProduct(1, 3));
  EXPECT_FALSE(Store().buyProduct(1, 100'000'000));
  EXPECT_FALSE(Store().buyService(0, 1));
  EXPECT_THAT(ServiceLog::Calls("attribution", "TrackEvent"), testing::IsEmpty());

  EXPECT_TRUE(Store().buyProduct(1, 2));
  EXPECT_EQ(Shells().Value(), "0");
  EXPECT_THAT(ServiceLog::Calls("attribution", "TrackEvent").at(0).dump(), HasSubstr("Candy"));
  // Product 0 is still listed though no shells are left, so the list does not ask whether it can
  // be paid for. Product 1 has dropped out now that it was bought.
  EXPECT_THAT(Store().GetAvailableProducts(Clock::Now()), ElementsAre(&Store().GetProduct(0)));
  // Two are owned, so three cannot be sold. Selling both at 4 each brings in the 8 shells that are
  // checked at the end, after the ride was paid with 2 of the 3 tickets.
  EXPECT_FALSE(Store().GetProduct(1).SellItem(3));
  EXPECT_TRUE(Store().GetProduct(1).SellItem(2));
  EXPECT_THAT(Store().GetUnlockedProducts(), testing::IsEmpty());

  SaveManager::SetPersistentVariable("Currency", "Currency_1_Tickets", 3);
  EXPECT_TRUE(Store().buyService(0, 1));
  EXPECT_EQ(Store().GetService(0).CurrencyValue(), 1);
  EXPECT_EQ(Shells().Value(), "8");
}

TEST_F(TradingTest, AStoresMenuShowsWhatCanBeHadOnTheRightTemplates) {
  Flowchart& script = Run(
      R"({VeskStoreMenu: {Store: Stores/Test, adBehave: true, genericDialogTemplate: 2, premiumDialogTemplate: 3,
    itemIds: [{text: <Name><Description>}, {text: Kept, showIfUnlocked: true}],
    servicesIds: [{text: Ride, dialogTemplate: 1}, {itemIds: 1, text: Free}, {itemIds: 2}],
    genericOptions: [{text: Bye}, {text: Again, block: Init, hideIfVisited: true}]}})");
  // The third service is missing because it is not available, and Again because its block, Init,
  // is the one that has just run. Free keeps the priced template, but a cost of 0 shows no price.
  EXPECT_THAT(TakeOptions(), ElementsAre("PricedOption:A wishing star:40", "PricedOption:Kept:40",
                                         "Option:Ride:", "PricedOption:Free:", "GenericOption:Bye:"));
  // Owning the product removes its ordinary option. Kept stays through showIfUnlocked, but moves
  // to the generic template and loses its price.
  Store().GetInventoryItem(0).AddPersistent(1);
  script.ExecuteBlock("Init");
  EXPECT_THAT(TakeOptions(),
              ElementsAre("GenericOption:Kept:", "Option:Ride:", "PricedOption:Free:", "GenericOption:Bye:"));
}

TEST_F(TradingTest, AMenuGoesToTheDialogThatItNames) {
  Provide("SkeinMenuDialog/Other",
          "{extends: SkeinMenuDialog/VeskMenuDialog, VeskMenuDialog: {OptionButtons: "
          "Prefabs/MenuDialog/GenericOption}}");
  Run("{Menu: [{Hello: []}], selectedDialog: Other}");
  EXPECT_THAT(TakeOptions(), ElementsAre("GenericOption:Hello:"));
}

TEST_F(TradingTest, AnOptionIsSummedUpInTheWordsThatItShows) {
  const Command& menu = *Run("{Menu: [{'{%LANGUAGE_CODE} {$n}': Init}]}").FindBlock("Init")->Commands()[0];
  EXPECT_EQ(menu.GetSummary(), "\"en -1\" : Init");
  MenuDialog::GetMenuDialog()->Clear();
}

TEST_F(TradingTest, AReportingButtonTellsOfItsPressBeforeItActs) {
  Block* block = Run("").FindBlock("Init");
  auto& button = *Spawn("MenuDialogButton: {}").Get<MenuDialogButton>();
  // Listener and action write to the same string, so it proves their order as well as the values.
  std::string heard;
  MenuDialogButton::onButtonPress().Add(
      [&](const std::string& name, Flowchart&, Block&, StringVariablesDictionary values) {
        heard += name + " " + values["Cost"].Value() + " " + values["TimeTaken"].Value();
      });
  button.ConfigMenuButton({"", [&] { heard += " acted"; }, block, block, "Well?"});
  // Of the 65 seconds TimeTaken shows 5, the seconds left over after the full minute.
  Clock::Set(Clock::Now().AddSeconds(65));
  button.Click();
  EXPECT_EQ(heard, "Menu_Init 0 5 acted");
}

TEST_F(TradingTest, ScriptsReadTheClock) {
  // Wraps a span in a script that sets n to 1 only if that much time has passed since 10:00 on 31
  // January 2030.
  const auto since = [](const std::string& span) {
    return "{Set: $due = 2030-01-31 10:00:00}, {CheckHowMuchTimeHasPassedSinceDate: {sourceVariable: $due, " +
           span + "}, then: [{Set: $n = 1}]}";
  };
  // An n of -1 means that the branch was not taken. Exactly 2 hours are not enough, one second
  // more is, and a month after 31 January is already over on 28 February at 11:00. A number of 0
  // holds even before the date. The last case takes 1 off afterwards, -1 to -2, which shows that
  // the script went on.
  const std::tuple<DateTime, std::string, int> cases[] = {
      {{2030, 1, 31, 12}, since("number: 2, typeOfSpan: hours"), -1},
      {{2030, 1, 31, 12, 0, 1}, since("number: 2, typeOfSpan: hours"), 1},
      {{2030, 2, 28, 11}, since("number: 1, typeOfSpan: month"), 1},
      {{2030, 1, 1}, since("number: 0"), 1},
      {{2030, 1, 1, 6, 59}, "{CheckDayPeriodCommand: Day, then: [{Set: $n = 1}]}", -1},
      {{2030, 1, 1, 7}, "{CheckDayPeriodCommand: Day, then: [{Set: $n = 1}]}", 1},
      {{2030, 1, 1, 23, 59}, "{GetDiffInHoursForEndOfDay: $n}", 23},
      {{2030, 1, 1, 10, 15}, "{GetDiffInMinutesForNextHours: {hours: 1, diffInMinutes: $n}}", 44},
      {{2030, 1, 1, 10, 15}, "{GetDiffInMinutesForNextHours: {diffInMinutes: $n}}, {Set: $n -= 1}", -2},
  };
  for (const auto& [now, commands, expected] : cases) {
    Clock::Set(now);
    EXPECT_EQ(Run(commands).GetIntegerVariable("n"), expected) << commands << " at " << now.ToString();
  }
}

TEST(StoreCookingTest, NamesBecomePlacesAndSlipsAreReported) {
  const TemporaryFolder folder;
  const auto write = [&](const std::string& file, const std::string& text) {
    std::filesystem::create_directories((folder.Path() / file).parent_path());
    std::ofstream(folder.Path() / file) << text;
  };
  write("Inventory/Items/1_Free.yaml", "limit: 2");
  write("Inventory/Items/2_Hat.yaml", "price: 5");
  write("Inventory/Items/10_Cup.yaml", "price: {buy: 7, sell: 2}");
  write("Stores/Trading.yaml", "record: TradingObject");
  write("Stores/Shop.yaml",
        "record: NStoreObject\nproducts:\n- Cup\n- Hat: {dates: 1/3-31/12, hours: 9-24}\n- Free");
  write("Script.yaml", "TryBuy: {Store: Stores/Shop, product: Hat}");
  Sources sources(folder.Path());
  EndRunState();

  const Json shop = sources.documents["Stores/Shop"].ToJson();
  // Products follow the number in their file name, so 2 comes before 10, which an order by text
  // would turn round. Free has no price and is not in the catalogue, which leaves Hat at 0 and Cup
  // at 1.
  EXPECT_EQ(sources.documents["Stores/Trading"].ToJson()["Products"][1].dump(),
            R"({"inventory":"Items","inventoryId":10,"costAmmount":7,"sellAmmount":2})");
  EXPECT_EQ(shop["itemIds"][0], 1);
  // The dates are read as day and month: 1 March is 31 + 29 + 1 = 61, and 31 December is 366.
  EXPECT_EQ(shop["modifiers"][1][0]["timeLapse"][0].dump(),
            R"({"fromLapse":61,"toLapse":366,"lapseType":"date"})");
  // Here the index is the one within the shop, where Hat is second, although it is first in the
  // catalogue.
  EXPECT_EQ(sources.documents["Script"].ToJson()["TryBuy"].dump(),
            R"({"Store":"Stores/Shop","itemIds":1,"product":true})");
  EXPECT_THAT(sources.problems.Lines(), testing::IsSupersetOf({HasSubstr("Shop.yaml:4: \"9-24\" is no hour"),
                                                               HasSubstr("Shop.yaml:5: unknown product")}));
}

class StoreScriptCookingTest : public RecordsTest {};

// In play either would stop its script at once, and a menu would be left half made.
TEST_F(StoreScriptCookingTest, WhatSellsOrPicksFromAStoreMustNameOne) {
  Write("Activities/Cove/1001_Seller", R"(---
as: ./Look
NActivityController:
NInteractionController:
---
as: ./Script
VeskFlowchart: {blocks: {Init: [
  {VeskStoreMenu: {servicesIds: [{text: Ride}]}},
  {VeskStoreMenu: {genericOptions: [{text: Bye}]}},
  {GetRandomStoreItem: {}}]}})");
  Sources sources(folder.Path());
  CheckResources(sources);
  const auto slips = sources.problems.Lines();
  // Only one of the two store menus sells something. A count of one shows that the menu with
  // nothing but generic options may do without a store.
  EXPECT_THAT(slips, Contains(HasSubstr("a store menu that sells needs its Store")).Times(1));
  EXPECT_THAT(slips, Contains(HasSubstr("GetRandomStoreItem needs its Store")));
}

}  // namespace
