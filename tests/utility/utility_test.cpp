/*
 * Exercises the shared helpers: class-aware enumerations, the object pool, named dates, ranges,
 * versions, shuffles, rect margins, letter case and a dictionary kept as JSON. The cases run on
 * the EngineTest fixture under the alias Utility. The date cases look at both sides of the
 * storage, the manager's answers and the raw Preferences keys. Stored keys and several messages
 * are compared word for word, so a change to their text must be made here too.
 */
#include <set>

#include "engine/data/record_json.h"
#include "engine/ui/ui_rect.h"
#include "platform/preferences.h"
#include "support/engine_test.h"
#include "utility/dates/date_events.h"
#include "utility/dates/dates_manager.h"
#include "utility/enumeration.h"
#include "utility/extension_methods.h"
#include "utility/extensions.h"
#include "utility/list_extension_methods.h"
#include "utility/pool/object_pooler.h"
#include "utility/ranges.h"
#include "utility/shuffled_collection.h"
#include "utility/time_object.h"
#include "utility/vesk_serializable_dictionary.h"
#include "utility/vesk_version.h"

using namespace Vadu_Framework;
using namespace testing;

namespace {

using Utility = EngineTest;

// Family goes unused inside, yet Fruit<0> and Fruit<1> are separate classes with separate statics,
// so two members can agree in id and name and still differ in class.
template <int Family>
struct Fruit : Enumeration {
  using Enumeration::Enumeration;
  static const EnumerationType& Definition() {
    // The definition holds the addresses of these members, so they are static to live as long as
    // it does. The ids jump from 0 to 3, so an id can't pass for a position.
    static const Fruit mango(0, "Mango"), lime(3, "Lime");
    static const EnumerationType definition{"Fruit", {&mango, &lime}};
    return definition;
  }
  const EnumerationType& Type() const override { return Definition(); }
};

TEST_F(Utility, EnumerationMembersAreKnownByClassAndId) {
  const Fruit<0> read = FromJson<Fruit<0>>(R"({"id":3})").value();
  EXPECT_EQ(read.ToString(), "Fruit, ID: 3, Name: Lime");
  EXPECT_TRUE(read == *Enumeration::GetMemberByName<Fruit<0>>("Lime"));
  EXPECT_FALSE(read == Fruit<1>(3, "Lime"));
  // Equality takes in the class, CompareTo the ids alone: 3 against 3 gives 0, and below 3 against
  // mango's 0 gives 1, not the difference.
  EXPECT_EQ(read.CompareTo(Fruit<1>(3, "Lime")), 0);
  EXPECT_EQ(read.CompareTo(*Enumeration::GetMerbersOf<Fruit<0>>().front()), 1);
  EXPECT_EQ(Enumeration::GetMemberByName<Fruit<0>>("lime"), nullptr);
  EXPECT_EQ(Fruit<0>(2, "").Name(), "");
}

// Logs the hooks along with the state of the node: a "?" means a hook ran while the node was
// inactive. OnSpawn must therefore follow activation, and OnDespawn must come before deactivation.
struct Bubble : PooledObject {
  void OnSpawn() override { story += GetNode().IsActive() ? "+" : "?"; }
  void OnDespawn() override { story += GetNode().IsActive() ? "-" : "?"; }
  std::string story;
};
REGISTER_TYPE(Bubble);

TEST_F(Utility, APoolReusesItsCopiesGrowsAndTakesThemWithIt) {
  Node original("Bubble");
  Bubble& bubble = original.Add<Bubble>();
  bubble.amountToPool = 2;
  ObjectPooler& pooler = Node::Create("Pooler").Add<ObjectPooler>();
  // A second pooler doesn't displace the first as the instance.
  Node::Create("Latecomer").Add<ObjectPooler>();
  EXPECT_EQ(ObjectPooler::Instance(), &pooler);
  EXPECT_THROW(pooler.Spawn(bubble), std::logic_error);

  pooler.CreatePool(bubble);
  // These two spawns use up the pool of 2. Handles are kept because they turn false once their
  // node is destroyed, which a reference could not show.
  const Handle<Node> first = pooler.Spawn(bubble), second = pooler.Spawn(bubble);
  second->Get<Bubble>()->Despawn();
  EXPECT_EQ(&pooler.Spawn(bubble), second.Get());
  EXPECT_EQ(second->Get<Bubble>()->story, "+-+");
  EXPECT_THAT(warnings, IsEmpty());
  // Both copies are out again, so this spawn has to grow the pool from 2 to 3, and only now is
  // there a warning.
  const Handle<Node> third = pooler.Spawn(bubble);
  EXPECT_THAT(
      warnings,
      ElementsAre("No more instances of Bubble available, allocating new ones, total pool size is now 3"));

  // A copy destroyed from outside must not be handed out again: the next spawn passes over it and
  // finds the returned third.
  first->Destroy();
  Frames();
  third->Get<Bubble>()->Despawn();
  EXPECT_EQ(&pooler.Spawn(bubble), third.Get());
  third->Get<Bubble>()->Despawn();
  // After a second CreatePool for the same original, spawning no longer draws on the earlier
  // copies, although third is free.
  pooler.CreatePool(bubble);
  const Handle<Node> fresh = pooler.Spawn(bubble);
  EXPECT_NE(fresh.Get(), third.Get());
  pooler.GetNode().Destroy();
  EXPECT_FALSE(fresh);
  EXPECT_EQ(ObjectPooler::Instance(), nullptr);
}

TEST_F(Utility, NamedDatesSurviveARestartToTheSecond) {
  const DateTime date(2030, 3, 10, 10, 15, 30, 750);
  EXPECT_EQ(DatesManager::GetDate("SceneShuffle"), DateTime::Min());
  DatesManager::UpdateDate("SceneShuffle", date);
  // The first date given for a name stands: the restart below brings back 2031, not 2032.
  DateEvents::AddDatePair("Fair", "2031-01-02");
  DateEvents::AddDatePair("Fair", "2032-01-02");
  DateEvents::SaveDates();
  EXPECT_EQ(DatesManager::GetDate("SceneShuffle"), date);
  // The names are listed under numbered keys, and each date lies under its own name. The text
  // stops at whole seconds, so the 750 milliseconds last only until the restart.
  EXPECT_EQ(Preferences::GetString("SavedDateKey_0"), "SceneShuffle");
  EXPECT_EQ(Preferences::GetString("SceneShuffle"), "2030-03-10 10:15:30");
  EXPECT_EQ(Preferences::GetString("SavedTime_Key_0"), "Fair");
  Restart();
  EXPECT_EQ(DatesManager::GetDate("SceneShuffle"), DateTime(2030, 3, 10, 10, 15, 30));
  EXPECT_EQ(DateEvents::GetDate("Fair"), DateTime(2031, 1, 2));
  EXPECT_EQ(DatesManager::GetDate("Fair"), DateTime::Min());
}

TEST_F(Utility, ADamagedDateListKeepsItsLiveDates) {
  // Loading drops the bad name and saving closes the gap, so Live ends at index 0 both times. In
  // the first round Garbled is not listed and its key stays, which makes 3 keys; in the second it
  // is listed, and goes, which leaves 2.
  for (const auto& [names, keysLeft] :
       {std::pair{std::pair{"Missing", "Live"}, 3u}, {{"Live", "Garbled"}, 2u}}) {
    Preferences::SetString("SavedDateKey_0", names.first);
    Preferences::SetString("SavedDateKey_1", names.second);
    Preferences::SetString("Live", "2030-03-10 10:15:30");
    Preferences::SetString("Garbled", "soon");
    DatesManager::LoadData();
    DatesManager::SaveData();
    EXPECT_EQ(Preferences::GetString("SavedDateKey_0"), "Live");
    EXPECT_TRUE(Preferences::HasKey("Live"));
    EXPECT_EQ(Preferences::Keys().size(), keysLeft);
  }
  ExpectError("The saved date Missing is missing");
  ExpectError("The preference Garbled holds \"soon\", which is no date");
}

TEST_F(Utility, RangesTimesAndVersions) {
  const IntRange range = FromJson<IntRange>(R"({"start":1,"end":3})").value();
  std::set<int> drawn;
  for (int i = 0; i < 50; ++i) drawn.insert(range.GetRandomValue());
  // A draw leaves out the end of the range, while InRange counts it in: 3 is never drawn from 1 to
  // 3, yet lies in range.
  EXPECT_THAT(drawn, ElementsAre(1, 2));
  EXPECT_TRUE(range.InRange(3) && !range.InRange(0));
  EXPECT_EQ(FromJson<TimeObject>(R"({"value":1.5,"type":3})").value().TimeSpan(), TimeSpan(1, 30, 0));

  EXPECT_EQ(VeskVersion("ver 3 (beta 7)").ToString(), "3.7.0.0");
  // The fifth part is dropped and the increment raises the fourth, from 4 to 5. Parts compare as
  // numbers, so 2 comes before 10.
  EXPECT_EQ(++VeskVersion("1.2.3.4.5"), VeskVersion(1, 2, 3, 5));
  EXPECT_LT(VeskVersion("1.2"), VeskVersion("1.10"));
}

TEST_F(Utility, ShufflesReachEveryOrderButKeepWhatTheyMust) {
  std::set<std::string> orders;
  for (int i = 0; i < 100; ++i) {
    std::string letters = "abcde";
    ListExtensionMethods::Shuffle(letters, 2);
    orders.insert(letters);
  }
  // The first two letters stay put and the other three have 3! = 6 orders; a hundred shuffles all
  // but surely meet each of them.
  EXPECT_THAT(orders, AllOf(SizeIs(6), Each(StartsWith("ab"))));

  ShuffledCollection<char> bag({'a', 'b', 'c'}, true), single(std::vector{'x'}, true);
  char last = 0;
  for (int i = 0; i < 30; ++i) {
    // Braces evaluate their elements from left to right, so the string keeps the order of the
    // draws.
    const std::string round{bag.GetNextElement(), bag.GetNextElement(), bag.GetNextElement()};
    EXPECT_THAT(round, UnorderedElementsAre('a', 'b', 'c'));
    // No element may come twice running across two rounds. The exchange yields the end of the
    // previous round and stores this one's; a bag of one has no choice but to repeat.
    EXPECT_NE(round.front(), std::exchange(last, round.back()));
    EXPECT_EQ(single.GetNextElement(), 'x');
  }
}

TEST_F(Utility, EachMarginMovesItsOwnEdgeInward) {
  UiRect& rect = Node::Create("Panel").Add<UiRect>();
  Extensions::SetLeft(rect, 1);
  Extensions::SetTop(rect, 2);
  Extensions::SetRight(rect, 3);
  Extensions::SetBottom(rect, 4);
  // Four different margins reveal any mix-up of edges. Left and bottom go in as they are, right
  // and top with the sign turned.
  EXPECT_EQ(rect.OffsetMin(), Vec2(1, 4));
  EXPECT_EQ(rect.OffsetMax(), Vec2(-3, -2));
}

TEST_F(Utility, NamesChangeCase) {
  using namespace ExtensionMethods;
  // Accented capitals count as single letters that can start a word, and a run of capitals is
  // split letter by letter.
  const std::tuple<std::string (*)(std::string_view), const char*, const char*> cases[] = {
      {SplitByCapital, "ShellÉtéHUD", "Shell Été H U D"},
      {ToTitleCase, "myValue2Go", "My Value 2 Go"},
      {ToTitleCase, "aValue", "AValue"},
      {ToCamelCase, "ÉtéFarm", "étéFarm"},
      {ToTitleLowerCase, "level12", "level  1 2"},
      {ToPascalCase, "shell farm  two", "ShellFarm Two"}};
  for (const auto& [change, from, to] : cases) {
    EXPECT_EQ(change(from), to);
    EXPECT_EQ(change(""), "");
  }
}

TEST_F(Utility, ADictionaryIsStoredAsTwoListsThatMustPairUp) {
  using Prices = VeskSerializableDictionary<std::string, int>;
  Prices prices = FromJson<Prices>(R"({"keys":["z","a"],"values":[1,2]})").value();
  prices["m"] = 3;
  // Entries keep the order in which they came, with a new key at the end, and are not sorted.
  EXPECT_EQ(ToJson(prices), R"({"keys":["z","a","m"],"values":[1,2,3]})");

  std::string problem;
  EXPECT_FALSE(FromJson<Prices>(R"({"keys":["z","a"],"values":[1]})", JsonStyle::Plain, &problem));
  EXPECT_THAT(problem, HasSubstr("there are 2 keys and 1 values after deserialization."));
  prices.keys = {"a", "a", "b"};
  prices.values = {1, 2, 3};
  EXPECT_THROW(prices.OnAfterDeserialize(), std::invalid_argument);
  // Filling starts from nothing and stops at the repeated key: the first "a" stays, and "b" is
  // never reached.
  EXPECT_THAT(prices.Entries(), ElementsAre(Pair("a", 1)));
}

}  // namespace
