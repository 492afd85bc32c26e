/*
 * Checks the save system from single writes to whole damaged saves. A write goes through a
 * PersistentVariable or SaveManager to the variable's definition, marks the SaveController dirty
 * and reaches the CollectionN preference later, as a list of GUIDs and text values. Restart shows
 * what survives on the way back. The later tests cover broken definitions, backups, name search,
 * scripted operations and the move from the old layout. Many give ExpectError part of a message
 * that the step has to report.
 */
#include <fmt/format.h>
#include "engine/core/application.h"

#include <random>

#include "engine/data/describe.h"
#include "framework/save/stored_list.h"
#include "framework/save/variable_declarations.h"
#include "framework/save_fixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The fallback of 99 differs from the 10 in the definition, so a test can tell which of the two
// was used.
const PersistentVariable<int> kShells(TestId(1), "Currency", "Shells", 99);
const PersistentVariable<DateTime> kVisit("Misc", "Visit");
// GUID 50 is in no definition of the fixture, so this variable stands for one that the record does
// not know.
const PersistentVariable<int> kUndefined(TestId(50), "Misc", "Undefined", 99);

// A described type without a variable type of its own; it is stored as JSON text in Tint, whose
// type is Null.
struct Hoard {
  static void Describe(Type<Hoard>& type) { type.Field("count", &Hoard::count); }
  int count = 0;
};

// Pays out as its scene is taken down.
class LatePayer : public Component {
 public:
  void OnDestroy() override { kShells.SetValue(77); }
};
// Lets the scene text in Spawn create the component by its name.
REGISTER_TYPE(LatePayer);

TEST_F(SaveTest, EveryTypeIsStoredExactlyAndSurvivesARestart) {
  const DateTime visit = DateTime(2024, 3, 1, 13, 5, 9).AddTicks(1234567);
  kVisit.SetValue(visit);
  kShells.SetValue(1);
  SaveManager::SetPersistentVariable("Misc", "Speed", 1e-6f);
  SaveManager::SetPersistentVariable("Misc", "Motto", "\"é\"\\\n/");
  SaveManager::SetPersistentVariable("Misc", "Secured", true);
  SaveManager::SetPersistentVariable("Misc", "Tint", Hoard{3});
  // The second write to Shells changes its element in place, so it stays behind Visit, which was
  // written first.
  kShells.SetValue(-120);
  // Writes so far live in memory only; the restart is what brings them to the preference.
  EXPECT_EQ(Stored(), "[]");

  Restart();
  // Every value is stored as a JSON string, numbers and booleans too, and the Hoard as JSON inside
  // such a string. Ratio was never written, so it has no element.
  EXPECT_EQ(Stored(), "[" + Element(5, R"("2024-03-01 13:05:09.1234567")") + "," + Element(1, R"("-120")") +
                          "," + Element(2, R"("1E-06")") + "," + Element(3, R"("\"é\"\\\n/")") + "," +
                          Element(4, R"("True")") + "," + Element(7, R"("{\"count\":3}")") + "]");
  EXPECT_EQ(kVisit.Value(), visit);
  EXPECT_EQ(kShells.Value(), -120);
  EXPECT_EQ(Variable("Shells").GetValue<double>(), -120.0);
  EXPECT_EQ(Variable("Speed").GetValue<float>(), 1e-6f);
  EXPECT_EQ(Variable("Motto").GetValue<std::string>(), "\"é\"\\\n/");
  EXPECT_TRUE(Variable("Secured").GetValue<bool>());
  EXPECT_EQ(Variable("Tint").GetValue<Hoard>().count, 3);
}

TEST_F(SaveTest, TheDefinitionsDefaultBeatsTheCallers) {
  bool unset = false;
  // The caller's 5 counts only if there is no definition, as with Nowhere below. The flag reports
  // that no value was saved, whichever default is returned.
  EXPECT_EQ(SaveManager::GetPersistentVariable(kShells.IdVariable(), unset, 5), 10);
  EXPECT_TRUE(unset);
  EXPECT_EQ(kVisit.Value(), DateTime::Max());
  // An empty text reads as a zero value, or as no value at all for an optional.
  EXPECT_EQ(Variable("Tint").GetValue<Color>(), (Color{0, 0, 0, 0}));
  EXPECT_FALSE(Variable("Tint").GetValue<std::optional<Hoard>>());
  // Reading a default must not count as a change, or looking at a variable would cause a write.
  EXPECT_FALSE(SaveController::dirty());

  kShells.SetValue(7);
  EXPECT_EQ(SaveManager::GetPersistentVariable("Currency", "Shells", unset, 5), 7);
  EXPECT_FALSE(unset);
  EXPECT_EQ(SaveManager::GetPersistentVariable("Nowhere", "Shells", unset, 5), 5);
  EXPECT_TRUE(unset);
  EXPECT_EQ(kUndefined.Value(), 99);
}

TEST_F(SaveTest, AWriteToAnUndefinedVariableIsLostLoudly) {
  ExpectError(TestId(50));
  // The collection is part of the identity: Shells exists, but in Currency and not in Misc.
  ExpectError("Misc/Shells");
  kUndefined.SetValue(1);
  SaveManager::SetPersistentVariable("Misc", "Shells", 1);
  EXPECT_FALSE(SaveController::dirty());
}

TEST_F(SaveTest, AMismatchedWriteIsConvertedOrRefused) {
  // Writes by GUID and returns the text held afterwards, so a refused write shows the old text.
  const auto write = [](std::string_view name, const auto& value) {
    SaveManager::SetPersistentVariable(Variable(name).IdVariable(), value);
    return Variable(name).Value();
  };
  // These two are refused without a warning, and the old text stays.
  EXPECT_EQ(write("Tint", 1), "");
  EXPECT_EQ(write("Shells", Vec2(1, 2)), "10");
  EXPECT_THAT(warnings, IsEmpty());

  EXPECT_EQ(write("Speed", 3), "3");
  EXPECT_EQ(write("Secured", -2), "True");
  EXPECT_EQ(write("Motto", 0.25f), "0.25");
  EXPECT_EQ(write("Visit", "2024-03-01"), "2024-03-01 00:00:00.0000000");
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(write("Shells", 2.5f), "2");
  EXPECT_EQ(write("Shells", 3.5f), "4");
  EXPECT_THAT(warnings, Contains("The type dont match in Speed"));

  ExpectError("Invalid Cast in Shells!!!");
  // None of these fits an Int: a date, a number above 2147483647, and text with a fraction,
  // although the float 2.5 was rounded above. Shells keeps its 4.
  EXPECT_EQ(write("Shells", DateTime::Min()), "4");
  EXPECT_EQ(write("Shells", 3e9f), "4");
  EXPECT_EQ(write("Shells", "1.5"), "4");
}

TEST_F(SaveTest, EveryWriteThroughTheDefinitionIsAnnounced) {
  std::vector<int> heard;
  // The listener reads the variable itself, so the new value must be in place before the event is
  // raised.
  kShells.Body()->ChangeVariableEvent.Add([&] { heard.push_back(kShells.Value()); });
  kShells.SetValue(4);
  kShells.SetValue(4);
  // Writing through the record by GUID changes the value but raises no event. The equal second
  // write above did raise one.
  SaveManager::SaveScritableFile().SetVariableValue(kShells.IdVariable(), "5");
  EXPECT_THAT(heard, ElementsAre(4, 4));
  EXPECT_EQ(kShells.Value(), 5);
}

TEST_F(SaveTest, ABurstOfChangesEndsInOneWriteThreeSecondsLater) {
  Spawn("{NTimeManager: {}}");
  for (int shells = 1; shells <= 5; ++shells) {
    Wait(1);
    kShells.SetValue(shells);
  }
  // Each change starts the three seconds again. The last one comes at second 5, so nothing is
  // stored at 7.9 and everything at 8.1; a delay counted from the first change would have written
  // at 4.
  Wait(2.9);
  EXPECT_EQ(Stored(), "[]");
  Wait(0.2);
  EXPECT_EQ(Stored(), "[" + Element(1, R"("5")") + "]");
  EXPECT_FALSE(SaveController::dirty());
}

TEST_F(SaveTest, LeavingWritesAtOnceEvenWithoutTheGameScene) {
  // No time passes between the change and the check, so the notice itself must cause the write.
  for (const auto notice : {InputEvent::Kind::Blur, InputEvent::Kind::Pause}) {
    kShells.SetValue(kShells.Value() + 1);
    Notice(notice);
    EXPECT_EQ(Stored(), "[" + Element(1, '"' + kShells.ToString() + '"') + "]");
  }
  // The payment is made while the scene is taken down, so the save on leaving must not be finished
  // before that.
  Spawn("{LatePayer: {}}");
  Restart();
  EXPECT_EQ(kShells.Value(), 77);
}

TEST_F(SaveTest, ForeignAndAbsentElementsAreKept) {
  // Key names match in any case, and the "value" nested inside "more" must not be taken for the
  // element's own.
  Preferences::SetString("CollectionN", R"([ {"idvariable": "ABCDEF00-0000-4000-8000-000000000050", )"
                                        R"("more": [1, {"value": 2}], "VALUE": "x"},)" +
                                            Element(1, "null") + "]");
  EXPECT_EQ(kShells.Value(), 10);
  // A null value counts as not saved, so the default of 10 applies.
  EXPECT_FALSE(kShells.Body()->saved());
  SaveManager::Serialize();
  // Writing back normalises the key names and the GUID's case and drops "more", but keeps the
  // element of the unknown GUID 50 and the null.
  EXPECT_EQ(Stored(), "[" + Element(50, R"("x")") + "," + Element(1, "null") + "]");
}

TEST_F(SaveTest, ADamagedSaveIsSetAsideAndWhatIsReadableKept) {
  const std::string good = Element(1, R"("42")");
  // Each text comes with the Shells value that must still be read: 42 where the good element can
  // be reached, otherwise the default of 10. Of two elements with one GUID the first wins. The
  // last text nests 200,000 lists, which must not exhaust the stack.
  const std::pair<std::string, int> cases[] = {
      {"[" + good + R"(,{"value":"1.)", 42},
      {R"([{"value":"1","IdVariable":"nonsense"},)" + good + "]", 42},
      {"[7," + good + "]", 42},
      {"[" + good + "," + Element(1, R"("43")") + "]", 42},
      {"[" + Element(1, "[]") + "]", 10},
      {good, 10},
      {std::string(200'000, '['), 10},
  };
  int copies = 0;
  for (const auto& [text, shells] : cases) {
    // Copies are numbered from 1 and earlier ones stay, so round 3 must use
    // CollectionN_Unreadable_3.
    const std::string sideKey = fmt::format("CollectionN_Unreadable_{}", ++copies);
    ExpectError(sideKey);
    Preferences::SetString("CollectionN", text);
    Restart();
    EXPECT_EQ(kShells.Value(), shells) << sideKey;
    // Comparing inside EXPECT_TRUE keeps the huge text out of a failure message, where EXPECT_EQ
    // would print it.
    EXPECT_TRUE(Preferences::GetString(sideKey) == text) << sideKey;
  }
}

// Seeded cuts, bit flips and stray marks in a real save: nothing escapes, every variable still reads, and a
// text that is not whole is kept beside it.
TEST_F(SaveTest, AFuzzedSaveIsReadAsFarAsItGoesAndKept) {
  kShells.SetValue(42);
  kVisit.SetValue(DateTime(2030, 3, 10, 10, 15, 30));
  Variable("Speed").SetValueText("2.25");
  Variable("Motto").SetValueText("tide \"and\" sand");
  Variable("Secured").SetValueText("True");
  SaveManager::Serialize();
  const std::string save = Stored();
  // Allowed rather than expected, since some rounds leave a list that can still be read whole.
  AllowError("CollectionN_Unreadable_");
  AllowError("cannot be read");
  // The standard fixes this engine's output for a given seed, so each run makes the same 60
  // changes to the same save.
  std::mt19937 random(14);
  int damaged = 0;
  for (int round = 0; round < 60; ++round) {
    std::string text = save;
    const size_t at = random() % text.size();
    // Rounds take turns: 0 cuts the text, possibly to nothing, 1 flips one bit, and 2 puts in a
    // mark. The literal holds eight marks, so index 8 is its closing null character, which also
    // gets its turn.
    if (round % 3 == 0)
      text.resize(at);
    else if (round % 3 == 1)
      text[at] = static_cast<char>(text[at] ^ (1 << (random() % 8)));
    else
      text[at] = "\"[]{},:\\"[random() % 9];
    Preferences::SetString("CollectionN", text);
    Restart();
    for (const char* name : {"Shells", "Speed", "Motto", "Secured", "Visit", "Ratio", "Tint"})
      EXPECT_NO_THROW(Variable(name).Value()) << text;
    // A change within a value can leave the list whole, and then no copy is due.
    if (Quenlow::ReroRarededed::StoredList::Read(text).isWhole) continue;
    ++damaged;
    const std::vector<std::string> keys = Preferences::Keys();
    // Searches all copies, because the number of the newest depends on how many rounds did damage
    // before.
    EXPECT_TRUE(std::ranges::any_of(keys, [&](const std::string& key) {
      return key.starts_with("CollectionN_Unreadable_") && Preferences::GetString(key) == text;
    })) << text;
  }
  // Most such changes break the list somewhere.
  EXPECT_GT(damaged, 30);
}

TEST_F(SaveTest, BrokenDefinitionsAreSkippedAndReported) {
  Provide("SaveManager/CollectionsNew", fmt::format(R"(
record: SaveController
Collections: [A]
Variables:
  - {{idVariable: {0}, nameCollection: A, nameVariable: One, defaultValue: '1'}}
  - {{idVariable: {0}, nameCollection: A, nameVariable: Two, defaultValue: '2'}}
  - {{idVariable: {1}, nameCollection: A, nameVariable: One, defaultValue: '3'}}
  - {{idVariable: {1}, nameCollection: B, nameVariable: Four, defaultValue: '4'}}
  - {{idVariable: {1}, nameCollection: A, nameVariable: Five, defaultValue: five}})",
                                                    TestId(1), TestId(2)));
  for (const char* problem : {"A:Two has the GUID", "A:One is defined twice", "B:Four", "\"five\""})
    ExpectError(problem);
  // The first definition of a GUID or a name wins, so One keeps 1. Five is reported for its
  // default but stays defined, while B:Four is dropped because B is not among the Collections.
  EXPECT_EQ(SaveManager::GetPersistentVariable<int>("A", "One"), 1);
  EXPECT_THAT(SaveManager::GetPersistentVariableMatchWith(""), ElementsAre("A:One", "A:Five"));
}

TEST_F(SaveTest, CollectionsKnowTheirVariablesAndWhoDeclaredThem) {
  Provide("SaveManager/CollectionsNew", fmt::format(R"(
record: SaveController
Collections: [Hand, Mixed, Empty]
Variables:
  - {{idVariable: {}, nameCollection: Mixed, nameVariable: Auto, owner: System, defaultValue: '0'}}
  - {{idVariable: {}, nameCollection: Hand, nameVariable: One, owner: SaveManagerGUI, defaultValue: '0'}}
  - {{idVariable: {}, nameCollection: Mixed, nameVariable: Typed, owner: SaveManagerGUI, defaultValue: '0'}}
  - {{idVariable: {}, nameCollection: Hand, nameVariable: Two, owner: SaveManagerGUI, defaultValue: '0'}})",
                                                    TestId(1), TestId(2), TestId(3), TestId(4)));
  SaveController& record = SaveManager::SaveScritableFile();
  const auto names = [](const std::vector<VariableBase*>& variables) {
    std::vector<std::string> paths;
    paths.reserve(variables.size());
    for (const VariableBase* variable : variables) paths.push_back(variable->FullPath());
    return paths;
  };
  // The order is that of the definitions, not grouped by collection: Typed stands between the two
  // of Hand.
  EXPECT_THAT(names(record.VariablesFromOwner(Quenlow::VarOwner::SaveManagerGUI)),
              ElementsAre("Hand:One", "Mixed:Typed", "Hand:Two"));
  EXPECT_THAT(names(record.Collections.GetCollection("Mixed")->GetListVariables()),
              ElementsAre("Mixed:Auto", "Mixed:Typed"));

  const struct {
    const char* collection;
    // One variable owned by System is enough to lock a collection, as in Mixed; an empty one has
    // none and stays editable.
    bool editable;
  } collections[] = {{"Hand", true}, {"Mixed", false}, {"Empty", true}};
  for (const auto& [name, editable] : collections)
    EXPECT_EQ(record.Collections.GetCollection(name)->IsEditable(), editable) << name;

  const Quenlow::ReroRarededed::Collection& hand = *record.Collections.GetCollection("Hand");
  EXPECT_EQ(hand.GetVariable(*Guid::Parse(TestId(2)))->FullPath(), "Hand:One");
  // GUID 1 is defined, but in Mixed, and a collection answers only for its own variables.
  EXPECT_EQ(hand.GetVariable(*Guid::Parse(TestId(1))), nullptr);
  EXPECT_TRUE(hand.GetVariableID("").IsEmpty());
  EXPECT_TRUE(record.GetVariableID("Nowhere", "One").IsEmpty());
  EXPECT_EQ(record.Collections.GetCollectionListID("Nowhere"), -1);
}

TEST_F(SaveTest, ABackupHoldsWhatWasWrittenAndRestoringItQuits) {
  Provide("Scenes/Order", "{record: SceneOrder, scenes: [Blank]}");
  Provide("Scenes/Blank", "{}");
  kShells.SetValue(1);
  SaveManager::Serialize();
  kShells.SetValue(2);
  EXPECT_EQ(kShells.Value(), 2);
  // The backup is made while 2 is still unwritten, so it holds the 1 on disk. Restoring must also
  // drop that pending 2, or the save on leaving would write it over the restored value.
  SaveManager::RestoreBackup(SaveManager::MakeBackup());
  EXPECT_EQ(kShells.Value(), 1);
  EXPECT_TRUE(Application::IsQuitting());
  Restart();
  EXPECT_EQ(kShells.Value(), 1);
}

TEST_F(SaveTest, VariablesAreFoundByPartsOfTheirNames) {
  // A function pointer carries no default arguments, so each call below has to pass all three.
  const auto match = &SaveManager::GetPersistentVariableMatchWith;
  // Without the second argument any part of a name counts, which finds "cur" in Secured too; with
  // it the name must begin with the text.
  EXPECT_THAT(match("CUR", false, nullptr), ElementsAre("Currency:Shells", "Misc:Secured"));
  EXPECT_THAT(match("cur", true, nullptr), ElementsAre("Currency:Shells"));
  EXPECT_THAT(match("misc:s", true, nullptr), ElementsAre("Misc:Speed", "Misc:Secured"));
  // With a colon, the part before it must be the whole collection name in any case, so "curr:sh"
  // finds nothing. Tint passes the string filter because its Null type counts as text.
  EXPECT_THAT(match("Misc:", false, &typeid(std::string)), ElementsAre("Misc:Motto", "Misc:Tint"));
  EXPECT_THAT(match("curr:sh", false, nullptr), IsEmpty());
  EXPECT_THAT(match("misc:s:", false, nullptr), IsEmpty());
  EXPECT_THAT(SaveManager::GetAllVariablesKeys(&typeid(float)).Entries(),
              ElementsAre(std::pair<std::string, std::string>("Misc:Speed", TestId(2))));
}

TEST_F(SaveTest, GlobalValuesLastOneRun) {
  SaveManager::SetGlobalVar("Seen", DateTime(2030, 1, 2));
  EXPECT_EQ(SaveManager::GetGlobalVar<DateTime>("Seen"), DateTime(2030, 1, 2));
  // Asking for another type than the one stored gives the caller's fallback and no conversion.
  EXPECT_EQ(SaveManager::GetGlobalVar("Seen", 5), 5);
  EXPECT_EQ(SaveManager::GetStringGlobalVar("Seen"), "2030-01-02 00:00:00.0000000");
  Restart();
  EXPECT_FALSE(SaveManager::ExistVar("Seen"));
}

TEST_F(SaveTest, DeclarationsOfOneVariableAreEqualHoweverMade) {
  using Quenlow::ReroRarededed::NewVariableInfo;
  const VariableRev defined = Variable("Speed").GetVariableRev();
  EXPECT_TRUE(defined == NewVariableInfo<float>("Misc", "Speed", 1.5f, "", defined.idVariable));
  // The type is part of the comparison: the same names, GUID and 1.5 as a double are not equal.
  EXPECT_FALSE(defined == NewVariableInfo<double>("Misc", "Speed", 1.5, "", defined.idVariable));
  EXPECT_TRUE(VariableRev(VariableDisk(defined)) == defined);
  // The text in a genericClass becomes the default as it stands, without quotes or escapes.
  EXPECT_EQ(NewVariableInfo<genericClass>("", "", {"as is"}, "", {}).defValueString, "as is");
}

TEST_F(SaveTest, ScriptedOperations) {
  using enum Quenlow::ReroRarededed::VarOperations;
  const struct {
    const char *name, *before;
    SaveManager::VarOperations operation;
    // A null result stands for a refusal.
    const char *operand, *result;
  } cases[] = {
      {"Shells", "7", Add, "2.9", "9"},         {"Shells", "7", Subtract, "10.5", "-3"},
      {"Shells", "-7", Module, "3", "-1"},      {"Shells", "5", Negate, "", "-5"},
      {"Shells", "0", Negate, "", "0"},         {"Shells", "5", Assign, "abc", "abc"},
      {"Shells", "5", Default, "", "10"},       {"Shells", "5.5", SaveManager::VarOperations(9), "", "5"},
      {"Speed", "1", Divide, "3", "0.3333333"}, {"Ratio", "1", Divide, "3", "0.333333333333333"},
      {"Secured", "true", Negate, "", "False"}, {"Secured", "True", Add, "1", nullptr},
      {"Motto", "1", Negate, "", nullptr},      {"Shells", "5", SaveManager::VarOperations(-2), "1", nullptr},
      {"Shells", "5", Add, "many", nullptr},    {"Shells", "5", Divide, "0", nullptr},
      {"Shells", "5", Module, "0", nullptr},    {"Shells", "2147483647", Multiply, "2", nullptr},
  };
  for (const auto& [name, before, operation, operand, result] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", before, EnumName(operation), operand));
    Variable(name).SetValueText(before);
    EXPECT_EQ(SaveManager::ApplyOperation(Variable(name), {"", operand, operation}), result != nullptr);
    // A refusal must leave the text as it was before, not cleared or half converted.
    EXPECT_EQ(Variable(name).Value(), result ? result : before);
  }
}

TEST_F(SaveTest, AListOfOperationsGoesOnPastThoseThatFail) {
  std::vector<int> heard;
  kShells.Body()->ChangeVariableEvent.Add([&] { heard.push_back(kShells.Value()); });
  EXPECT_TRUE(SaveManager::JSONAssimilation(fmt::format(R"({{"Variables":[
      {{"idVariable":"{0}","value":"5","operation":2}}, {{"idVariable":"who","value":"1","operation":0}},
      {{"idVariable":"{0}","value":"0","operation":5}}, {{"idVariable":"{0}","value":"2","operation":4}}]}})",
                                                        TestId(1))));
  // Shells starts at 10: adding 5 gives 15, and operation 4 with 2 gives 30. The unknown GUID and
  // operation 5 with 0 raise no event, and the call still returns true.
  EXPECT_THAT(heard, ElementsAre(15, 30));
}

// A list that cannot be read is no success, even though it changes nothing.
TEST_F(SaveTest, AListOfOperationsThatCannotBeReadIsAFailure) {
  const std::string whole =
      fmt::format(R"({{"Variables":[{{"idVariable":"{}","value":"5","operation":2}}]}})", TestId(1));
  const std::string damaged[] = {"",
                                 "{",
                                 whole.substr(0, whole.size() / 2),
                                 R"({"Variables":7})",
                                 R"({"Variables":[{"idVariable":1,"value":[],"operation":"Add"}]})",
                                 "[]"};
  kShells.SetValue(10);
  // The half text and the wrongly typed element show that nothing is applied from a list that
  // fails.
  for (const std::string& text : damaged) EXPECT_FALSE(SaveManager::JSONAssimilation(text)) << text;
  EXPECT_EQ(kShells.Value(), 10);
  // The undamaged list succeeds, so the refusals above come from the damage and not from the
  // operation.
  EXPECT_TRUE(SaveManager::JSONAssimilation(whole));
  EXPECT_EQ(kShells.Value(), 15);
}

// These use the game's own definitions and layout.
using OldSaveTest = EngineTest;
const PersistentVariable<int> kRealShells("Currency", "Currency_0_Shells");

TEST_F(OldSaveTest, IsMigratedOnceAndCanBePutBack) {
  // The old layout pairs m_keys with m_values by position. Unpaired has no value at its place and
  // is passed over without a warning.
  const std::string old = R"({"DataBase":{"m_keys":["Pets","Currency","Unpaired"],"m_values":[
      {"Collection":{"m_keys":["Cat"],"m_values":[{"Type":0,"defaultData":"1","idData":null}]}},
      {"Collection":{"m_keys":["Pearls","Shells"],"m_values":[{"defaultData":"2"},{"defaultData":"350"}]}}]}})";
  Preferences::SetString("Collection", old);
  // This first read is what starts the migration; Shells of the old save arrives as
  // Currency_0_Shells.
  EXPECT_EQ(kRealShells.Value(), 350);
  // Also pins the derived GUID, on which every save depends.
  EXPECT_EQ(Preferences::GetString("CollectionN"),
            R"([{"value":"350","IdVariable":"5a4a0463-d0fd-3124-b1d8-11fa7ca6e9da"}])");
  // Nothing is left to migrate, and the old text has moved to OldCollection unchanged.
  EXPECT_FALSE(SaveManager::CheckCollection());
  EXPECT_EQ(Preferences::GetString("OldCollection"), old);
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("The Collection \"Pets:Cat\" don't exist"),
                                    HasSubstr("The Variable \"Currency:Pearls\" don't exist")));

  kRealShells.SetValue(1);
  Restart();
  // A second migration would have brought back 350 here.
  EXPECT_EQ(kRealShells.Value(), 1);
  SaveManager::RestoreOldSave();
  // Called twice on purpose: the second call must not overwrite or lose the old save that the
  // first put back.
  SaveManager::RestoreOldSave();
  Restart();
  EXPECT_EQ(kRealShells.Value(), 350);
}

TEST_F(OldSaveTest, ThatCannotBeReadIsKeptAndStopsNothing) {
  ExpectError("The old save cannot be read");
  Preferences::SetString("Collection", "{oops");
  EXPECT_EQ(kRealShells.Value(), 0);
  // Even an unreadable old save is moved aside unchanged, and the variable falls back to its
  // default of 0.
  EXPECT_EQ(Preferences::GetString("OldCollection"), "{oops");
}

}  // namespace
