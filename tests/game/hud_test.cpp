/*
 * Checks the interface of a running game, from swiped pages and shell counters to reward popups,
 * map places, badges and pins. Nodes are spawned from short text descriptions or taken from the
 * loaded Game scene, driven through their public calls and read again after a wait. The length of
 * a wait is part of the check, because a different one would look at another moment of an
 * animation. The shell variable, the save variables and the preferences are shared state, so a
 * test puts them at known values before it opens or triggers what depends on them.
 */
#include <limits>

#include "engine/core/node.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "flowchart/flowchart.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "game/hud/menu_controller.h"
#include "game/hud/shell_count_up.h"
#include "game/manager/zukis_game_manager.h"
#include "game/map/location.h"
#include "game/rewards/story_collectibles.h"
#include "game/shops/tiki_store.h"
#include "game/ui_helpers/ui_dragger.h"
#include "game/ui_helpers/ui_to_world_transformer.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/preferences.h"
#include "platform/standins/ad_stand_in.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"
#include "support/engine_test.h"
#include "support/real_input.h"

namespace {

using PagerTest = EngineTest;

TEST_F(PagerTest, SnapsToAWholePageWithinItsLimits) {
  struct Case {
    float dragged, rests;
  };
  // The limits are -2000 and 1000 and pages are 1000 apart. A drag of 90 falls back to 0 while 120
  // goes on to 1000, so the turning point lies between the two. The drags to -2900 and 1500 pass a
  // limit and must come to rest on it.
  for (const Case each :
       {Case{90, 0}, {120, 1000}, {-120, -1000}, {-2100, -2000}, {-2900, -2000}, {1500, 1000}}) {
    // A new pager for each case starts at 0, so no case depends on where the one before it came to
    // rest.
    auto& pager =
        *Spawn("UIDragger: {DragTarget: ., Looped: false, MinX: -2000, MaxX: 1000}").Get<UIDragger>();
    PointerEvent finger;
    pager.OnBeginDrag(finger);
    finger.position.x = each.dragged;
    pager.OnDrag(finger);
    pager.OnEndDrag(finger);
    // The snap runs over several frames after the drag ends; reading the position at once would
    // catch it on its way.
    Wait(0.3);
    EXPECT_EQ(pager.GetNode().LocalPosition().x, each.rests) << each.dragged;
  }
}

TEST_F(PagerTest, ArrowsTurnAPageAndAResetCancelsTheSnap) {
  auto& pager = *Spawn("UIDragger: {DragTarget: ., DeltaLimit: 850}").Get<UIDragger>();
  pager.FakeSwipeLeft();
  Wait(0.3);
  EXPECT_EQ(pager.GetNode().LocalPosition().x, -850);
  pager.FakeSwipeLeft();
  // The reset comes while the second page turn has only just begun. A snap that was still running
  // would carry the content away from 0 during the wait below.
  pager.ResetContent();
  Wait(0.3);
  EXPECT_EQ(pager.GetNode().LocalPosition().x, 0);
}

using CounterTest = EngineTest;

TEST_F(CounterTest, WaitsBeforeAGainButNotBeforeALoss) {
  // Set before the counter is spawned, so that it starts from 1,200 and the next change is a gain
  // of 100.
  ShellCountUp::Variable().SetValue(1200);
  const auto& text = *Spawn("{Label: {}, CurrencyCounter: {currencyText: .}}").Get<TextView>();
  Frames();
  ShellCountUp::Variable().SetValue(1300);
  // After 0.7 seconds the gain has not started to show; one second later it has been counted to
  // its end.
  Wait(0.7);
  EXPECT_EQ(text.Text(), "1,200");
  Wait(1);
  EXPECT_EQ(text.Text(), "1,300");
  ShellCountUp::Variable().SetValue(1000);
  Wait(0.375);
  // A loss starts at once: 0.375 seconds into the way from 1300 down to 1000 the counter is about
  // half way, 1300 - 150 = 1150. The margin of 15 allows for the length of a frame.
  EXPECT_NEAR(*ShellCountUp::Shown(text), 1150, 15);
}

using CollectibleTest = EngineTest;

// Item 7 keeps its ended arc through a second Unlock. Item 8 loses it, because Lock drops the
// entry and the later Unlock writes a new one with the flag off, even though the command itself
// carries storyArcEnded: true. Item 9 was never unlocked, so ending its arc adds no entry.
TEST_F(CollectibleTest, AnEndedArcSurvivesUnlockingButNotLocking) {
  Spawn(R"(
Flowchart:
  blocks:
    Init:
      - LockUnlockCollectibleCommand: {actionToDo: Unlock, collectible: 7}
      - LockUnlockCollectibleCommand: {actionToDo: Unlock, collectible: 8}
      - LockUnlockCollectibleCommand: {actionToDo: FinishArc, collectible: 7}
      - LockUnlockCollectibleCommand: {actionToDo: FinishArc, collectible: 8}
      - LockUnlockCollectibleCommand: {actionToDo: FinishArc, collectible: 9}
      - LockUnlockCollectibleCommand: {actionToDo: Lock, collectible: {id: 8, inventory: Diary}}
      - LockUnlockCollectibleCommand: {actionToDo: Unlock, collectible: 7}
      - LockUnlockCollectibleCommand: {actionToDo: Unlock, collectible: {id: 8, storyArcEnded: true}}
)")
      .Get<Flowchart>()
      ->ExecuteBlock("Init");
  Frames(2);
  EXPECT_EQ(Preferences::GetString(CollectiblesStoryItems::kPreference),
            R"({"storyCollectibleItems":[{"id":7,"inventory":1,"storyArcEnded":true},)"
            R"({"id":8,"inventory":1,"storyArcEnded":false}]})");
}

// Loads the whole Game scene with the tutorial finished and then enters scene 1. The tutorial
// state has to be set before the load, since an unfinished tutorial decides by itself which scene
// comes first.
class HudTest : public EngineTest {
 protected:
  HudTest() {
    TutorialManager::SetState(TutorialKeys::FinishTutorial, TutorialBlockStateType::Finished, true);
    Scenes::Load("Game");
    Wait(1);
    Enter(1);
  }

  // The wait lets the scene change finish before a test looks at the result. The cast names
  // activities that have to be present whatever their dates say; by default there are none.
  void Enter(int scene, ForcedActivities cast = {}) {
    NSceneManager::ChangeToScene(scene, std::move(cast));
    Wait(1.2);
  }

  // Starts from 0 shells and pays by adding, not by setting, so that a reward paid twice would
  // show as 20 instead of 10.
  void OfferTenShells() {
    ShellCountUp::Variable().SetValue(0);
    const auto pay = [](VariableBase& shells, int amount) {
      shells.SetValue(shells.GetValue<int>() + amount);
    };
    MenuController::instance()->OpenReward(pay, 10);
    Wait(0.5);
  }

  static void PressCollect() { World::FindByName("Collect")->Get<Button>()->Click(); }
};

TEST_F(HudTest, ARewardIsPaidOnceHoweverItsPopupGoes) {
  // Each way must leave no popup open, because the next round offers a new reward on the same
  // popup stack.
  const std::map<std::string, std::function<void()>> ways{
      {"two presses", [] { PressCollect(), PressCollect(); }},
      {"Back", [this] { RealInput(*this).Press(Key::Escape); }},
      {"closing all", [] { Vesk::PopUp()->CloseAll(); }},
      {"closing all while covered",
       [this] {
         // Another popup over the reward must not count as leaving it, hence the check for 0
         // shells before everything is closed.
         MenuController::instance()->OpenMenu();
         Wait(0.5);
         EXPECT_EQ(ShellCountUp::Shells(), 0);
         Vesk::PopUp()->CloseAll();
       }},
  };
  for (const auto& [name, leave] : ways) {
    OfferTenShells();
    leave();
    Wait(1);
    EXPECT_EQ(ShellCountUp::Shells(), 10) << name;
    EXPECT_FALSE(Vesk::PopUp()->IsAnyPopupOpen()) << name;
  }

  // Here the reward is still on screen when the game goes down, and it must be found paid after
  // the restart.
  OfferTenShells();
  Restart();
  EXPECT_EQ(ShellCountUp::Shells(), 10) << "quitting";
}

// Only this button writes these entries; damaged ones must neither take shells away nor overflow the count.
TEST_F(HudTest, DamagedFreeShellsEntriesAreReadWithinTheirRanges) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The stored count of videos is held within 0 to 5, so 99 reads as 5/5 and -3 as 0/5. The reward
  // is held within 40 to 80; 39 and 81 lie just outside each end, and the largest int would
  // overflow if it were added to the 100 shells as it stands.
  const struct {
    int reward, left;
    std::string shown;
  } cases[] = {{kMost, 99, "5/5"}, {-1000, -3, "0/5"}, {81, 5, "5/5"}, {39, 2, "2/5"}};
  for (const auto& [reward, left, shown] : cases) {
    SCOPED_TRACE(reward);
    Preferences::SetString("freeshells_reload_time", NTimeManager::CurrentTime().AddDays(1).ToString());
    Preferences::SetInt("next_iap_reward", reward);
    Preferences::SetInt("user_ads_remaining", left);
    ShellCountUp::Variable().SetValue(100);
    MenuController::instance()->OpenMenu();
    Wait(0.5);
    Node& button = *World::FindByName("FreeShells");
    EXPECT_EQ(button.FindChild("VideosLeft/Count")->Get<TextView>()->Text(), shown);

    button.Get<Button>()->Click();
    // The advert has to run its time before it is closed, so that closing it earns the reward.
    AdStandIn::Advance(60);
    AdStandIn::Close();
    Wait(0.5);
    const int paid = ShellCountUp::Variable().GetValue<int>() - 100;
    // With no videos left the press must pay nothing, not even the lowest reward.
    if (shown == "0/5") {
      EXPECT_EQ(paid, 0);
    } else {
      EXPECT_GE(paid, 40);
      EXPECT_LE(paid, 80);
    }
    // Closing the menu makes the next case open it anew, after that case has written its own
    // entries.
    Vesk::PopUp()->CloseAll();
    Wait(0.5);
  }
}

// A gain waits for the flying shells and a loss does not, so the older count ends last.
TEST_F(HudTest, EveryCounterEndsOnTheShellsOfNow) {
  const auto& other = *Spawn("{Label: {}, CurrencyCounter: {currencyText: .}}").Get<TextView>();
  MenuController::instance()->OpenInGameStore();
  Wait(0.5);
  // Three counters follow the same variable: the one of the HUD, a free-standing one and the one
  // in the open shop.
  const std::pair<std::string, const TextView*> counters[] = {
      {"HUD", MenuController::instance()->currencyText.Get()},
      {"other", &other},
      {"shop", World::Find<TikiStore>()->GetNode().FindChild("Window/Purse/Count")->Get<TextView>()}};
  ShellCountUp::Variable().SetValue(1000);
  Wait(1);
  ShellCountUp::Variable().SetValue(1500);
  Wait(0.3);
  // The loss to 500 arrives 0.3 seconds after the gain to 1500, while that gain is still waiting.
  // One second later the counters are above 1000 because of the older gain, and once it ends they
  // must settle on 500, not on 1,500.
  ShellCountUp::Variable().SetValue(500);
  Wait(1);
  for (const auto& [name, counter] : counters)
    EXPECT_GT(*ShellCountUp::Shown(*counter), 1000) << name << " still counts up";
  Wait(0.5);
  for (const auto& [name, counter] : counters) EXPECT_EQ(counter->Text(), "500") << name;
}

// Places are found by scene id: slot 2 of allLocations is Town, 3 is Beach and 7 is Green. The
// lists per scene are indexed by the current scene, so scene 1 offers 3 and 7, and scene 2 offers
// 2 and 7.
TEST_F(HudTest, TheOlderMapShowsWhatIsListedAndDiscovered) {
  Node& map = Spawn(R"(
MapLocations:
  notificationIcon: News
  allLocations: [~, ~, Town, Beach, ~, ~, ~, Green]
  locationsPerScene: [[], [3, 7], [2, 7]]
  datesToCheck: [[], [Unknown, DateToStartOttoTier2]]
children:
  News:
  Town: {Location: {sceneId: 2}}
  Beach: {Location: {sceneId: 3}}
  Green: {Location: {sceneId: 7}}
)");
  const auto shows = [&](std::string_view name) { return map.FindChild(name)->IsActive(); };
  // Green is listed for scene 1 too, but with 14 diaries it is not discovered yet. At 15 it shows.
  SaveManager::SetPersistentVariable("User", "TotalTownDiaries", 14);
  Enter(1);
  EXPECT_FALSE(shows("Town") || shows("Green") || shows("News"));
  EXPECT_TRUE(shows("Beach"));
  // The Beach is visible while its Location is disabled, so being shown and being enabled are
  // separate states.
  EXPECT_FALSE(map.FindChild("Beach")->Get<Location>()->IsEnabled());

  SaveManager::SetPersistentVariable("User", "TotalTownDiaries", 15);
  Enter(2);
  EXPECT_TRUE(shows("Town") && shows("Green") && shows("News"));
}

TEST_F(HudTest, ABadgeThatShowsOnceIsPutOutByATap) {
  Node& place = Spawn(R"(
Button: {}
Location: {sceneId: 2, notificationIcons: [{showOnlyOnce: true, dateToCheck: DateToStartOttoTier2, notificationIcon: Badge}]}
children: {Badge: {}}
)");
  const auto badgeShows = [&] {
    // The badge is brought up to date only by this call, so it has to come before the state is
    // read. After the tap it also proves that a new check does not light the badge again.
    place.Get<Location>()->CheckNotifications();
    return place.Child(0).IsActive();
  };
  // The date lies 0.9 seconds ahead: not reached at the first check, passed after the wait of one
  // second.
  SaveManager::SetPersistentVariable("Dates", "DateToStartOttoTier2",
                                     NTimeManager::CurrentTime().AddSeconds(0.9));
  EXPECT_FALSE(badgeShows());
  Wait(1);
  EXPECT_TRUE(badgeShows());
  place.Get<Button>()->Click();
  EXPECT_FALSE(badgeShows());
}

TEST_F(HudTest, APinPointsToAnActivityThatIsOutOfSight) {
  Node& pin =
      Spawn("{position: [-400, 0], CanvasGroup: {}, FollowObjectPin: {pinGroup: ., activityID: 8900}}");
  const auto& group = *pin.Get<CanvasGroup>();
  // Zuki has other things to do at the hotel in some hours.
  Enter(8, std::vector{8900});
  Wait(3);
  EXPECT_EQ(group.alpha, 0);

  // Without this the bounds of the scene could hold the camera back and keep the activity in view.
  Vesk::CameraDrag()->SetRestrictPositionInsideBounds(false);
  Vesk::CameraDrag()->SetPosition({-20, -3, -27});
  Wait(1);
  EXPECT_EQ(group.alpha, 1);
  // The pin was spawned at -400 and now stands at 400: the same distance from the middle, on the
  // other side.
  EXPECT_EQ(pin.LocalPosition().x, 400);

  // The activity is still out of sight here, so it is the raised event alone that hides the pin.
  ZukisGameManager::OnMomentShows().Raise(true);
  Wait(1);
  EXPECT_EQ(group.alpha, 0);
}

TEST_F(HudTest, APieceOfInterfaceStaysOverItsPlaceInTheWorld) {
  Node& place = Spawn("{position: [2, -5], UIToWorldTransformer: {}}");
  const Node& counter = *MenuController::instance()->currency;
  place.Get<UIToWorldTransformer>()->uiObject = counter.Get<UiRect>();
  // The camera moves after the two are tied together, so the interface object has to follow; a
  // position taken only once would be left behind.
  Vesk::CameraDrag()->SetPosition({-1, -3, -27});
  Frames(3);
  const Camera& camera = *Camera::Main();
  // Both points are compared on the screen, since the counter and the place lie at different
  // positions in the world.
  const Vec2 apart = camera.WorldToScreen(counter.Position()) - camera.WorldToScreen(place.Position());
  EXPECT_LT(glm::length(apart), 1);
}

}  // namespace
