/*
 * Chooses which activities a scene loads while the saved stage is 5 or less, and points the camera
 * at Zuki afterwards. OnSceneLoadStart takes the day cast from the lists set on the object, by
 * stage and items owned, or the night cast from fixed ids, by stage and diary entries, and then
 * adds the background. Past stage 5 it hands the incoming list back untouched and the scene loads
 * as usual. The stage is only read here, never advanced.
 */
#include "world/story/skie_lodge_scene_object.h"

#include "engine/data/describe.h"
#include "framework/save/persistent_variable.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/scenes/n_scene_controller.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"
#include "world/story/story_state.h"

using Quenlow::NarrativeEngine::Append;
using StoryState::ItemCount;

namespace {
constexpr int kLastStage = 5;
constexpr int kZukiRestsActivity = 6010;
constexpr int kBlockedDoorActivity = 6060;
constexpr int kSawnLogsActivity = 6061;
constexpr int kClearedDoorActivity = 6062;
constexpr int kPatchedLodgeActivity = 6063;
const PersistentVariable<int> kStage("GhostActivities", "GhostActivities_57_SkiLodgeProgress");

// Any value but 0 counts as entered.
bool InDiary(std::string_view entry) { return SaveManager::GetPersistentVariable<int>("Diary", entry) != 0; }

// The work as it was left for the night, and Zuki resting beside it.
std::vector<int> NightCast(int stage) {
  if (stage <= 0) return {kZukiRestsActivity};
  if (stage == 1)
    return {InDiary("Diary_193_ZukiSnowSaw") ? kSawnLogsActivity : kBlockedDoorActivity, kZukiRestsActivity};
  if (stage == 2)
    return {InDiary("Diary_192_ZukiSnowChain") ? kClearedDoorActivity : kSawnLogsActivity,
            kZukiRestsActivity};
  if (stage == 3)
    return {InDiary("Diary_194_ZukiRepair") ? kPatchedLodgeActivity : kClearedDoorActivity,
            kZukiRestsActivity};
  return {kPatchedLodgeActivity, kZukiRestsActivity};
}

bool HasWinterOutfit() { return ItemCount("Items_137_WinterOutfit") != 0; }

// Both counts must be exactly 1, whereas for the saws and the outfit any count but 0 will do.
bool HasOneOfEach(std::string_view tool, std::string_view material) {
  return ItemCount(tool) == 1 && ItemCount(material) == 1;
}
}  // namespace

REGISTER_TYPE(SkieLodgeSceneObject);

void SkieLodgeSceneObject::Describe(Type<SkieLodgeSceneObject>& type) {
  using Self = SkieLodgeSceneObject;
  type.Base<NSceneObject>();
  type.Field("backgroundActivities", &Self::backgroundActivities);
  type.Field("stepZeroNoOutfitActivities", &Self::stepZeroNoOutfitActivities);
  type.Field("stepZeroWithOutfitActivities", &Self::stepZeroWithOutfitActivities);
  type.Field("stepOneNoSawActivities", &Self::stepOneNoSawActivities);
  type.Field("stepOneWithSawActivities", &Self::stepOneWithSawActivities);
  type.Field("stepTwoActivities", &Self::stepTwoActivities);
  type.Field("stepThreeActivities", &Self::stepThreeActivities);
  type.Field("stepFourActivities", &Self::stepFourActivities);
  type.Field("stepFiveActivities", &Self::stepFiveActivities);
}

// Keeps the order of the records, which becomes the order of the forced list.
std::vector<int> SkieLodgeSceneObject::GetIds(const ActivityHandles& activities) {
  std::vector<int> ids;
  for (const NActivityData* activity : Quenlow::NarrativeEngine::RecordsOf(activities))
    ids.push_back(activity->Id());
  return ids;
}

// Uses the same limit as OnSceneLoadStart, so the forced list is exclusive for just those stages
// at which this object fills it. The two must change together.
bool SkieLodgeSceneObject::OnlyLoadOverwrittenActivities() { return kStage.Value() <= kLastStage; }

ForcedActivities SkieLodgeSceneObject::OnSceneLoadStart(ForcedActivities overwrittenActivities) {
  const int stage = kStage.Value();
  if (stage > kLastStage) return overwrittenActivities;

  std::vector<int> forced = overwrittenActivities.value_or(std::vector<int>());
  if (!StoryState::IsDark()) {
    // A day cast replaces whatever was forced before, while the night cast below is added to it.
    // Without a day cast the incoming list stays.
    if (const ActivityHandles* cast = DayCast(stage)) forced = GetIds(*cast);
  } else if (HasWinterOutfit()) {
    Append(forced, NightCast(stage));
  } else {
    // In the dark without the outfit the stage does not matter: the cast is the one for stage 0
    // without an outfit.
    forced = GetIds(stepZeroNoOutfitActivities);
  }
  // Comes last because two of the branches above assign the list anew and would wipe out the
  // background.
  Append(forced, GetIds(backgroundActivities));
  return forced;
}

// From stage 2 to 4, lacking the tools shows the cast of the step before. At stage 3, for example,
// one hammer and one box of nails give stepThreeActivities, and a hammer alone gives
// stepTwoActivities. Stages 0 and 1 have a separate list for the lack, and stage 5 asks for
// nothing.
const SkieLodgeSceneObject::ActivityHandles* SkieLodgeSceneObject::DayCast(int stage) const {
  switch (stage) {
    case 0:
      return HasWinterOutfit() ? &stepZeroWithOutfitActivities : &stepZeroNoOutfitActivities;
    case 1:
      return ItemCount("Items_102_HackSaw") != 0 ? &stepOneWithSawActivities : &stepOneNoSawActivities;
    case 2:
      return ItemCount("Items_101_ChainSaw") != 0 ? &stepTwoActivities : &stepOneWithSawActivities;
    case 3:
      return HasOneOfEach("Items_12_Hammer", "Items_151_Nails") ? &stepThreeActivities : &stepTwoActivities;
    case 4:
      return HasOneOfEach("Items_138_Brush", "Items_152_Paint") ? &stepFourActivities : &stepThreeActivities;
    case kLastStage:
      return &stepFiveActivities;
    default:
      return nullptr;
  }
}

void SkieLodgeSceneObject::OnSceneLoadEnd(NSceneController& controller, const ForcedActivities&) {
  // Looked up only now, since the controllers are generated by the load. The result may be null,
  // in which case the camera is left alone.
  activityController = controller.GetGeneratedActivityControllerByCharacterName("Zuki");
  if (activityController && kStage.Value() <= kLastStage)
    Vesk::CameraDrag()->Focus(*activityController, false);
}
