/*
 * Runs flowchart scripts written as text records and reads what happened from a string of notes.
 * Small commands registered here write to that string, hand out their continuation or refuse a
 * condition; Script builds a flowchart around the given blocks, a block is executed, frames are
 * stepped and TakeNotes reads and empties the string. Later cases follow lines and menus through
 * their dialogs. The notes live in RunState, where commands and tests reach the same object.
 */
#include <fmt/format.h>
#include "engine/audio/sound_source.h"

#include <map>

#include "engine/core/work_notes.h"
#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "engine/data/record_json.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flowchart/commands/condition.h"
#include "flowchart/commands/say.h"
#include "flowchart/dialogs/custom_tag.h"
#include "flowchart/dialogs/menu_dialog.h"
#include "flowchart/dialogs/say_dialog.h"
#include "flowchart/flowchart_data.h"
#include "flowchart/variables/variable_data.h"
#include "platform/run_state.h"
#include "support/real_input.h"

namespace {

struct Trace {
  std::string notes;
  // Continuations that AskLater handed out, in the order in which it was entered.
  std::vector<Action> answers;
};

// Continues first and acts after.
struct Note : Command {
  static void Describe(Type<Note>& type) { type.Field("text", &Note::text).Shorthand("text"); }
  void OnEnter() override {
    // The next command must not run inside this call, or its note would land in front of this one.
    Continue();
    RunState<Trace>().notes += text.Value();
  }
  StringData text;
};
REGISTER_TYPE(Note);

struct AskLater : Command {
  // The command stays unfinished until a test calls the stored answer.
  void OnEnter() override { RunState<Trace>().answers.push_back(Continuation()); }
};
REGISTER_TYPE(AskLater);

// Notes as it is foreseen, entered, and what it readied is let go.
struct Foreseeing : Command {
  std::shared_ptr<void> Foresee() override {
    RunState<Trace>().notes += "+";
    // The deleter writes the minus, so the notes show the very moment at which the last owner lets
    // go. With a deleter of its own, the pointer also has to free the int itself.
    return {new int, [](int* readied) {
              RunState<Trace>().notes += "-";
              delete readied;
            }};
  }
  void OnEnter() override {
    RunState<Trace>().notes += "!";
    Continue();
  }
};
REGISTER_TYPE(Foreseeing);

struct Refuse : Condition {
  static void Describe(Type<Refuse>& type) { type.Field("set", &Refuse::set); }
  // Lets a test tell a condition that is false from one that is not filled in.
  bool HasNeededProperties() const override { return set; }
  bool EvaluateCondition() override {
    RunState<Trace>().notes += "?";
    return false;
  }
  bool set = true;
};
REGISTER_TYPE(Refuse);

// Starts blocks of its own template's flowchart while that is still being made.
struct StartsOnWake : Component {
  static void Describe(Type<StartsOnWake>& type) { type.Field("script", &StartsOnWake::script); }
  void OnWake() override {
    // Missing names no block; the loop has to get past it and still start Other.
    for (const char* name : {"Init", "Missing", "Other"}) script->ExecuteBlock(name);
  }
  Handle<Flowchart> script;
};
REGISTER_TYPE(StartsOnWake);

struct PosedSay : Say {
  // Base takes over the fields of Say, so a line can be read into this type as into its parent.
  static void Describe(Type<PosedSay>& type) { type.Base<Say>().Field("poses", &PosedSay::poses); }
  bool ReadDirection(const std::string& direction) override {
    // Accepts whatever is written in the brackets and keeps it in order, where Say would look for
    // a known direction.
    poses += direction + ";";
    return true;
  }
  // Never continues, so the block stays at this line.
  void OnEnter() override { RunState<Trace>().notes += character->NameText() + ";" + poses + storyText; }
  std::string poses;
};
REGISTER_TYPE(PosedSay);

struct PosedFlowchart : Flowchart {
  // Returns the name under which the type is registered above; lines of this flowchart are then
  // made as that type.
  std::string_view SayClassFor(std::string_view) const override { return "PosedSay"; }
};
REGISTER_TYPE(PosedFlowchart);

class ScriptTest : public EngineTest {
 protected:
  // The game's own menu dialog belongs to a higher layer.
  ScriptTest() { Provide("SkeinMenuDialog/VeskMenuDialog", "extends: Prefabs/SkeinMenuDialog"); }

  Flowchart& Script(const std::string& blocks, const std::string& variables = "{n: 0}") {
    // Each script gets a child Zuki with one portrait, so lines can be written under that name.
    const std::string cast = "{Zuki: {Character: {portraits: {glad: ui/icons/star}}}}";
    return *Spawn("{children: " + cast + ", Flowchart: {blocks: {" + blocks + "}, variables: " + variables +
                  "}}")
                .Get<Flowchart>();
  }
  // Empties the notes as it reads them, so the next check sees just what came after.
  static std::string TakeNotes() { return std::exchange(RunState<Trace>().notes, ""); }
  // Needs a line on screen: without an open say dialog there is nothing to take the writer from.
  static Writer& OpenWriter() { return World::Root().GetInChildren<SayDialog>()->GetWriter(); }
  static TextView& Story() { return *World::FindByName("Story")->Get<TextView>(); }
  void Tap() {
    OpenWriter().Tap();
    // Gives the tap a few frames to take effect before the test looks.
    Frames(3);
  }
};

TEST_F(ScriptTest, TakesExactlyOneBranch) {
  Flowchart& script = Script(R"(Init: [
      {If: $n == 0, then: [{Note: a}]},
      {ElseIf: $n < 3, then: [{If: $n == 1, then: [{Note: b}], else: [{Note: c}]}]},
      {ElseIf: $n <= 3, then: [{Note: d}]},
      {Else: [{Refuse: {}, then: [{Note: x}]}, {Refuse: {set: false}, then: [{Note: e}]}]},
      {Note: .}, {Set: $n += 1}])");
  // n goes from 0 to 4 over the five runs. At 4 Refuse is evaluated, writes its question mark and
  // skips x; the one that is not filled in is not evaluated, and its commands run, giving e.
  for (int i = 0; i < 5; ++i) script.ExecuteBlock("Init");
  EXPECT_EQ(TakeNotes(), "a.b.c.d.?e.");
}

// What a benchmark reads to say what a slow frame was doing.
TEST_F(ScriptTest, EachCommandIsNotedAsItsBlockEntersItWhileSomeoneListens) {
  using Heard = std::vector<std::string>;
  Flowchart& script = Script("Init: [{Note: a}, {Wait: 1}, {Note: b}], Other: [{Note: c}]");
  WorkNotes::Listen([](std::string_view kind, std::string_view name, const Object* subject) {
    // The name given is that of the block, and the subject is the command itself.
    if (kind == "command") RunState<Heard>().push_back(fmt::format("{} {}", name, subject->TypeName()));
  });
  script.ExecuteBlock("Init");
  Wait(2);
  // The wait is listed once, as it is entered, and not again for the frames it lasts.
  EXPECT_THAT(RunState<Heard>(), testing::ElementsAre("Init Note", "Init Wait", "Init Note"));
  WorkNotes::Listen(nullptr);
  script.ExecuteBlock("Other");
  EXPECT_EQ(RunState<Heard>().size(), 3);
  EXPECT_EQ(TakeNotes(), "abc");
}

TEST_F(ScriptTest, ACommandIsForeseenAFewAheadUntilItIsEnteredOrPassedBy) {
  Flowchart& script = Script(R"(Init: [AskLater, {Note: x}, Foreseeing, {Note: a}],
      Far: [AskLater, {Note: 1}, {Note: 2}, {Note: 3}, {Note: 4}, Foreseeing],
      Skip: [AskLater, {If: $n == 1, then: [Foreseeing]}, {Note: b}])");
  const auto answer = [&] {
    // Answers the latest AskLater; earlier ones belong to runs that are over.
    RunState<Trace>().answers.back()();
    Frames(2);
  };
  script.ExecuteBlock("Init");
  // The command is readied while the block still stands at AskLater, two places before it.
  EXPECT_EQ(TakeNotes(), "+");
  answer();
  // What was readied is kept while the command is entered and let go before the next one runs.
  EXPECT_EQ(TakeNotes(), "x!-a");

  script.ExecuteBlock("Far");
  // Five places ahead is too far. Once the block has moved on to the first note, the distance is
  // four and the plus appears, in front of that note's own 1.
  EXPECT_EQ(TakeNotes(), "");
  answer();
  EXPECT_EQ(TakeNotes(), "+1234!-");

  // Restarted, stopped, or going another way, the block lets go of what was readied.
  script.ExecuteBlock("Init");
  script.ExecuteBlock("Init");
  script.StopAllBlocks();
  // Restarting lets go of the first before it readies a second; stopping lets go of that one.
  EXPECT_EQ(TakeNotes(), "+-+-");
  script.ExecuteBlock("Skip");
  EXPECT_EQ(TakeNotes(), "+");
  answer();
  // The command was foreseen inside the branch, but n is 0, so the block passes the branch by and
  // lets go.
  EXPECT_EQ(TakeNotes(), "-b");
}

TEST_F(ScriptTest, LongLoopsDoNotGrowTheStack) {
  Flowchart& script = Script(R"(Init: [{Call: A}, {Note: done}],
      A: [{Set: $n += 1}, {If: $n < 50000, then: [{Goto: B}]}], B: [{Goto: A}])");
  // The 50000 rounds take place within this one call, as nothing in them waits. Jumps or calls
  // that nested on the stack would overflow it.
  script.ExecuteBlock("Init");
  EXPECT_EQ(script.GetIntegerVariable("n"), 50000);
  // The caller goes on only when the chain of jumps has ended, not at the first Goto out of the
  // block it called.
  EXPECT_EQ(TakeNotes(), "done");
  EXPECT_FALSE(script.HasExecutingBlocks());
}

TEST_F(ScriptTest, IgnoresAnswersToAnEarlierRun) {
  Flowchart& script = Script("Init: [AskLater, {Note: a}, {Wait: 1}, {Note: b}]");
  script.ExecuteBlock("Init");
  script.ExecuteBlock("Init");
  // This answer belongs to the run that the second start replaced, so it must not move the new
  // one.
  RunState<Trace>().answers[0]();
  Frames(2);
  EXPECT_EQ(TakeNotes(), "");
  RunState<Trace>().answers[1]();
  Frames(2);
  // The block is inside its one-second wait here, so b must not come even after two more seconds.
  script.StopAllBlocks();
  Wait(2);
  EXPECT_EQ(TakeNotes(), "a");
  EXPECT_FALSE(script.ExecuteBlock("Missing"));
}

TEST_F(ScriptTest, ACallerGoesOnWhenOnlyTheCalledBlockIsStopped) {
  Flowchart& script = Script("Init: [{Call: A}, {Note: a}], A: [{Wait: 0.1}, {Goto: B}], B: [AskLater]");
  script.ExecuteBlock("Init");
  Wait(0.5);
  EXPECT_EQ(TakeNotes(), "");
  // By now A has handed over to B, so the call is waiting for B. Ending B alone releases the
  // caller.
  script.StopBlock("B");
  Frames(3);
  EXPECT_EQ(TakeNotes(), "a");

  script.ExecuteBlock("Init");
  // Stopping everything ends the caller too, so nobody is left to write the a.
  script.StopAllBlocks();
  Wait(0.5);
  EXPECT_EQ(TakeNotes(), "");
}

TEST_F(ScriptTest, AStopEndsItsBlockAsReachingTheEndWould) {
  Script("Init: [{Call: A}, {Note: a}], A: [{If: $n == 0, then: [{Note: s}, Stop, {Note: x}]}, {Note: y}]")
      .ExecuteBlock("Init");
  // Stop leaves the whole block from inside the branch, skipping x and y, but the block that
  // called it goes on.
  EXPECT_EQ(TakeNotes(), "sa");
}

TEST_F(ScriptTest, BlocksStartedInMidLoadRunAndResetToWhatCameBefore) {
  Flowchart& script = *Spawn(R"(
StartsOnWake: {script: .}
Flowchart:
  variables: {n: 0, m: 0}
  blocks: {Init: [{Set: $n += 1}, {Wait: 0.1}, {Set: $n += 1}], Other: [{Set: $m += 1}]})")
                           .Get<Flowchart>();
  Wait(0.5);
  // n was raised before and after the wait, so a block begun during loading also lives through the
  // frames that follow.
  EXPECT_EQ(script.SubstituteVariables("{$n} {$m}"), "2 1");
  script.Reset(false, true);
  // The starting values have to be those from before the early blocks ran: had they been stored
  // after loading, n would go back to 1.
  EXPECT_EQ(script.SubstituteVariables("{$n} {$m}"), "0 0");
}

TEST_F(ScriptTest, AGlobalVariableIsSharedAndAPrivateOneIsNot) {
  const std::string variables = "{n: 0, all: {value: 5, scope: Global}}";
  Flowchart& writer = Script("Init: [{Set: $n += 1}, {Set: $all += 1}]", variables);
  const Flowchart& other = Script("Init: []", variables);
  writer.ExecuteBlock("Init");
  // The private n of the other flowchart stays 0, while the global one went from 5 to 6 for both.
  EXPECT_EQ(other.SubstituteVariables("{$n} {$all}"), "0 6");
}

TEST_F(ScriptTest, VectorsAndNodesCanBeSetAndCompared) {
  Script(R"(Init: [{Set: "$v += [1, 2]"}, {If: "$v == [2, 3]", then: [{Note: v}]},
      {If: $held != $none, then: [{Note: early}]},
      {Set: {variable: $held, setOperator: Assign, value: Zuki}}, {If: $held != $none, then: [{Note: n}]}])",
         "{v: {type: Vector2, value: [1, 1]}, held: {type: Node}, none: {type: Node}}")
      .ExecuteBlock("Init");
  // [1, 1] + [1, 2] is [2, 3], giving v. Two unset node variables count as equal, so early is
  // skipped; once one holds Zuki they differ.
  EXPECT_EQ(TakeNotes(), "vn");
}

TEST_F(ScriptTest, RunsAndStopsChildFlowcharts) {
  Flowchart& script = *Spawn(R"(
Flowchart: {childFlowcharts: [Flowchart_3], blocks: {Init: [{Invoke: {ExecuteFlowchartById: 3}}]}}
children: {Flowchart_3: {Flowchart: {blocks: {Init: [AskLater]}}}})")
                           .Get<Flowchart>();
  script.ExecuteBlock("Init");
  Flowchart& child = *script.ChildFlowcharts()[0];
  EXPECT_TRUE(child.HasExecutingBlocks());
  // The child was listed by its parent only; the way back is filled in for it.
  EXPECT_EQ(child.parentFlowchart.Get(), &script);
  // Stopping the parent reaches its children as well.
  script.StopAllBlocks();
  EXPECT_FALSE(child.HasExecutingBlocks());
}

TEST_F(ScriptTest, SetsEachTypeAndRestoresItsState) {
  Flowchart& script = Script(R"(Init: [{Set: $n *= $n}, {Set: $n /= 2}, {Set: $f -= 1}, {Set: $b =! $b},
      {Set: "$s = {$n} shells"}, {Set: $d = 2030-01-31 10:00:00}, {Set: $d += $n Days}, {Note: $s}])",
                             "{n: 3, f: 0.5, b: false, s: '', d: {type: DateTime}}");
  const auto values = [&] { return script.SubstituteVariables("{$f} {$b} {$d} {$other}"); };
  script.ExecuteBlock("Init");
  // 3 * 3 is 9, and half of that in whole numbers is 4.
  EXPECT_EQ(TakeNotes(), "4 shells");
  // Saved before the reset, so that decoding has to bring back values that are really gone.
  const std::string saved = ToJson(FlowchartData::Encode(script));
  script.Reset(false, true);
  EXPECT_EQ(values(), "0.5 False 0001-01-01 00:00:00.0000000 {$other}");
  FromJson<FlowchartData>(saved)->Decode(script);
  // Four days after 31 January is 4 February. An unknown name is left in the text as it stands.
  EXPECT_EQ(values(), "-0.5 True 2030-02-04 10:00:00.0000000 {$other}");

  ExpectError("The Equals comparison operator is not valid.");
  EXPECT_FALSE(
      script.GetVariable<DateTimeVariable>("d")->Evaluate(CompareOperator::Equals, "2030-02-04 10:00:00"));
}

TEST_F(ScriptTest, ReportsSlips) {
  const std::pair<const char*, const char*> slips[] = {
      {"{Zuky: Hello}", "unknown command or character \"Zuky\"; did you mean \"Zuki\""},
      {"{Zuki (sad): Hello}", "unknown direction \"sad\""},
      {"{Goto: Innit}", "unknown block \"Innit\""},
      {"{Set: $m = 1}", "unknown variable \"m\""},
      {"{Set: $n = soon}", "\"soon\" does not suit"},
      {"{Note: $n}", "n is no StringVariable"},
      {"{If: $n > 1}", "needs its commands"},
      {"{Else: []}", "must follow a condition"},
      {"{Wait: 1, then: []}", "unknown Wait field \"then\""}};
  for (const auto& [command, error] : slips) {
    ExpectError(error);
    // The slips are reported as the script is built; no block is executed. The expected error
    // therefore has to be announced first.
    Script(std::string("Init: [") + command + "]");
  }
}

TEST_F(ScriptTest, OneTapCompletesALineAndTheNextMovesOn) {
  Script("Init: [{Zuki: 'A <em>long</em> line,{tap} and its end.'}, {Note: a}]").ExecuteBlock("Init");
  Frames(4);
  EXPECT_EQ(Story().PlainText(), "A long line, and its end.");
  // The text is laid out in full from the start, and writing only raises the number of characters
  // shown.
  EXPECT_LT(Story().VisibleCount(), 6);
  EXPECT_TRUE(World::Find<SoundSource>()->IsPlaying());
  EXPECT_GT(World::Find<SoundSource>()->Volume(), 0);
  Tap();
  // The first tap completes the text up to the tap tag, 12 characters with the comma, and not
  // beyond it.
  EXPECT_EQ(Story().VisibleCount(), 12);
  Tap();
  Wait(2);
  // The second tap lets the other 13 be written. The line then waits, and it takes a third tap to
  // reach the note.
  EXPECT_EQ(Story().VisibleCount(), 25);
  EXPECT_EQ(TakeNotes(), "");
  Tap();
  EXPECT_EQ(TakeNotes(), "a");
  Wait(0.5);
  EXPECT_FALSE(World::Find<SayDialog>());
}

TEST_F(ScriptTest, ResettingTheWriterClosesTheWindowWithoutContinuing) {
  Script("Init: [{Zuki: Hello there, fadeWhenDone: false}, {Note: a}]").ExecuteBlock("Init");
  Frames(3);
  OpenWriter().Reset();
  Wait(0.5);
  EXPECT_FALSE(World::Find<SayDialog>());
  EXPECT_EQ(TakeNotes(), "");
}

TEST_F(ScriptTest, ATimedMenuChoosesForThePlayer) {
  Script(
      "Init: [{Menu: [{Yes: [{Note: y}]}]}, {MenuTimer: {seconds: 1, targetBlock: Late}}], Late: [{Note: z}]")
      .ExecuteBlock("Init");
  // The menu must still be open just before its second is up. Afterwards the block named by the
  // timer runs, not the one behind the option.
  Wait(0.9);
  EXPECT_TRUE(World::Find<MenuDialog>());
  Wait(0.2);
  EXPECT_FALSE(World::Find<MenuDialog>());
  EXPECT_EQ(TakeNotes(), "z");
}

TEST_F(ScriptTest, ASubclassDecidesWhatALineBecomes) {
  // The character is not in the scene, so the script has to find it by name among the provided
  // records.
  Provide("SkeinCharacters/Stranger", "Character: {}");
  Node& node = Spawn(R"(
PosedFlowchart:
  blocks:
    Init:
      - Stranger (wave, happy): [Hello, Hi])");
  node.Get<Flowchart>()->ExecuteBlock("Init");
  // The directions arrive one at a time and in order, and the two texts become one story with a
  // line break between them.
  EXPECT_EQ(TakeNotes(), "Stranger;wave;happy;{-}Hello\n{-}Hi");
}

TEST_F(ScriptTest, OnlyAMenuWithNothingToChooseClosesAtATapBesideIt) {
  Spawn("EventSystem: {}");
  // The hidden case goes first because it leaves no menu open to disturb the second.
  for (const bool hidden : {true, false}) {
    Script(fmt::format("Init: [{{Menu: [{{Yes: [], hideThisOption: {}}}]}}]", hidden)).ExecuteBlock("Init");
    Wait(0.5);
    RealInput(*this).Tap(Vec2(5, 5));
    EXPECT_EQ(World::Find<MenuDialog>() == nullptr, hidden);
  }
}

TEST_F(ScriptTest, AChoiceEndsTheMenuAndRunsItsBlockAfterTheTap) {
  int starts = 0, ends = 0;
  MenuDialog::OnMenuStart().Add([&] { ++starts; });
  MenuDialog::OnMenuEnd().Add([&] { ++ends; });
  Flowchart& script = Script(R"(Init: [{Zuki: "Well?"},
      {Menu: [{Go: [{Note: g}]}, {Again: Other, hideIfVisited: true}, {Not now: []}], menuTitle: Choose},
      MenuShuffle], Other: [{Note: o}])");
  // Collects the visible buttons by label, as MenuShuffle makes their order unknown. A menu has to
  // be open.
  const auto options = [] {
    std::map<std::string, Button*> shown;
    for (const Handle<Button>& button : World::Root().GetInChildren<MenuDialog>()->CachedButtons())
      if (button->GetNode().IsActive())
        shown[button->GetNode().GetInChildren<TextView>()->Text()] = button.Get();
    return shown;
  };

  script.ExecuteBlock("Init");
  Wait(1);
  EXPECT_EQ(World::FindByName("Title")->Get<TextView>()->Text(), "Choose");
  EXPECT_EQ(options().size(), 3);
  EXPECT_EQ(starts, 1);
  // Showing the menu does not hold the block: it has run to its end while the player chooses.
  EXPECT_FALSE(script.HasExecutingBlocks());
  options().at("Go")->Click();
  // The chosen block does not start inside the click but in the next frame, when the menu is
  // already closed.
  EXPECT_EQ(TakeNotes(), "");
  Frames(1);
  EXPECT_EQ(TakeNotes(), "g");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(World::Find<MenuDialog>());
  Wait(0.5);
  EXPECT_FALSE(World::Find<SayDialog>());

  // Running Other marks it as visited, so the option that leads there is left out the next time.
  script.ExecuteBlock("Other");
  script.ExecuteBlock("Init");
  Wait(1);
  EXPECT_EQ(options().count("Again"), 0);
  EXPECT_EQ(starts, 2);
}

TEST_F(ScriptTest, TagsAreReplacedInTheOrderInWhichTheyCameOn) {
  Spawn(R"(
children:
  Bold: {CustomTag: {tagStartSymbol: "[b]", tagEndSymbol: "[/b]", replaceTagStartWith: <em>, replaceTagEndWith: </em>}}
  Star: {CustomTag: {tagStartSymbol: <em>, tagEndSymbol: </em>, replaceTagStartWith: "*"}})");
  // Bold turns [b] into the em tag, which Star then turns into an asterisk. The other way round,
  // the first word would keep its em tag. Star names no replacement for its end tag, so that one
  // stays.
  EXPECT_EQ(CustomTag::ReplaceAll("[b]one[/b] <em>two</em>"), "*one</em> *two</em>");
}

TEST_F(ScriptTest, TheWritersTagsPauseAndPace) {
  Script("Init: [{Zuki: 'Hi,{pause 1} you.{speed 4} Slow.{speed} Done'}]").ExecuteBlock("Init");
  // A pause after the comma, a glyph each quarter of a second from the full stop on, and then full speed.
  const std::pair<double, int> shownBy[] = {{0.7, 3}, {1.5, 8}, {1.95, 10}, {2.7, 13}, {3.6, 19}};
  double waited = 0;
  for (const auto& [seconds, shown] : shownBy) {
    // The times count from the start of the line, so each step waits just for the difference: 0.7
    // first, then 0.8.
    Wait(seconds - std::exchange(waited, seconds));
    EXPECT_EQ(Story().VisibleCount(), shown) << seconds;
  }
}

TEST_F(ScriptTest, APriceGoesToTheBadge) {
  MenuDialog& menu = *MenuDialog::GetMenuDialog();
  bool chosen = false;
  menu.AddOption(
      "[[Hat/Hat]]<price>12</price>", true, [&] { chosen = true; }, 1);
  EXPECT_EQ(World::FindByName("Caption")->Get<TextView>()->Text(), "Hat");
  EXPECT_EQ(World::FindByName("price")->Get<TextView>()->Text(), "12");
  // The callback runs within the click and the options are gone right after it, with no frame in
  // between.
  menu.CachedButtons()[0]->Click();
  EXPECT_TRUE(chosen);
  EXPECT_TRUE(menu.CachedButtons().empty());
}

TEST_F(ScriptTest, AConversationDirectsTheStage) {
  using Heard = std::vector<std::string>;
  WorkNotes::Listen([](std::string_view kind, std::string_view name, const Object*) {
    if (kind == "line") RunState<Heard>().emplace_back(name);
  });
  Node& right =
      Spawn("{Stage: {}, children: {left: {Image: {}}, right: {active: false, Image: {}}}}").Child(1);
  // In a raw string \n stays two characters; the double-quoted value turns them into line breaks,
  // which part the three lines of the conversation.
  Script(R"(Init: [{Conversation: "Zuki glad right <<< nowait: One.\nnoclear: Two.\nhide"}, {Note: a}])")
      .ExecuteBlock("Init");
  Wait(1);
  // The first line does not wait for a tap, and the second is added to it instead of replacing it.
  EXPECT_EQ(Story().PlainText(), "One.Two.");
  EXPECT_THAT(RunState<Heard>(), testing::ElementsAre("Zuki glad right <<< nowait: One.", "noclear: Two."))
      << "each line said is noted, for a benchmark to name";
  WorkNotes::Listen(nullptr);
  EXPECT_TRUE(right.IsActive());
  // The portrait on the right is shown mirrored, through a negative scale.
  EXPECT_EQ(right.LocalScale().x, -1);
  Tap();
  // After the tap the last line hides the portrait again, and only then does the block go on to
  // its note.
  EXPECT_FALSE(right.IsActive());
  EXPECT_EQ(TakeNotes(), "a");
}

}  // namespace
