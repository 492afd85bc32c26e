/*
 * Plays lines through the dialogue window, with a stage under the main camera where actors are
 * needed, and checks what a player would see or hear: the text, the opening and closing, the
 * typing volume and each actor's place, pose and size. Run starts a block without waiting for it,
 * so the tests move time on themselves and use ReadLine to get past a line. The default window is
 * looked up by name and shared by the runs within a test, which therefore meet it as the run
 * before left it.
 */
#include <set>

#include "dialogue/say/dialog_pacing_configurator.h"
#include "dialogue/say/vesk_say.h"
#include "dialogue/say/vesk_say_dialog.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/text/text_view.h"
#include "engine/ui/canvas_group.h"
#include "flowchart/dialogs/custom_tag.h"
#include "flowchart/flowchart.h"
#include "framework/save/save_manager.h"
#include "narrative/registry/narrative_assets.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

// Keeps what it is asked to pace.
class NotedPacing : public DialogPacingConfigurator {
 public:
  // Each call is kept, so a test can tell that a line was paced once as well as with which text.
  void ConfigurePacing(const std::string& finalText) override { seen.push_back(finalText); }
  std::vector<std::string> seen;
};
REGISTER_TYPE(NotedPacing);

namespace {

using testing::ElementsAre;

class SayTest : public EngineTest {
 public:
  Flowchart& Run(const std::string& commands) {
    Flowchart& script = *Spawn("VeskFlowchart: {blocks: {Init: " + commands + "}}").Get<Flowchart>();
    script.ExecuteBlock("Init");
    return script;
  }

  SayDialog& Window() { return *NarrativeAssets::GetSayDialogue("_DefaultSay_"); }
  bool WindowShows() { return Window().GetNode().IsActive(); }

  // The second lets the line be typed out, the tap moves on, and the four frames let the flowchart
  // take its next step.
  void ReadLine() {
    Wait(1);
    Window().GetWriter().Tap();
    Frames(4);
  }

  // The changes are pasted right behind the prefab's name, so they have to begin with a comma. The
  // node returned is the stage, not the camera above it.
  Node& SpawnStage(const std::string& changes = "") {
    return Spawn(
               "{tag: MainCamera, position: [3, 0, -27], Camera: {}, children: {Stage: {extends: "
               "Game/_Stage" +
               changes + "}}}")
        .Child(0);
  }
};

TEST_F(SayTest, VariantsAreTheLinesThatStartWithTheMarker) {
  const auto drawn = [](const std::string& text) {
    std::set<std::string> seen;
    // Forty draws make a missed variant very unlikely: with equal chances for three of them it is
    // about 3 * (2/3)^40, less than one in a million.
    for (int i = 0; i < 40; ++i) seen.insert(VeskSay().StoryTextMatch(text));
    return seen;
  };
  // A marker counts at the start of a line only, so c stays with b, and the second marker of the
  // last line stays in the text.
  EXPECT_THAT(drawn("{-}a\n{-}b\nc\n{-}d{-}e"), ElementsAre("a\n", "b\nc\n", "d{-}e\n"));
  // This text does not open with the marker, so it is not split and comes back whole.
  EXPECT_THAT(drawn("x\n{-}a\n{-}b"), ElementsAre("x\n{-}a\n{-}b"));
}

TEST_F(SayTest, TagsAreReplacedUnlessTheirEndHasNoReplacement) {
  const std::pair<std::string, std::string> cases[] = {
      {"tagEndSymbol: </q>, replaceTagEndWith: '»'", "«a» and «b»"},
      {"tagEndSymbol: </q>, replaceTagEndWith: ''", "«a</q> and «b</q>"},
      {"tagEndSymbol: '', replaceTagEndWith: '»'", "«a</q> and «b</q>"}};
  for (const auto& [end, shown] : cases) {
    Node& tag = Spawn("CustomTag: {tagStartSymbol: <q>, replaceTagStartWith: '«', " + end + "}");
    EXPECT_EQ(CustomTag::ReplaceAll("<q>a</q> and <q>b</q>"), shown) << end;
    // ReplaceAll is given no tag and works with those that exist, so this one has to go before the
    // next case brings another with the same start symbol.
    tag.Destroy();
  }
}

TEST_F(SayTest, ThePacingIsGivenTheFinishedLine) {
  SaveManager::SetPersistentVariable("Currency", "Currency_0_Shells", 7);
  NotedPacing& pacing = Window().GetNode().Add<NotedPacing>();
  Run("[{VeskSay: \"{-}{$Currency/Currency_0_Shells} <em>{%LANGUAGE_CODE}</em>\"}]");
  // By the time the pacing sees the line, the variant marker is gone, the variable is 7, and the
  // emphasis and the language key are filled in.
  EXPECT_THAT(pacing.seen, ElementsAre("7 <color=#d9544b>en</color>\n"));
}

TEST_F(SayTest, AConversationSaysTheVariablesAsTheyAreNow) {
  Flowchart& script = Run("[{VeskConversation: 'Zuki: {$Currency/Currency_0_Shells}'}]");
  // The script is spawned once and its block run again for 4 and for 9, so the amount has to be
  // looked up when the line is said.
  for (const int shells : {4, 9}) {
    SaveManager::SetPersistentVariable("Currency", "Currency_0_Shells", shells);
    script.ExecuteBlock("Init");
    Frames(2);
    EXPECT_EQ(Window().GetNode().FindChild("Window/Story")->Get<TextView>()->PlainText(),
              std::to_string(shells));
    ReadLine();
    Wait(1);
  }
}

TEST_F(SayTest, TheWindowStaysOpaqueAndClosesWithOrWithoutAnimatorAndFade) {
  for (const char* changes : {"active: false", "Animator: ~remove", "VeskSayDialog: {fadeDuration: 0}"}) {
    SCOPED_TRACE(changes);
    Node& node = Spawn(std::string("{extends: SayDialogs/DefaultSay, ") + changes + "}");
    node.Get<SayDialog>()->Say("Hi", {.waitForInput = false}, [] {});
    int frames = 0;
    // The line waits for no input, so the window has to close by itself within 60 frames. More
    // than 6 frames show that the line was on view for a while and not dropped.
    for (; frames < 60 && node.IsActive(); ++frames) {
      Frames();
      // Opacity is asked for only while the node is active, since the frame just run may be the
      // one that closed it.
      EXPECT_TRUE(!node.IsActive() || node.Get<CanvasGroup>()->alpha == 1);
    }
    EXPECT_GT(frames, 6);
    EXPECT_FALSE(node.IsActive());
  }
}

TEST_F(SayTest, ALineThatBeginsAtAnyMomentOfTheClosingIsNotLost) {
  // Each pass lets B begin one frame later, from the very frame of A up to 34 frames after it, so
  // that it meets the closing at its different stages.
  for (int gap = 0; gap < 35; ++gap) {
    Window().Say("A", {.waitForInput = false}, [] {});
    Frames(gap);
    bool said = false;
    Window().Say("B", {}, [&] { said = true; });
    Wait(0.5);
    // Wherever B caught the window, it has to be open again half a second later, and B's callback
    // must still come after the tap.
    EXPECT_TRUE(Window().GetNode().Get<Animator>()->IsPlaying("open")) << gap;
    ReadLine();
    EXPECT_TRUE(said) << gap;
  }
}

TEST_F(SayTest, ALineIsShownOnlyAsOftenAsItsCountAllows) {
  Flowchart& script = Run("[{VeskSay: '{%Language_Title}', showAlways: false, showCount: 2}]");
  // Run has already started the first showing, and each pass starts the next one at its end. With
  // a count of 2 the third pass therefore finds the window hidden.
  for (const bool shown : {true, true, false}) {
    Frames(2);
    EXPECT_EQ(WindowShows(), shown);
    ReadLine();
    Wait(1);
    script.ExecuteBlock("Init");
  }
}

TEST_F(SayTest, TypingFollowsTheSoundEffectsVolume) {
  for (const float volume : {0.0f, 0.4f}) {
    // Nothing is written for 0, so the first pass covers an SFX preference that was never set. The
    // 0.4 must then reach a window that has typed before.
    if (volume > 0) Preferences::SetFloat("SFX", volume);
    Run("[{VeskSay: '{%Language_Prompt}'}]");
    Wait(0.3);
    EXPECT_FLOAT_EQ(Window().GetNode().Get<SoundSource>()->Volume(), volume);
  }
}

TEST_F(SayTest, ActorsTakeSidesPoseMakeRoomAndLeaveWithTheWindow) {
  Node& stage = SpawnStage();
  Run(R"yaml([{"Zuki (sad, sit)": '{%LANGUAGE_CODE}'}, {Crab (think): '{%LANGUAGE_CODE}'},
          {Otto: '{%LANGUAGE_CODE}'}, {Tiki (happy): '{%LANGUAGE_CODE}'}])yaml");
  // Looked up anew at each call, because actors come in as their lines begin. It gives null for an
  // actor who has no rig on the stage.
  const auto rig = [&](const std::string& name) { return stage.FindChild(name + "/Rig"); };
  const auto percent = [&](const std::string& name) {
    return 100 * Camera::Main()->WorldToScreen(rig(name)->Position()).x / Camera::Main()->ScreenSize().x;
  };
  ReadLine();
  // Zuki's line is over and Crab's is on, so both are in view, at mirrored places: 26 percent from
  // one edge and 100 - 74 = 26 from the other.
  EXPECT_NEAR(percent("Zuki"), 26, 0.1);
  EXPECT_NEAR(percent("Crab"), 74, 0.1);
  EXPECT_LT(rig("Zuki")->Scale().x, 0);
  EXPECT_GT(rig("Crab")->Scale().x, 0);
  const Animator& zuki = *rig("Zuki")->Get<Animator>();
  EXPECT_TRUE(zuki.IsPlaying("sit") && zuki.IsPlaying("sad"));
  EXPECT_EQ(zuki.Weight(1), 1);

  ReadLine();
  EXPECT_FALSE(rig("Otto"));
  ReadLine();
  Wait(0.5);
  // Otto has no rig, yet his line took a tap like the others. Tiki then gets the place at 26
  // percent, so Zuki makes room, while Crab, who spoke later than Zuki, stays.
  EXPECT_NEAR(percent("Tiki"), 26, 0.1);
  EXPECT_FALSE(rig("Zuki")->IsActive());
  EXPECT_TRUE(rig("Crab")->IsActive());

  ReadLine();
  Wait(1);
  EXPECT_FALSE(WindowShows() || rig("Crab")->IsActive() || rig("Tiki")->IsActive());
}

TEST_F(SayTest, AnActorAfterTheNarratorWaitsWhileTheWorldStaysCovered) {
  SpawnStage();
  Run("[{Narrator: '{%LANGUAGE_CODE}'}, {Zuki (idle): '{%LANGUAGE_CODE}'}]");
  Wait(1);
  NarrativeAssets::GetSayDialogue("NarratorSay")->GetWriter().Tap();
  // Counts the frames from the tap on the narrator's window until the actor's window shows. In
  // each of them the world must still hold a say dialog, and the change has to take from 30 to 39
  // frames.
  int frames = 0;
  for (; frames < 60 && !WindowShows(); ++frames) {
    EXPECT_TRUE(World::Find<SayDialog>()) << frames;
    Frames();
  }
  EXPECT_GE(frames, 30);
  EXPECT_LT(frames, 40);
}

TEST_F(SayTest, AnActorWhoSpeaksAloneSendsTheOthersOff) {
  Node& stage = SpawnStage();
  // The word alone is what sends Zuki off; with another pose, as in the test of the sides, the
  // second actor leaves the first one standing.
  Run("[{Zuki (idle): '{%LANGUAGE_CODE}'}, {Crab (alone): '{%LANGUAGE_CODE}'}]");
  ReadLine();
  Wait(1);
  EXPECT_FALSE(stage.FindChild("Zuki/Rig")->IsActive());
  EXPECT_TRUE(stage.FindChild("Crab/Rig")->IsActive());
}

TEST_F(SayTest, TheAnchorScalesAnActorUnlessSomethingOverridesIt) {
  Provide("Actors/Zuki", "{extends: Actors/Crab, scale: 1.6}");
  Node& stage = SpawnStage(R"(, children: {StageLeft: {scale: [0.5, 0.5, 1]},
      StageRight: {scale: 3, SetXPositionAspectRatioDependant: {useAbsoluteScale: true}}})");
  // Zuki's own 1.6 times the left anchor's 0.5 gives 0.8, with x negative unless an orientation is
  // named. The right anchor asks for its absolute scale, so its 3 stands alone instead of becoming
  // 4.8, and a scaleOverride of 2 takes the place of both.
  const std::pair<std::string, Vec3> cases[] = {
      {"positionAlign: Left", {-0.8f, 0.8f, 1}},
      {"positionAlign: Left, turnOrientation: Left", {0.8f, 0.8f, 1}},
      {"positionAlign: Left, turnOrientation: Center", {0.4f, 0.4f, 1}},
      {"positionAlign: Right", {3, 3, 3}},
      {"positionAlign: Right, useScaleOverride: true, scaleOverride: 2", {2, 2, 2}}};
  for (const auto& [fields, scale] : cases) {
    // Stopped at once, which must not leave the run's first entrance out of view.
    Run("[{Zuki (idle): '{%LANGUAGE_CODE}', " + fields + "}]").StopAllBlocks();
    EXPECT_EQ(stage.FindChild("Zuki")->LocalScale(), scale) << fields;
    EXPECT_LT(stage.FindChild("Zuki")->Position().y, 0) << fields;
  }
}

TEST_F(SayTest, ThePlateShowsThePlayersNameOrElseTheDefault) {
  Flowchart& script = *Spawn(R"(
VeskFlowchart:
  variables: {own: "", fallback: Friend}
  blocks: {Init: [{Zuki: '{%LANGUAGE_CODE}', userNameVariable: $own, defaultNameVariable: $fallback}]})")
                           .Get<Flowchart>();
  for (const std::string own : {"", "Ana"}) {
    // The name changes on the same flowchart between the runs, so the plate has to look it up each
    // time the line is said.
    script.SetStringVariable("own", own);
    script.ExecuteBlock("Init");
    Frames(5);
    EXPECT_EQ(Window().GetNode().FindChild("Window/NamePlate/Name")->Get<TextView>()->Text(),
              own.empty() ? "Friend" : own);
  }
}

}  // namespace
