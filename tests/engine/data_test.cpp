/*
 * Reads records and node templates from text and from files, and checks how they refer to each
 * other, how they are copied and how they are read ahead of use. Catch, Spot and Bell describe
 * their fields to the loader, and the tests then provide documents by path and load them as these
 * types. Where it matters on which thread a document is parsed, a listener writes the work done
 * here into ParsedHere, a list that outlives each test and so must be cleared first.
 */
#include <nlohmann/json.hpp>

#include "engine/core/work_notes.h"
#include "engine/data/record_json.h"
#include "engine/data/resource_store.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace {

// High is 4 so that its number differs from its position: resource text gives the name, while
// record JSON writes the 4.
enum class Tide { Low, High = 4 };
DESCRIBE_ENUM(Tide, Low, High);

// The shorthand lets a bare word stand for a whole catch, so `eel` means one with that name and
// defaults elsewhere.
struct Catch {
  static void Describe(Type<Catch>& type) {
    type.Field("name", &Catch::name).Field("ticks", &Catch::ticks).Field("weight", &Catch::weight);
    type.Field("tide", &Catch::tide).Field("baits", &Catch::baits).Field("bySpot", &Catch::bySpot);
    type.Shorthand("name");
  }
  std::string name;
  int64_t ticks = 0;
  float weight = 0.1f;
  Tide tide = Tide::Low;
  // None and an empty list are different values here, and the two JSON styles treat none
  // differently.
  std::optional<std::vector<int>> baits;
  OrderedMap<int, std::string> bySpot;
};

struct Spot : Record {
  static void Describe(Type<Spot>& type) {
    type.Field("next", &Spot::next).Field("catches", &Spot::catches);
    // Runs once the references are in place, even in a circle, so `next` already has its catches
    // when they are counted. Without a next the count is 0.
    type.AfterLoad([](Spot& place) { place.nextCatches = place.next ? place.next->catches.size() : 0; });
  }
  Handle<Spot> next;
  std::vector<Catch> catches;
  size_t nextCatches = 0;
};
// Adds nothing to Spot, so only the type named in a document's `record` tells the two apart.
struct Reef : Spot {};
REGISTER_TYPE(Spot);
REGISTER_TYPE(Reef);

// Holds one of each kind of reference: a node in its own tree, a shared record, a template, an
// owned object of a derived type and an event.
struct Bell : Component {
  static void Describe(Type<Bell>& type) {
    type.Field("rope", &Bell::rope).Field("spot", &Bell::spot).Field("onRing", &Bell::onRing);
    type.Field("spare", &Bell::spare).Field("clapper", &Bell::clapper);
    type.Operation("Count", &Bell::Count);
  }
  void Count(int amount) { total += amount; }
  Handle<Node> rope;
  Handle<Spot> spot;
  Template<Bell> spare;
  std::unique_ptr<Spot> clapper;
  Event<int> onRing;
  int total = 0;
};
REGISTER_TYPE(Bell);

using DataTest = EngineTest;

TEST_F(DataTest, RecordsAreSharedTypedAndMayGoInCircles) {
  // B is provided first but A comes first from LoadAll. A's next has two catches, eel and cod, and
  // B's has one, as a single value is taken for a list of one.
  Provide("Spots/B", "{record: Reef, next: Spots/A, catches: [eel, {name: cod, tide: High}]}");
  Provide("Spots/A", "{record: Spot, next: Spots/B, catches: crab}");
  const auto spots = Resources::LoadAll<Spot>("Spots/");
  ASSERT_EQ(spots.size(), 2u);
  EXPECT_EQ(spots[0]->next->next, spots[0]);
  EXPECT_EQ(spots[0]->nextCatches, 2u);
  EXPECT_EQ(spots[1]->nextCatches, 1u);
  EXPECT_EQ(spots[1]->catches[1].tide, Tide::High);
  // A is a plain Spot, so asking for a Reef gives null, just as an unknown path does.
  EXPECT_EQ(Resources::Load<Reef>("Spots/A"), nullptr);
  EXPECT_EQ(Resources::Load<Reef>("Spots/C"), nullptr);
}

TEST_F(DataTest, APrefetchedDocumentLoadsAsOneReadAtTheLoad) {
  const TemporaryFolder folder;
  ResourceStore store;
  store.folder = folder.Path();
  std::filesystem::create_directory(folder.Path() / "Spots");
  Files::Write(folder.Path() / "Spots/A.json", R"({"record": "Spot", "catches": ["crab", "eel"]})");
  Files::Write(folder.Path() / "Spots/B.json", R"({"record": "Spot", "catches": ["crab"]})");
  Files::Write(folder.Path() / "Spots/Bad.json", R"({"record": "Spot", "catc)");
  // The store has B both as a file holding a Spot and as a provided Reef, so the type that comes
  // back shows which one won.
  store.Provide("Spots/B", std::make_shared<const Json>(Json::parse(R"({"record": "Reef"})")));
  // The list includes a damaged, a missing and an outside path and a repeat; prefetching must cope
  // with all of them.
  for (const char* path : {"Spots/A", "Spots/B", "Spots/Bad", "Spots/Missing", "../Spots/A", "Spots/A"})
    store.Prefetch(path);

  const auto* spot = dynamic_cast<Spot*>(store.Load("Spots/A"));
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->catches.size(), 2u);
  EXPECT_TRUE(dynamic_cast<Reef*>(store.Load("Spots/B"))) << "what is provided comes first";
  ExpectError("The resource Spots/Bad is damaged");
  EXPECT_FALSE(store.Load("Spots/Bad"));
  // A missing document is simply null, whereas a damaged one is also reported.
  EXPECT_FALSE(store.Load("Spots/Missing"));

  // Prefetching what is already loaded must not replace it, since others may hold the pointer.
  store.Prefetch("Spots/A");
  EXPECT_EQ(store.Load("Spots/A"), spot);
}

std::vector<std::string>& ParsedHere() {
  static std::vector<std::string> parsed;
  return parsed;
}

TEST_F(DataTest, WhatTheCookListsIsParsedAheadWithTheDocumentAndLoadsAsWithout) {
  const TemporaryFolder folder;
  // This is the store that Resources reads from, unlike the separate one in the test before.
  auto& store = RunState<ResourceStore>();
  store.folder = folder.Path();
  std::filesystem::create_directories(folder.Path() / "Spots");
  Files::Write(folder.Path() / "Bay.json", R"({"Bell": {"spot": "Spots/A"}})");
  Files::Write(folder.Path() / "Spots/A.json", R"({"record": "Spot", "next": "Spots/B"})");
  Files::Write(folder.Path() / "Spots/B.json", R"({"record": "Spot", "catches": ["crab", "eel"]})");
  Files::Write(folder.Path() / "Spots/C.json", R"({"record": "Spot"})");
  // The first word of a line is a document and the rest is what to parse along with it. Naming Bay
  // itself and a path outside the folder must do no harm, and Spots/C belongs only to Other's
  // line.
  Files::Write(folder.Path() / "read_ahead.txt", "Bay Bay Spots/A Spots/B ../Spots/C\nOther Spots/C\n");
  ParsedHere().clear();
  WorkNotes::Listen([](std::string_view kind, std::string_view name, const Object*) {
    if (kind == "parse") ParsedHere().emplace_back(name);
  });

  store.Prefetch("Bay");
  const auto* bay = dynamic_cast<Node*>(store.Load("Bay"));
  ASSERT_TRUE(bay);
  EXPECT_EQ(bay->Get<Bell>()->spot->nextCatches, 2u);
  // Bay, A and B were all parsed on another thread, so nothing was noted on this one, though the
  // references between them are complete.
  EXPECT_THAT(ParsedHere(), testing::IsEmpty());
  EXPECT_TRUE(store.Load("Spots/C"));
  EXPECT_THAT(ParsedHere(), testing::ElementsAre("Spots/C")) << "only what the list gives is read ahead";
}

TEST_F(DataTest, TheFirstSceneIsReadAheadWithItsList) {
  const TemporaryFolder folder;
  // The resource folder is shared by the whole process, so the old one is kept here and put back
  // at the end.
  const std::filesystem::path cooked = Files::ResourceFolder();
  Files::SetResourceFolder(folder.Path());
  std::filesystem::create_directories(folder.Path() / "Scenes");
  std::filesystem::create_directories(folder.Path() / "Spots");
  Files::Write(folder.Path() / "Scenes/Order.json", R"({"record": "SceneOrder", "scenes": ["Bay", "Cove"]})");
  Files::Write(folder.Path() / "Scenes/Bay.json", R"({"Bell": {"spot": "Spots/A"}})");
  Files::Write(folder.Path() / "Spots/A.json", R"({"record": "Spot", "catches": ["crab"]})");
  Files::Write(folder.Path() / "Spots/B.json", R"({"record": "Spot", "catches": ["eel"]})");
  // The list leaves out Spots/A, which the scene does need, so that one has to be parsed here when
  // the scene loads.
  Files::Write(folder.Path() / "read_ahead.txt", "Scenes/Bay Scenes/Bay Spots/B\n");
  ParsedHere().clear();
  WorkNotes::Listen([](std::string_view kind, std::string_view name, const Object*) {
    if (kind == "parse") ParsedHere().emplace_back(name);
  });

  // The order of scenes must be known before the first scene can be read, which is why
  // Scenes/Order is parsed on this thread.
  Engine::ReadAhead("");
  const auto* bay = Resources::Load<Node>("Scenes/Bay");
  ASSERT_TRUE(bay);
  EXPECT_EQ(bay->Get<Bell>()->spot->catches.size(), 1u);
  ASSERT_TRUE(Resources::Load<Spot>("Spots/B"));
  EXPECT_EQ(Resources::Load<Spot>("Spots/B")->catches[0].name, "eel");
  EXPECT_THAT(ParsedHere(), testing::ElementsAre("Scenes/Order", "Spots/A"))
      << "the first scene and its list are read on another thread, what the list lacks here";
  Files::SetResourceFolder(cooked);
}

// A template big enough to take several shares, whose parts refer to each other and to a record.
std::string Belfry(int bells) {
  std::string children;
  // A comma goes before each bell but the first. The doubled braces are how fmt writes a single
  // one.
  for (int i = 0; i < bells; ++i)
    children +=
        fmt::format(R"({}"Bell{}": {{"Bell": {{"rope": "Rope", "spot": "Spots/A"}}}})", i ? "," : "", i);
  return fmt::format(R"({{"children": {{"Rope": {{}}, {}}}}})", children);
}

TEST_F(DataTest, AHeldTemplateIsReadAShareAtATimeAndALoadFinishesIt) {
  constexpr int kBells = 1000;
  Provide("Spots/A", "{record: Spot, next: Spots/B}");
  Provide("Spots/B", "{record: Spot, catches: [crab]}");
  Provide("Spots/C", "record: Spot");
  auto& store = RunState<ResourceStore>();
  store.Provide("Belfry", std::make_shared<const Json>(Json::parse(Belfry(kBells))));
  store.Provide("Steeple", std::make_shared<const Json>(Json::parse(Belfry(kBells))));

  ParsedHere().clear();
  WorkNotes::Listen([](std::string_view kind, std::string_view name, const Object*) {
    if (name == "Belfry") ParsedHere().push_back(fmt::format("{} {}", kind, name));
  });
  // Counts the last call too, the one that returns true. The bounds ask for at least three shares
  // but fewer than 100, so a share takes more than ten bells on average.
  int calls = 1;
  while (!Resources::ReadSome("Belfry")) ++calls;
  EXPECT_GT(calls, 2);
  EXPECT_LT(calls, kBells / 10);
  EXPECT_TRUE(Resources::ReadSome("Belfry"));
  // There is one note more than there are calls, since finishing has its own. Three calls would
  // give read, two shares and finish.
  std::vector<std::string> noted{"read Belfry"};
  noted.insert(noted.end(), calls - 1, "read a share of Belfry");
  noted.emplace_back("finish reading Belfry");
  EXPECT_EQ(ParsedHere(), noted) << "each share is noted, and nothing once it is whole";
  WorkNotes::Listen(nullptr);
  const Node* belfry = Resources::Load<Node>("Belfry");
  // The first and the last bell come from different shares, yet both must point at the one Rope of
  // their tree.
  for (const char* bell : {"Bell0", "Bell999"}) {
    const Bell* read = belfry->FindChild(bell)->Get<Bell>();
    EXPECT_EQ(read->rope, belfry->FindChild("Rope"));
    EXPECT_EQ(read->spot->nextCatches, 1u) << "the record's own steps ran once all was read";
  }

  EXPECT_FALSE(Resources::ReadSome("Steeple"));
  // Spots/A was already read along with Belfry, so this is a mere lookup and Steeple stays
  // unfinished. Spots/C below is new, and reading it completes whatever was still pending.
  ASSERT_TRUE(Resources::Load<Spot>("Spots/A"));
  EXPECT_FALSE(Resources::ReadSome("Steeple")) << "a lookup of what was read whole leaves it to its shares";
  ASSERT_TRUE(Resources::Load<Spot>("Spots/C"));
  EXPECT_TRUE(Resources::ReadSome("Steeple")) << "another's load read the rest";
  const Node* steeple = Resources::Load<Node>("Steeple");
  EXPECT_EQ(steeple->FindChild("Bell999")->Get<Bell>()->rope, steeple->FindChild("Rope"));
  // Returning true for a missing document lets a loop that waits for true come to an end.
  EXPECT_TRUE(Resources::ReadSome("Nowhere")) << "nothing is left to read of what is missing";
}

TEST_F(DataTest, ACopyPointsAtItsOwnPartsAndSharesRecords) {
  Provide("Spots/A", "record: Spot");
  // Two nodes are called Rope, one under Tower and one under Loft, so a name must find the one
  // nearest to the Bell that uses it. `spare` names the very template it stands in.
  Provide("Tower", R"(
Bell: {rope: Rope, spot: Spots/A, spare: Tower, clapper: {Reef: {catches: eel}}}
children:
  Rope:
  Loft:
    children:
      Rope:
      Small:
        Bell: {rope: Rope, onRing: [Count, {Tower.Count: 10}, {Rope.SetActive: false}]}
)");
  const Template<Bell> tower("Tower");
  Bell& bell = Instantiate(*tower);
  Node& node = bell.GetNode();
  Bell& small = *node.FindChild("Loft/Small")->Get<Bell>();
  EXPECT_EQ(node.Name(), "Tower(Clone)");
  EXPECT_FALSE(tower->IsAwake());
  // A reference into the tree is turned to the copy's own node, while the record and the spare
  // template stay shared with the original.
  EXPECT_EQ(bell.rope, node.FindChild("Rope"));
  EXPECT_EQ(bell.spot, tower->spot);
  EXPECT_EQ(bell.spare.Get(), tower.Get());
  EXPECT_EQ(bell.clapper->TypeName(), "Reef");
  EXPECT_EQ(bell.clapper->catches.at(0).name, "eel");

  // The bare Count receives the raised 3, and Tower.Count its fixed 10. Both land in the copy, so
  // the template's total stays 0.
  small.onRing.Raise(3);
  EXPECT_EQ(small.total, 3);
  EXPECT_EQ(bell.total, 10);
  EXPECT_EQ(tower->total, 0);
  EXPECT_FALSE(node.FindChild("Loft/Rope")->IsActive());
}

TEST_F(DataTest, AnAuthoringSlipIsNamedWithItsNearestMatch) {
  // Each text has one mistake and the message it should bring. In the Loft case the node is
  // declared after the reference to it, and is still found for the suggestion.
  const std::pair<const char*, const char*> slips[] = {
      {"Bel:", "unknown type \"Bel\"; did you mean \"Bell\"?"},
      {"Bell: {roap: .}", "did you mean \"rope\"?"},
      {"{Bell: {rope: Lof}, children: {Loft:}}", "did you mean \"Loft\"?"},
      {"Bell: {onRing: Cont}", "did you mean \"Count\"?"},
      {"Bell: {onRing: {Count: [1, 2]}}", "Count takes 1 arguments"},
      {"Reef:", "Reef cannot be used as a Component"},
      {"position: [1, far]", "expected [x, y, z]"},
  };
  for (const auto& [yaml, message] : slips) {
    ExpectError(message);
    Spawn(yaml);
  }
}

TEST_F(DataTest, RecordJsonIsCompactExactAndForgiving) {
  // The ticks lie far beyond 2^53, so passing through a double would change them. The map's keys
  // are out of order to show that it keeps the order of insertion.
  Catch fish{.name = "año", .ticks = 3155378975999999999, .tide = Tide::High, .bySpot = {{9, "a"}, {2, "b"}}};
  const std::string text = ToJson(fish);
  // Unset baits are written as an empty list in this style, and 0.1f comes out as 0.1 without the
  // extra digits of its double value.
  EXPECT_EQ(text, R"({"name":"año","ticks":3155378975999999999,"weight":0.1,"tide":4,"baits":[],)"
                  R"("bySpot":{"9":"a","2":"b"}})");
  EXPECT_EQ(ToJson(*FromJson<Catch>(text)), text);
  // The Graph style does not turn none into an empty list, so it is still none when read back.
  EXPECT_FALSE(FromJson<Catch>(ToJson(fish, JsonStyle::Graph))->baits);
  // Names must match exactly in the plain style, so NAME is skipped like any unknown field. The
  // Graph style ignores case.
  EXPECT_EQ(FromJson<Catch>(R"({"NAME":"x","other":1})")->name, "");
  EXPECT_EQ(FromJson<Catch>(R"({"NAME":"x"})", JsonStyle::Graph)->name, "x");

  // The nesting sits under an unknown field, so even skipped content must have its depth limited,
  // or reading it could exhaust the stack.
  const std::string deep = R"({"other":)" + std::string(9999, '[') + std::string(9999, ']') + "}";
  // One bad value refuses the whole record: 3000000000 does not fit an int, whose largest value is
  // 2147483647.
  for (const char* bad : {"", "{", "[1]", R"({"ticks":"x"})", R"({"baits":[3000000000]})", deep.c_str()})
    EXPECT_FALSE(FromJson<Catch>(bad)) << bad;
}

// A stored record cut short, of another kind or overwritten reads as none, and each such read is told of.
TEST_F(DataTest, ADamagedStoredRecordReadsAsNoneAndIsToldOf) {
  const std::string text = ToJson(Catch{.name = "eel", .baits = std::vector{1, 2}});
  Preferences::SetString("Catch", text);
  EXPECT_EQ(StoredRecord<Catch>("Catch")->name, "eel");
  // A preference never stored is an ordinary none, unlike the damaged ones that follow.
  EXPECT_FALSE(StoredRecord<Catch>("Uncaught"));
  // A half record, a wrong field type, bytes that are no JSON, an empty text, and two values that
  // are not text at all.
  const PreferenceValue damaged[] = {
      text.substr(0, text.size() / 2), R"({"ticks":"x"})", "\x93q\xfa\x01", "", 7, 0.5f};
  for (const PreferenceValue& value : damaged) {
    Preferences::Set("Catch", value);
    EXPECT_FALSE(StoredRecord<Catch>("Catch"));
    ExpectError("The preference Catch");
  }
  ExpectError("cannot be read");
  ExpectError("holds a whole number");
}

}  // namespace
