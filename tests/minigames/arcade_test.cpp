/*
 * Plays the arcade games inside the whole game scene and checks their limits, panels, cooldowns,
 * pauses and rewards. The fixture spawns the game, and Play opens one minigame through the
 * MinigameManager and hands it back for a test to drive with direct calls or pushed input. Results
 * are read from the minigame, from the host's UI and timers, or from the tickets and the inventory
 * that outlive a single run. Waits stand between a cause and its check because much of the effect
 * comes in later frames.
 */
#include <map>
#include "engine/core/frame_time.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_view.h"
#include "engine/text/text_view.h"
#include "engine/text/world_text.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "game/manager/zukis_game_manager.h"
#include "minigames/arcade/butterfly_eater.h"
#include "minigames/arcade/catcher.h"
#include "minigames/arcade/elements.h"
#include "minigames/arcade/minigame_manager.h"
#include "minigames/arcade/minigame_ui.h"
#include "minigames/arcade/spinning_wheel.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/inventory/inventory_item_base.h"
#include "services/localisation/localisation.h"
#include "support/engine_test.h"

namespace {

// The values are used as indices into the host's minigameTemplates and minigameTimers and as the
// argument of ShowMinigame, so their order has to match the host's.
enum Game { kRunner, kCatcher, kButterfly };

class ArcadeTest : public EngineTest {
 public:
  ArcadeTest() {
    Spawn("extends: Scenes/Game");
    Wait(2);
  }

  static MinigameManager& Host() { return *MinigameManager::Instance(); }

  // The second of waiting lets the minigame open before its reset button is pressed; the reference
  // is fetched last, from what is then open.
  BaseMinigame& Play(Game index) {
    Host().ShowMinigame(index);
    Wait(1);
    Host().UI().ResetButton();
    return OpenGame();
  }

  static void Point(InputEvent::Kind kind) { InputQueue::Push({.kind = kind, .x = 200, .y = 200}); }
};

TEST_F(ArcadeTest, WinsAndFailsStopAtTheirLimitsAndTheTicketCoolsDown) {
  BaseMinigame& game = Play(kCatcher);
  game.AddWin(4);
  game.AddWin(2);
  EXPECT_EQ(ZukisGameManager::TicketsCount(), 0);
  game.AddWin(1);
  EXPECT_EQ(ZukisGameManager::TicketsCount(), 1);
  EXPECT_TRUE(game.IsRunning());
  Wait(0.55);
  // The cooldown starts at 15 minutes. After 0.55 seconds the shown second may or may not have
  // turned, so both texts pass.
  EXPECT_THAT(Host().CurrentTimer(), testing::MatchesRegex("15.00|14.59"));

  game.AddFail(4);
  game.AddFail(2);
  EXPECT_TRUE(game.IsRunning());
  game.AddFail(1);
  EXPECT_FALSE(game.IsRunning());

  game.Restart();
  game.AddWin(5);
  EXPECT_EQ(ZukisGameManager::TicketsCount(), 1);
}

TEST_F(ArcadeTest, AReviveEasesTheRunAndStartsWithAPointAndAShell) {
  BaseMinigame& game = Play(kRunner);
  Wait(6);
  game.AddWin(2);
  game.GameOver(true);
  // Difficulty and score are taken between the end and the revival, since Revive changes both: the
  // first falls to 0.8 of its value, the second grows by one.
  const float difficulty = game.Difficulty();
  const int score = game.Score();
  EXPECT_EQ(game.HighScore(), score);

  game.Revive();
  EXPECT_FLOAT_EQ(game.Difficulty(), difficulty * 0.8f);
  EXPECT_EQ(game.Score(), score + 1);
  EXPECT_TRUE(World::FindByTag("RunnerCollectable"));
}

TEST_F(ArcadeTest, ClosingInMidRunLeavesNothingBehindAndRecordsNothing) {
  for (const Game index : {kRunner, kCatcher, kButterfly}) {
    // The ten points give the run something that could be recorded, so the zeros below mean that
    // closing kept it out.
    Play(index).AddScore(Host().Center(), 10);
    Wait(2);
    Host().UI().TogglePause();
    Host().UI().CloseMinigame();
    Wait(1.5);
    // The search starts at the root of the world, so it also finds pooled objects that hang
    // outside the minigame's own node.
    EXPECT_THAT(World::Root().GetAllInChildren<PooledObject>(Search::All), testing::IsEmpty());
    EXPECT_EQ(Host().minigameTemplates[index]->Progress(), 0);
    EXPECT_EQ(Host().minigameTemplates[index]->HighScore(), 0);
  }
}

TEST_F(ArcadeTest, TheGameOverPanelNamesTheOutcome) {
  // The titles below are compared as English text.
  Localisation::Select("en");
  BaseMinigame& game = Play(kCatcher);
  const Node& panel = *Host().UI().GetNode().FindChild("GameOver");
  // A new best outranks a win: with a best of 0 the ten points give NEW HIGHSCORE even when won.
  // YOU WIN! appears only in the case where 500 stays unbeaten. The best is padded to five digits.
  struct Case {
    int best;
    bool won;
    const char* title;
    const char* bestText;
  };
  // The run scores 10 points; equalling the best is not beating it.
  for (const auto& [best, won, title, bestText] :
       {Case{0, false, "NEW HIGHSCORE", "Best: 00010"}, Case{0, true, "NEW HIGHSCORE", "Best: 00010"},
        Case{10, false, "GAMEOVER", "Best: 00010"}, Case{500, true, "YOU WIN!", "Best: 00500"}}) {
    game.Restart();
    game.SetHighScore(best);
    game.AddScore(Host().Center(), 10);
    if (won) game.AddWin(game.maxWins);
    game.GameOver(true);
    EXPECT_EQ(panel.FindChild("Window/Title/Caption")->Get<TextView>()->Text(), title) << best << won;
    EXPECT_EQ(panel.FindChild("Window/Best")->Get<TextView>()->Text(), bestText) << best << won;
  }
}

TEST_F(ArcadeTest, PerryIsMirroredOnlyWhileHeGoesRight) {
  Play(kCatcher);
  const Node& perry = *World::Find<CatcherController>()->GetNode().FindChild("Perry");
  // The steps build on each other. The release at 500 ends the mirroring though x is unchanged,
  // and a new press at the same x brings it back, since he has not arrived there yet.
  struct Step {
    InputEvent::Kind kind;
    float x;
    bool mirrored;
  };
  using enum InputEvent::Kind;
  for (const auto& [kind, x, mirrored] :
       {Step{PointerDown, 270, false}, Step{PointerMove, 500, true}, Step{PointerUp, 500, false},
        Step{PointerDown, 500, true}, Step{PointerMove, 40, false}}) {
    InputQueue::Push({.kind = kind, .x = x, .y = 200});
    Wait(0.1);
    EXPECT_EQ(perry.LocalScale().x < 0, mirrored) << static_cast<int>(kind) << " at " << x;
  }
}

TEST_F(ArcadeTest, ACooldownShowsItsMinutesAndSecondsButNotItsDays) {
  struct Case {
    double minutesLeft;
    const char* shown;
  };
  // Hours are folded into the minutes, so 75 minutes read 75.00, while a whole day is dropped:
  // 1442 minutes read 2.00. The second text of each pair allows for the time that passes during
  // the wait.
  for (const auto& [minutesLeft, shown] :
       {Case{75, "75.00|74.59"}, Case{24 * 60 + 2, "2.00|1.59"}, Case{0.5, "0.30|0.29"}}) {
    SaveManager::SetPersistentVariable("Dates", "Arcade_Runner_NextReward",
                                       NTimeManager::CurrentTime().AddMinutes(minutesLeft));
    Wait(0.6);
    EXPECT_THAT(Host().minigameTimers[kRunner], testing::MatchesRegex(shown)) << minutesLeft;
  }
}

TEST_F(ArcadeTest, AFreezeFrameThatEndsUnderThePauseScreenLeavesTimeStopped) {
  Play(kButterfly);
  // The freeze ends after 0.15 seconds, within the wait of 0.3. If its end simply put the old time
  // scale back, the game would run on under the pause screen.
  Host().FreezeFrame(0.15f);
  Host().UI().TogglePause();
  Wait(0.3);
  EXPECT_EQ(FrameTime::Scale(), 0);
}

TEST_F(ArcadeTest, TheHumStopsEvenIfNoStepSawTheRelease) {
  Play(kRunner);
  RunnerController& flier = *World::Find<RunnerController>();
  Point(InputEvent::Kind::PointerDown);
  Wait(0.2);
  ASSERT_TRUE(flier.IsHumming());
  // While disabled the controller takes no steps, so the release passes unseen. Once enabled again
  // it must notice that the pointer is up instead of waiting for an event.
  flier.SetEnabled(false);
  Point(InputEvent::Kind::PointerUp);
  Wait(0.1);
  flier.SetEnabled(true);
  Wait(0.1);
  EXPECT_FALSE(flier.IsHumming());
}

TEST_F(ArcadeTest, ALickedBeetlePaysOnceAndComesBackMovingIfPutAwayFrozen) {
  BaseMinigame& game = Play(kButterfly);
  Wait(2);
  BeetleController* beetle = World::Find<BeetleController>();
  ASSERT_TRUE(beetle);
  Collider& tip = *World::FindByName("TongueTip")->Get<Collider>();
  beetle->OnOverlapBegin(tip);
  // The second touch repeats the first on purpose: the score must stay at the 10 points of one
  // beetle.
  beetle->OnOverlapBegin(tip);
  EXPECT_EQ(game.Score(), 10);

  game.Restart();
  Wait(2);
  // The same object is checked after the restart: it was put away while frozen by the lick and has
  // to be running when it is used again.
  ASSERT_TRUE(beetle->IsRunning());
  const float before = beetle->GetNode().Position().x;
  Frames(5);
  EXPECT_LT(beetle->GetNode().Position().x, before);
}

// Sorted by share, with ties in their written order, the amounts stand as 1, 4, 2, 3 and the
// running sums are 0.1, 0.2, 0.5 and 0.8. A draw takes the first slice whose sum is not below it:
// 0.1 still gives 1, 0.15 gives 4 and 0.45 gives 2.
TEST_F(ArcadeTest, TheWheelsDrawWalksFromTheRarestSliceAndKeepsTiesInOrder) {
  const SpinningWheel& wheel = *Spawn(R"(
SpinningWheel:
  wheelPivot: Disc
  ticketDisplay: Tickets
  amountRewarded: Amount
  slices:
    - {probability: 0.3, amount: 2}
    - {probability: 0.1, amount: 1}
    - {probability: 0.3, amount: 3}
    - {probability: 0.1, amount: 4}
children: {Disc: {}, Tickets: {WorldText: "0"}, Amount: {WorldText: "0"}}
)")
                                    .Get<SpinningWheel>();
  Frames(2);
  const auto amountAt = [&](float draw) { return wheel.Slices().at(wheel.SliceIndexAt(draw)).amount; };
  // The shares add up to 0.8: a draw above that goes to the rarest slice.
  for (const auto& [draw, amount] : std::vector<std::pair<float, int>>{
           {0, 1}, {0.1f, 1}, {0.15f, 4}, {0.2f, 4}, {0.45f, 2}, {0.79f, 3}, {0.81f, 1}, {1, 1}})
    EXPECT_EQ(amountAt(draw), amount) << draw;
}

TEST_F(ArcadeTest, TheWheelStopsOnThePaintedSliceThatItPaidAtTheStart) {
  ZukisGameManager::SetTicketsCount(40);
  Host().ShowSpinningWheel();
  Wait(1);
  SpinningWheel& wheel = *Host().SpinningWheel();
  const auto owned = [](int itemId) {
    const auto type = itemId == 0 ? eInventoryType::Currency : eInventoryType::Items;
    return InventoriesRecord::GetItemFromInventoryTypeAndId(type, itemId)->GetUnitsFromSaveManager();
  };
  // Holds the units owned of each item the wheel may pay. The lookup with at() below throws for an
  // item that is not listed here, so an unexpected reward fails the test.
  std::map<int, int> expected;
  for (const int itemId : {0, 39, 40, 46}) expected[itemId] = owned(itemId);

  for (int ticketsLeft = 39; ticketsLeft >= 0; --ticketsLeft) {
    wheel.PayForSpin();
    // A second payment during a spin must take no further ticket and draw no other slice.
    wheel.PayForSpin();
    ASSERT_EQ(ZukisGameManager::TicketsCount(), ticketsLeft);
    const WheelSlice& slice = wheel.SelectedSlice();
    expected.at(slice.itemId) += slice.amount;
    // Checked before the wheel has had time to turn: the reward is paid when the spin starts, and
    // the animation only shows it.
    for (const auto& [itemId, count] : expected) ASSERT_EQ(owned(itemId), count);

    FrameTime::SetScale(20);
    Wait(0.3);
    // Finds the slice at the top by the highest first child, as the painted slices turn with the
    // disc. Its text and icon must be those of the slice already paid.
    const Node* top = std::ranges::max(World::FindByName("Disc")->Children(), {},
                                       [](const Node* painted) { return painted->Child(0).Position().y; });
    EXPECT_EQ(top->GetInChildren<WorldText>()->Text(), std::to_string(slice.amount));
    EXPECT_TRUE(top->GetInChildren<SpriteView>()->sprite == slice.rewardIcon);
  }
}

}  // namespace
