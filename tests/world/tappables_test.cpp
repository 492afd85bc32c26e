/*
 * Checks how tappable groups pay out, remember their state and refill, and how the manager draws
 * amounts and filters its presets. The group cases start the game, then build a group, press its
 * members and build it again. What carries over between those visits is the JSON record under the
 * Preferences key Group, which the helpers read and also rewrite to let time pass.
 */
#include <map>

#include "engine/data/record_json.h"
#include "engine/physics/collider.h"
#include "game/manager/zukis_game_manager.h"
#include "game/taps/world_minigame_events.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/engine_test.h"
#include "world/tappables/multi_interaction_scene_object.h"
#include "world/tappables/tappables_manager.h"

namespace {

class TappablesTest : public EngineTest {
 public:
  // A game whose table only ever pays two shells.
  void StartGame() {
    Spawn(R"(
extends: Scenes/Game
children:
  GameManager:
    TappablesManager:
      rewardsOptionList:
        - {invetoryType: Currency, icons: [ui/icons/shell], weight: 1, ammounts: [{ammount: 2, weight: 1}]})");
    Wait(1);
    // Comes after the wait, so that the count starts from zero whatever the game set up while
    // starting.
    ZukisGameManager::SetShellsCount(0);
  }

  // Builds a group of five afresh, as a visit to its scene does.
  void Visit(const std::string& controller, const std::string& fields, const std::string& thing) {
    // The new group is built only after the old one is told to go, since both use the same
    // preference key. On the first visit there is none.
    if (group) group->GetNode().Destroy();
    std::string yaml =
        controller + ": {PreferenceKey: Group, individualsParent: ., " + fields + "}\nchildren:\n";
    // The children are added in the order A to E, and the tests address them as 0 to 4.
    for (const char name : std::string("ABCDE"))
      yaml += std::string("  ") + name + ": {extends: Pickups/" + thing + "}\n";
    group = Spawn(yaml).Get<MultiInteractionSceneObject>();
    group->Init();
  }

  // Calls the handler directly, without going through the collider, so a press here doesn't show
  // that a player could reach the thing. An index outside the group throws.
  void Press(int index) {
    PointerEvent event;
    group->Individuals().at(index)->OnPointerDown(event);
  }

  // Being present is not enough: a running individual whose collider is off can't be tapped, as
  // during a minigame.
  bool IsTappable(int index) {
    const auto& individual = group->Individuals().at(index);
    return individual->IsRunning() && individual->InteractionCollider()->IsEnabled();
  }

  int Present() {
    return static_cast<int>(std::ranges::count_if(group->Individuals(), &Component::IsRunning));
  }

  InteractionSceneObjectData Stored() {
    return FromJson<InteractionSceneObjectData>(Preferences::GetString("Group")).value();
  }

  // Moves the stored refresh date back and leaves the clock alone. It takes effect at the next
  // visit, when the group reads its record again.
  void Age(double hours) {
    InteractionSceneObjectData record = Stored();
    record.lastRefreshDate = record.LastRefresh().AddHours(-hours).ToString();
    Preferences::SetString("Group", ToJson(record));
  }

  Handle<MultiInteractionSceneObject> group;
};

TEST_F(TappablesTest, TheDrawFavoursTheLightestByOne) {
  std::map<int, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[TappablesManager::GenerateRandomAmmountFromList({{7, 3}, {8, 1}})];
  // In proportion to its weight, 1 of 4, the 8 would come up about 1000 times; the draw gives it
  // half. With equal weights the first entry wins each time, even when both are 0.
  EXPECT_NEAR(drawn[8], 2000, 150);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(TappablesManager::GenerateRandomAmmountFromList({{7, 1}, {8, 1}}), 7);
    EXPECT_EQ(TappablesManager::GenerateRandomAmmountFromList({{7, 0}, {8, 0}}), 7);
  }
}

TEST_F(TappablesTest, ACollectibleIsOfferedByTheStateOfItsStory) {
  const auto offeredWeights = [] {
    TappablesManager::Presets list(2);
    // Two presets for one item: the one with weight 20 is for the time its story runs, the one
    // with 3 for afterwards. While the item is locked, neither is offered.
    for (const int i : {0, 1}) {
      list[i].invetoryType = eInventoryType::Items;
      list[i].itemId = 230;
      list[i].isCollectable = true;
      list[i].isStoryWeight = i == 0;
      list[i].weight = i == 0 ? 20 : 3;
    }
    TappablesManager::RemoveLockedCollectibles(list);
    std::vector<int> weights;
    for (const RewardPreset& preset : list) weights.push_back(preset.weight);
    return weights;
  };
  EXPECT_THAT(offeredWeights(), testing::IsEmpty());
  TappablesManager::UnlockCollectible({230});
  EXPECT_THAT(offeredWeights(), testing::ElementsAre(20));
  TappablesManager::FinishCollectibleArc({230});
  EXPECT_THAT(offeredWeights(), testing::ElementsAre(3));
  TappablesManager::LockCollectible({230});
  // The unlocking goes by type as well as id, so the same number as a currency leaves the item
  // locked.
  TappablesManager::UnlockCollectible({230, eInventoryType::Currency});
  EXPECT_THAT(offeredWeights(), testing::IsEmpty());
}

TEST_F(TappablesTest, SweetsAreOfferedOnlyInTheirSeason) {
  const auto season = Resources::Load<NDateModifierPreset>("DateModifierPresets/Halloween");
  // The season opens on the 15th: a day earlier only the preset without a season is left.
  for (const auto& [today, offered] : {std::pair{DateTime(2031, 10, 14), 1}, {DateTime(2031, 10, 15), 2}}) {
    Clock::Set(today);
    TappablesManager::Presets list(2);
    list[1].dateModifierPreset = season;
    TappablesManager::RemoveRewardsOutOfRange(list);
    EXPECT_EQ(std::ssize(list), offered);
  }
}

TEST_F(TappablesTest, ASimpleGroupPaysForItsLastAndReturnsAfterItsPeriod) {
  StartGame();
  const auto visit = [&] {
    Visit("SimpleMultiInteractionIndividual", "resetIndividualsAfterHours: 3", "Can");
  };
  // This record lists one individual for a group of five. It doesn't fit, so the group starts over
  // with five.
  Preferences::SetString("Group", R"({"individualsLeft":1,"individuals":[{"state":0}]})");
  visit();
  Press(0);
  EXPECT_EQ(Stored().individualsLeft, 5);
  // A can takes two presses: the first left the count at 5, the second brings it to 4.
  Press(0);
  EXPECT_THAT(
      Preferences::GetString("Group"),
      testing::MatchesRegex(R"(\{"individualsLeft":4,"dateTicks":[0-9]{18},"individuals":\[\{"state":0,)"
                            R"("rewardGiven":false\},.*\],"lastRefreshDate":"[-0-9 :.]{27}"\})"));

  WorldMinigameEvents::onMinigameStart().Raise(3002);
  EXPECT_FALSE(IsTappable(1));
  WorldMinigameEvents::onMinigameEnds().Raise(3002);
  EXPECT_TRUE(IsTappable(1));
  // The end of a minigame brings back only what was there before; the can already taken stays
  // gone.
  EXPECT_FALSE(IsTappable(0));

  visit();
  EXPECT_EQ(Present(), 4);
  // Seven presses take cans 1 to 3 and start on the last. Nothing is paid until the eighth takes
  // it.
  for (const int index : {1, 1, 2, 2, 3, 3, 4}) Press(index);
  EXPECT_EQ(ZukisGameManager::ShellsCount(), 0);
  Press(4);
  EXPECT_EQ(ZukisGameManager::ShellsCount(), 2);

  // Exactly the period of 3 hours is already enough.
  Age(3);
  visit();
  EXPECT_EQ(Present(), 5);
}

TEST_F(TappablesTest, ACappedGroupPaysOnlySoManyFirstTapsAVisit) {
  StartGame();
  const auto visit = [&] {
    Visit("RandomRewardMultiInteractionController",
          "resetIndividualsAfterDays: 1, eachIndividualGivesReward: true", "Coconut");
  };
  visit();
  // Only the first press pays. The one on 1 earns nothing but still uses it up, so 5 - 2 = 3 are
  // left.
  for (const int index : {0, 0, 1}) Press(index);
  EXPECT_EQ(ZukisGameManager::ShellsCount(), 2);
  EXPECT_EQ(Stored().individualsLeft, 3);

  visit();
  // Used coconuts still stand there on the next visit; 1 pays nothing even now, while the
  // untouched 2 does.
  EXPECT_EQ(Present(), 5);
  Press(1);
  EXPECT_EQ(ZukisGameManager::ShellsCount(), 2);
  Press(2);
  EXPECT_EQ(ZukisGameManager::ShellsCount(), 4);
}

TEST_F(TappablesTest, AnAppearingGroupGainsOneAnHourAndStartsOverWhenUsedUp) {
  StartGame();
  const auto visit = [&] {
    Visit("RandomAppearMultiInteractionController", "resetIndividualsAfterHours: 1", "Hermit");
  };
  visit();
  EXPECT_EQ(Present(), 1);
  // The hours add to the stored date step by step: half an hour brings nobody, two more bring two,
  // another one brings the fourth. Even 30 hours don't bring a fifth.
  for (const auto& [hours, present] : {std::pair{0.5, 1}, {2, 3}, {1, 4}, {30, 4}}) {
    Age(hours);
    visit();
    EXPECT_EQ(Present(), present) << hours;
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(IsTappable(i), Stored().individuals[i].state == 1);

  InteractionSceneObjectData record = Stored();
  // Four rewards given mean the group is used up. The date is left as it was, so it is the rewards
  // that make it start over with one.
  for (int i = 0; i < 4; ++i) record.individuals[i].rewardGiven = true;
  Preferences::SetString("Group", ToJson(record));
  visit();
  EXPECT_EQ(Present(), 1);
}

}  // namespace
