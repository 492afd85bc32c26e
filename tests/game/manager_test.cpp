/*
 * Checks the game manager and what hangs on it: the tutorial, the dates of activities, taps,
 * badges, reminders and script commands. Saved state is written first, then the Game scene is
 * spawned, because the start reads that state, repairs it and chooses the first scene from it.
 * Tests then visit an activity through a scene change, or run commands in a small flowchart and
 * read its variables. Time is moved through the clock, so a stretch of hours or days passes at
 * once. Starting the game is left to each test, as some need a controller or handler without it.
 */
#include <SDL.h>

#include "engine/core/world.h"
#include "engine/input/pointer_event.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/screen.h"
#include "game/manager/zukis_game_manager.h"
#include "game/taps/narrative_interaction_controller.h"
#include "game/taps/picture_camera_status.h"
#include "game/taps/tap_effects.h"
#include "game/taps/world_minigame_events.h"
#include "game/tutorial/zuki_tutorial_controller.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/calendar/n_activities_appear_dates.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/inventory/inventory_record_base.h"
#include "narrative/registry/vesk_flowchart.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/clock.h"
#include "platform/input_translator.h"
#include "platform/local_notifications.h"
#include "platform/preferences.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"
#include "support/engine_test.h"

namespace {

using enum TutorialKeys;

// Puts the steps straight into their finished state, without the Trigger and Finish pair that a
// played step goes through.
void MarkFinished(std::initializer_list<TutorialKeys> keys) {
  for (const TutorialKeys key : keys)
    TutorialManager::SetState(key, Quenlow::TutorialBlockStateType::Finished, true);
}

class GameManagerTest : public EngineTest {
 public:
  // Not part of a constructor, so that a test can write saves and tutorial states before the start
  // reads them. The wait gives the first scene time to load.
  void StartGame() {
    Spawn("extends: Scenes/Game");
    Wait(1);
  }

  // The steps have to be marked before the start; otherwise the tutorial would choose the scene
  // and hold the back key.
  void StartAfterTutorial() {
    MarkFinished({IntroVideo, CabinIntro, ShellFarm, SceneChange, TownIntro, Pelican, FinishTutorial,
                  TownFirstTime, CabinFirstTime});
    StartGame();
  }

  // The thousands of an activity id give its scene: 1106 / 1000 is scene 1. The activity is forced
  // into the scene, so its dates do not matter, and the result is used unchecked, so the id has to
  // exist there. Calling it again loads the scene again, which some tests rely on.
  NarrativeInteractionController& Visit(int activityId) {
    NSceneManager::ChangeToScene(activityId / 1000, std::vector{activityId});
    Wait(2);
    const auto* activity = NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(activityId);
    return *activity->GetNode().Get<NarrativeInteractionController>();
  }

  // Pastes the commands into a block and runs it on a new node, so the variables start at id 0,
  // cost 7 and flag true in each run. Tests choose their expectations to differ from these values
  // where a command has to write them.
  Flowchart& Run(const std::string& commands) {
    Node& node =
        Spawn("Flowchart:\n  variables: {id: 0, cost: 7, flag: true}\n  blocks: {Init: [" + commands + "]}");
    Flowchart& script = *node.Get<Flowchart>();
    script.ExecuteBlock("Init");
    // The commands must be done when ExecuteBlock returns; one that went on over later frames
    // would leave its results unread.
    EXPECT_FALSE(script.HasExecutingBlocks()) << commands;
    return script;
  }
};

TEST_F(GameManagerTest, TheTutorialChoosesTheFirstSceneAndHoldsTheBackKey) {
  MarkFinished({IntroVideo});
  // Scene 2 is saved as the last one, yet the unfinished cabin part of the tutorial sends the
  // player to scene 1.
  NSceneManager::SetLastLoadedSceneId(2);
  StartGame();
  EXPECT_EQ(NSceneManager::CurrentSceneId(), 1);
  EXPECT_FALSE(PopupNavigationController::AllowBackButton());

  // A town intro without its pelican is played again.
  MarkFinished({CabinIntro, ShellFarm, SceneChange, TownIntro});
  Restart();
  StartGame();
  EXPECT_EQ(NSceneManager::CurrentSceneId(), 2);
  EXPECT_FALSE(TutorialManager::Finished(TownIntro));
  // Only the town part is taken back; the step before it stays finished, so the player is not sent
  // to the cabin again.
  EXPECT_TRUE(TutorialManager::Finished(SceneChange));
}

TEST_F(GameManagerTest, AHalfDoneCabinTutorialIsRewoundOncePerRun) {
  MarkFinished({IntroVideo, CabinIntro, ShellFarm});
  // The question itself does the rewinding: with the cabin steps finished but no SceneChange, both
  // are set back during this call.
  EXPECT_FALSE(ZukiTutorialController::Finished());
  EXPECT_FALSE(TutorialManager::Finished(CabinIntro));
  EXPECT_FALSE(TutorialManager::Finished(ShellFarm));

  MarkFinished({CabinIntro});
  // Called for its effect, not its answer. A second rewind in the same run would undo steps the
  // player has just finished.
  ZukiTutorialController::Finished();
  EXPECT_TRUE(TutorialManager::Finished(CabinIntro));
}

TEST_F(GameManagerTest, StartingRepairsTheLevelAndAnUnknownLastScene) {
  // The saved level does not survive the start: with these diary counts, 9 is replaced by 1.
  SaveManager::SetPersistentVariable("System", "Level", 9);
  const auto& diary = InventoriesRecord::GetInventoryDictionary(eInventoryType::Diary)->InventoryObjects();
  diary.at(0).AddPersistent(1);
  diary.at(1).AddPersistent(2);
  // Scene 77 is not among the unlocked scenes. The start has to fall back on one that is, and save
  // that one as the last scene, so the unknown id is gone afterwards.
  NSceneManager::SetLastLoadedSceneId(77);
  StartAfterTutorial();
  EXPECT_EQ(SaveManager::GetPersistentVariable<int>("System", "Level"), 1);
  EXPECT_TRUE(NSceneManager::GetUnlockedScenes().contains(NSceneManager::CurrentSceneId()));
  EXPECT_EQ(NSceneManager::LastLoadedSceneId(), NSceneManager::CurrentSceneId());
}

TEST_F(GameManagerTest, TheBeachOpensAtTheFirstLoadAfterItsCleaningEnds) {
  StartAfterTutorial();
  ZukisGameManager& manager = *ZukisGameManager::Instance();
  manager.SetBeachCleaning(1);
  // The first visit comes an hour too early and must leave the beach closed. The second comes
  // after the date, and that scene load opens it.
  manager.beachEnabledDate.SetValue(Clock::Now().AddHours(1));
  Visit(1106);
  EXPECT_EQ(manager.beachUnlocked(), 0);
  Clock::Skip(TimeSpan::FromHours(1));
  Visit(1106);
  EXPECT_EQ(manager.beachUnlocked(), 1);
}

TEST_F(GameManagerTest, AHarvestWithinHalfAMinuteCountsAsForgotten) {
  StartAfterTutorial();
  // The time left is cut to whole seconds before it is compared: 30.9 becomes 30 and counts as
  // forgotten, which gives a reminder in 15 seconds, while 31.5 becomes 31 and keeps its own time.
  // A harvest already 5 seconds past is treated as forgotten too.
  for (const auto& [ahead, delay] : {std::pair{30.9, 15}, {31.5, 31}, {-5, 15}}) {
    ZukisGameManager::Instance()->harvestDate.SetValue(Clock::Now().AddSeconds(ahead));
    ZukisGameManager::Instance()->SetNotifications();
    EXPECT_EQ(LocalNotifications::Scheduled().front().fireDate, Clock::Now().AddSeconds(delay)) << ahead;
  }
}

TEST_F(GameManagerTest, TheRadioAndTheHidingGameAreDatedOnce) {
  // Taken before the start, since the dates are counted from there; the margin of one minute below
  // covers the time the start takes.
  const DateTime start = Clock::Now();
  StartAfterTutorial();
  Clock::Skip(TimeSpan::FromDays(1));
  // A day later the dates exist already, so this call must change nothing. Dates set anew would
  // lie 1440 minutes further on.
  ZukisGameManager::TrySetRadioNoiseAndAxoHideAppearDates();

  const auto minutesUntil = [&](DateTime date) { return (date - start).TotalSeconds() / 60; };
  // Activity 1044 ends at 120 minutes, just when 1045 and 1055 begin, while 2145 begins at once.
  EXPECT_NEAR(minutesUntil(NActivitiesAppearDates::GetDate(1044).EndDate()), 120, 1);
  for (const auto& [id, minutes] : {std::pair{1045, 120}, {1055, 120}, {2145, 0}})
    EXPECT_NEAR(minutesUntil(NActivitiesAppearDates::GetDate(id).StartDate()), minutes, 1) << id;
}

TEST_F(GameManagerTest, StoriesAfterTheTutorialGetTheirDatesOnce) {
  MarkFinished({FinishTutorial});
  SaveManager::SetPersistentVariable("User", "TotalDiaries", 5);
  Clock::Set(DateTime(2030, 3, 12, 9, 5, 30));
  const DateTime start = Clock::Now();
  const std::string controller = R"(
ZukiTutorialController:
  activitiesToSet:
    - {id: 1302, monthsFromNow: 1, daysFromNow: 2, showAlertInFirstAppear: true}
    - {id: 2400, hoursFromNow: 3, SaveManangerVariableToSafeAppearDate: BeachCleanEnd,
       showAlertInFirstAppear: true, checkIfOldUserToSkipWait: true})";
  Spawn(controller);
  // Months are added before days: 12 March becomes 12 April and then 14 April, still at 9:05:30.
  EXPECT_EQ(NActivitiesAppearDates::GetDate(1302).StartDate(), start.AddMonths(1).AddDays(2));
  EXPECT_EQ(NActivitiesAppearDates::GetDate(2400).StartDate(), start.AddHours(3));
  // The variable named by the entry does not get the activity's date. With five diaries saved and
  // the check for old users on, it lies an hour back, at 8:05:30, so whatever waits for it need
  // not wait.
  EXPECT_EQ(SaveManager::GetPersistentVariable<DateTime>("Dates", "BeachCleanEnd"), start.AddHours(-1));
  EXPECT_FALSE(DialogAlerts::IsAskedFor("1302"));
  EXPECT_TRUE(DialogAlerts::IsAskedFor("2400"));
  // This entry records that the dates have been set, with the number of activities and the time in
  // a long and a short form.
  EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>("System", "AfterTutorialActivitiesSet"),
            "List Cound: 2 -Date: 2030-03-12 09:05:30.0000000 [ 2030-03-12 09:05 ]");

  // One date is removed to tell two things apart: a new controller must not set the list again,
  // but finishing the first cabin visit fills in the date that is absent. The date of 2400 still
  // counts from the first start, not from a day later.
  NActivitiesAppearDates::RemoveSetDate(1302, true);
  Clock::Skip(TimeSpan::FromDays(1));
  auto& again = *Spawn(controller).Get<ZukiTutorialController>();
  EXPECT_FALSE(NActivitiesAppearDates::IsDateSet(1302));
  again.OnFinishCabinFirstTime();
  EXPECT_TRUE(NActivitiesAppearDates::IsDateSet(1302));
  EXPECT_EQ(NActivitiesAppearDates::GetDate(2400).StartDate(), start.AddHours(3));
}

TEST_F(GameManagerTest, ABasicStepShowsItsThingsUntilItIsFinished) {
  Node& step = Spawn(R"(
BasicTutorialBlock: {key: IntroVideo, objectsToShow: [Hint]}
children: {Hint: {active: false}})");
  // Asserted, because the checks below mean nothing if the step did not begin.
  ASSERT_TRUE(TutorialManager::Trigger(IntroVideo));
  EXPECT_TRUE(step.Child(0).IsActive());
  TutorialManager::Finish(IntroVideo);
  EXPECT_FALSE(step.Child(0).IsActive());
}

TEST_F(GameManagerTest, EachTestOfTheGateStopsATap) {
  StartAfterTutorial();
  NarrativeInteractionController& handler = Visit(1106);
  const Block& init = *handler.Flowchart()->FindBlock("Init");
  // A tap that passes runs the Init block, so its execution count tells whether the tap got
  // through.
  const auto tapPasses = [&](Node& pressed) {
    const int before = init.GetExecutionCount();
    PointerEvent event;
    event.pressedNode = &pressed;
    handler.OnPointerClick(event);
    return init.GetExecutionCount() > before;
  };
  Node& self = handler.GetNode();

  // The press has to be on the activity's own node; one on a child is refused. Each obstacle below
  // is removed before the next is set up, so that a refusal has a single cause.
  EXPECT_FALSE(tapPasses(self.Child(0)));
  PictureCameraStatus::SetCameraStatus(true);
  EXPECT_FALSE(tapPasses(self));
  PictureCameraStatus::SetCameraStatus(false);
  Vesk::CameraDrag()->Focus(*handler.ActivityController(), true);
  EXPECT_FALSE(tapPasses(self));
  Vesk::CameraDrag()->ResetToStateBeforeFocus();
  // A block that ran 0.4 seconds ago is too recent for a new tap.
  Block::lastBlockExcecution() = Clock::Now().AddSeconds(-0.4);
  EXPECT_FALSE(tapPasses(self));
  // The refused taps must not have touched the badge of the activity either.
  EXPECT_FALSE(Preferences::HasKey("DialogAlertDate-1106"));

  // A last run that lies in the future, as after the device clock was set back, must not lock out
  // taps for an hour.
  Block::lastBlockExcecution() = Clock::Now().AddHours(1);
  EXPECT_TRUE(tapPasses(self));
  Wait(1);
  EXPECT_FALSE(tapPasses(self)) << "his line is still on screen";
}

TEST_F(GameManagerTest, OnlyTheInterfaceKeepsATouchFromSparkling) {
  StartAfterTutorial();
  // Both points are turned into screen positions in the same way, so the answers differ only by
  // what lies under them. An activity can be tapped as well, but must not be taken for interface.
  const auto overInterface = [](Vec3 worldPoint) {
    return TapFXController::IsPointerOverUIObject(Vec2(Camera::Main()->WorldToScreen(worldPoint)));
  };
  EXPECT_FALSE(overInterface(Visit(1106).InteractionCollider()->WorldCentre()));
  EXPECT_TRUE(overInterface(World::FindByName("MapButton")->Position()));
}

// On a desktop the mouse is the player's finger: a left press on the island sparkles as a touch does.
TEST_F(GameManagerTest, ALeftMousePressOnTheIslandSparkles) {
  StartAfterTutorial();
  const std::vector<ParticleEmitter*> burst = World::FindByName("Burst")->GetAllInChildren<ParticleEmitter>();
  // The check below asks whether all emitters play, which would be true of an empty list.
  ASSERT_FALSE(burst.empty());
  const Vec2 view = Screen::Size();
  const PixelSize size{static_cast<int>(view.x), static_cast<int>(view.y)};
  InputTranslator translator;
  translator.SetWindowSize(size, size);
  // SDL's mouse comes in from the top left.
  const auto mouse = [&](Uint32 type, Vec2 point) {
    // The y axis is turned round: a point 100 above the bottom of a view 1080 high is sent as 980.
    const SDL_Event event{.button = {.type = type,
                                     .button = SDL_BUTTON_LEFT,
                                     .x = static_cast<int>(point.x),
                                     .y = static_cast<int>(view.y - point.y)}};
    InputQueue::Push(translator.Translate(event).value());
    Frames();
    return std::ranges::all_of(burst, &ParticleEmitter::IsPlaying);
  };
  const Vec2 island(Camera::Main()->WorldToScreen(Visit(1106).InteractionCollider()->WorldCentre()));
  const Vec2 button(Camera::Main()->WorldToScreen(World::FindByName("MapButton")->Position()));

  // The button comes first, while no emitter plays yet; a burst left over from the island would
  // make this check fail.
  EXPECT_FALSE(mouse(SDL_MOUSEBUTTONDOWN, button)) << "the interface keeps its presses";
  // The button of the mouse has to be let go before it can be pressed again, and the answer of
  // this call does not matter.
  mouse(SDL_MOUSEBUTTONUP, island);
  EXPECT_TRUE(mouse(SDL_MOUSEBUTTONDOWN, island));
}

TEST_F(GameManagerTest, AMinigameTakesTheTapsOfEveryOtherActivity) {
  StartAfterTutorial();
  const Collider& collider = *Visit(1106).InteractionCollider();
  // A minigame of the activity itself leaves its collider on. Only the start under another id,
  // 3012, switches it off, and the end under that id brings it back.
  WorldMinigameEvents::onMinigameStart().Raise(1106);
  EXPECT_TRUE(collider.IsEnabled());
  WorldMinigameEvents::onMinigameStart().Raise(3012);
  EXPECT_FALSE(collider.IsEnabled());
  WorldMinigameEvents::onMinigameEnds().Raise(3012);
  EXPECT_TRUE(collider.IsEnabled());
}

TEST_F(GameManagerTest, AppearingPlansAnotherActivityUnlessThatIsPlanned) {
  auto& handler = *Spawn(
                       "NarrativeInteractionController: {setActivityDateOnInit: true, activityIDToSet: 1302, "
                       "daysFromNowToAppear: 1, minutesFromNowToAppear: 5}")
                       .Get<NarrativeInteractionController>();
  const DateTime planned = Clock::Now().AddDays(1).AddMinutes(5);
  const DateTime end = Clock::Now().AddDays(9);
  const DateTime other = Clock::Now().AddDays(3);
  // A start date at the lowest or highest possible value means that nothing is planned, so it is
  // replaced by one day and five minutes from now. A real date, three days ahead, is kept. The end
  // date stays as it was in all three cases.
  for (const auto& [before, after] :
       {std::pair{DateTime::Min(), planned}, {DateTime::Max(), planned}, {other, other}}) {
    NActivitiesAppearDates::AddDate(1302, {before, end}, true);
    handler.Init();
    EXPECT_EQ(NActivitiesAppearDates::GetDate(1302), NDateRange(after, end));
  }
}

TEST_F(GameManagerTest, AScriptShowsSnoozesAndDiscardsABadge) {
  StartAfterTutorial();
  const Handle<Node> badge = Visit(1106).Alert();
  const auto shownAfter = [&](const std::string& action) {
    Run("{ShowAlertDialog: {activityId: 1106, action: " + action + "}}");
    return badge->IsActive();
  };
  EXPECT_TRUE(shownAfter("ShowOnce"));
  EXPECT_FALSE(shownAfter("HideOnce"));
  // After HideOnce the badge is snoozed, so neither another ShowOnce nor making it permanent
  // brings it back during this visit.
  EXPECT_FALSE(shownAfter("ShowOnce"));
  EXPECT_FALSE(shownAfter("SetAlertAsPermanent"));
  // The scene is loaded again and its new badge is asked for, since the handle from above belongs
  // to the earlier visit. The permanent alert shows now.
  EXPECT_TRUE(Visit(1106).Alert()->IsActive());

  // Discarding has to clear both entries, the alert and its date; one left behind would still
  // count for later visits.
  Run("{ShowAlertDialog: {activityId: 1106, action: DiscardPermanent}}");
  EXPECT_FALSE(Preferences::HasKey("DialogAlert-1106"));
  EXPECT_FALSE(Preferences::HasKey("DialogAlertDate-1106"));
}

TEST_F(GameManagerTest, AStoryReminderFallsInItsIslandersHoursTomorrow) {
  Clock::Set(DateTime(2030, 3, 12, 22, 40));
  const auto due = [&](const std::string& name, const std::string& tier) {
    Run("{SetActivityNotification: {name: " + name + ", tier: " + tier + "}}");
    return DateTime::Parse(Preferences::GetString("Notification_" + name + "_" + tier)).value();
  };
  const auto between = [](DateTime from, DateTime to) {
    return testing::AllOf(testing::Ge(from), testing::Le(to));
  };
  // The reminder may fall anywhere within its islander's hours, so only the bounds are checked: at
  // 22:40 on the 12th, Daisy's first tier is due on the afternoon of the 13th.
  EXPECT_THAT(due("Daisy", "Tier1"), between({2030, 3, 13, 13, 41}, {2030, 3, 13, 16, 39}));
  // This tier is due at the present moment and does not wait for her hours.
  EXPECT_EQ(due("Daisy", "Tier2"), Clock::Now());
  // With this value saved, Dazi's reminder is due on the evening of the 15th, three days ahead
  // instead of one.
  SaveManager::SetPersistentVariable("Friendship", "Friendship_4_Dazi", 5);
  EXPECT_THAT(due("Dazi", "Tier1"), between({2030, 3, 15, 20, 41}, {2030, 3, 15, 22, 39}));
}

TEST_F(GameManagerTest, BuyingByVariablePaysOnlyForWhatTheStoreHas) {
  ZukisGameManager::SetShellsCount(100);
  // The flag starts as true and only the else branch clears it, so true means the purchase went
  // through.
  const auto buys = [&](int id, const std::string& product) {
    return Run("{Set: $id = " + std::to_string(id) +
               "}, {TryBuyVariable: {Store: Stores/Gigi, itemInventoryId: $id, " + "product: " + product +
               "}, then: [Stop], else: [{Set: $flag = false}]}")
        .GetBooleanVariable("flag");
  };
  EXPECT_FALSE(buys(331, "false")) << "she has no services";
  EXPECT_FALSE(buys(300, "true")) << "that is Mumu's";
  // Both refusals must be free; the two purchases below then cost 60 shells together.
  EXPECT_EQ(ZukisGameManager::ShellsCount(), 100);
  EXPECT_TRUE(buys(331, "true"));
  EXPECT_TRUE(buys(330, "true"));
  EXPECT_EQ(ZukisGameManager::ShellsCount(), 40);

  // With both products bought nothing is left to draw, and the command writes -1 over the id,
  // which started at 0.
  const Flowchart& soldOut =
      Run("{GetRandomStoreItem: {Store: Stores/Gigi, itemIdVariable: $id, itemCostVariable: $cost}}");
  EXPECT_EQ(soldOut.GetIntegerVariable("id"), -1);
}

TEST_F(GameManagerTest, WithoutAnAdapterAnAdvertEndsAtOnce) {
  for (const std::string mode : {"Video", "Interstitial", "Offerwall"}) {
    // The flag starts as true and the cost as 7, so false and 0 show that the command wrote both
    // results instead of leaving them alone. Run also checks that the script does not hang waiting
    // for an advert.
    const Flowchart& script = Run("{ShowAd: {AdMode: " + mode + ", Completed: $flag, RewardReturn: $cost}}");
    EXPECT_FALSE(script.GetBooleanVariable("flag"));
    EXPECT_EQ(script.GetIntegerVariable("cost"), 0);
  }
}

}  // namespace
