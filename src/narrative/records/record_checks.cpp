// What the cook demands of scenes and activities. Each of these slips would otherwise show only as somebody
// missing, doubled or stuck in play.

#include <fmt/format.h>

#include <set>

#include "engine/data/resource_check.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_character_activity_data.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/registry/vesk_character.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_object.h"

namespace Quenlow::NarrativeEngine {

namespace {

void CheckConditions(const Conditions& conditions, Checker& check) {
  for (const NActivitySMVariable& condition : conditions) condition.Check(check);
}

template <class T>
void CheckRoot(const Template<T>& named, std::string_view what, Checker& check) {
  // An empty path means that no template was named, which is allowed. A path that does not lead to
  // a T is the problem.
  if (!named.Path().empty() && !named)
    check.Problem(fmt::format("{} needs {} on its root", named.Path(), what));
}

// Having at least one time interval is what counts as taking part in the draw.
bool IsEverDrawn(const NExclusionDependencies& rules) { return !rules.TimeInterval().Intervals().empty(); }

// Certain to be available for this character: it has the character alone, and no rule can hold it
// back. A record of another kind gives a null pointer here, and so false.
bool IsSureBackup(const NActivityData& activity, const Handle<Dialogue::VeskCharacter>& character) {
  const auto* data = NCharacterActivityData::From(activity);
  return data && data->HasCharacter(character) && data->CanBeBackupCharacter() &&
         data->ExclusionDependencies().IsUnconditional();
}

}  // namespace

void NExclusionDependencies::Check(Checker& check) const {
  CheckConditions(requiredSMVariables, check);
  CheckConditions(optionalSMVariables, check);
  // With alwaysShow set, the chance would have no effect, so a value other than 0 suggests that
  // alwaysShow: false was forgotten.
  if (alwaysShow && showProbability != 0) check.Problem("showProbability counts only with alwaysShow: false");
  if (showProbability < 0 || showProbability > 100) check.Problem("a chance is from 0 to 100");
  if (dateModifierMode == DateModifierMode::Preset && !dateModifierPreset)
    check.Problem("the date preset is missing");
  // Either way out of the draw is enough: no time interval, or an availability mode other than
  // Always. It is a problem when neither applies.
  if (appearMode == AppearMode::OnlyShowThis && IsEverDrawn(*this) &&
      availabilityMode == AvailabilityMode::Always)
    check.Problem("a wait activity needs \"hours: never\" or \"waitsForDate: true\" to stay out of the draw");

  // A companion comes in with its owner. With hours of its own it could be drawn as well.
  for (const NActivityData* companion : OverwrittenActivities())
    if (IsEverDrawn(companion->ExclusionDependencies()))
      check.Problem(fmt::format("its companion {} needs \"hours: never\"", companion->Id()));
  for (const NTutorialActivityMember& member : tutorialMembers)
    if (member.TutorialKey() == TutorialKeys::None ||
        member.ExecutionType() == NTutorialActivityMemberExecutionType::TriggeredAndFinished)
      check.Problem("a tutorial member needs a tutorialKey, and the executionType Triggered or Finished");
  for (const NActivityInventoryItem& consumed : consumableItems) {
    // Both id and type must agree: consuming item 4 of the type Items is not covered by a
    // requirement for item 4 of another type.
    const auto isConsumed = [&](const auto& item) {
      return item.id == consumed.id && item.type == consumed.type;
    };
    if (consumed.type != eInventoryType::Items || std::ranges::none_of(requiredItems, isConsumed))
      check.Problem(
          fmt::format("what it consumes ({}) must be of the type Items, and required too", consumed.id));
  }
}

void NActivityData::Check(Checker& check) const {
  check.Declare("activity id", std::to_string(id));
  exclusions.Check(check);
  // The null test comes first because the others dereference the scene. Local id 5 in scene 12
  // must give 12 * 1000 + 5 = 12005. The link is stored on both sides, so the last test makes sure
  // that the scene points back.
  if (!scene || id != scene->Id() * kIdsPerScene + localId || !Holds(scene->Activities(), this))
    check.Problem(
        "an activity's id is its scene's times 1000 plus its local id, and that scene must list it");
  // An empty id means no script, and nothing is expected. The folder must stay the same as
  // FlowchartAssetRecord::kFolder, from which scripts are loaded by this id.
  if (const auto* data = NCharacterActivityData::From(*this); data && !data->FlowchartId().empty())
    check.Expect("resource", "SkeinFlowcharts/" + data->FlowchartId());
}

void NSceneExclusions::Check(Checker& check) const {
  CheckConditions(requiredSMVariables, check);
  CheckConditions(optionalSMVariables, check);
}

void NSceneData::Check(Checker& check) const {
  check.Declare("scene id", std::to_string(id));
  exclusions.Check(check);
  CheckRoot(SceneController(), "a scene controller", check);
  for (const auto& root : SceneRootObjects()) CheckRoot(root, "a scene root object", check);
  for (const auto& object : SceneObjects()) CheckRoot(object, "a scene object", check);
  if (activities.empty()) check.Problem("a scene needs at least one activity");
  // A null VIP is passed over. For a VIP A, an activity with {A, B} does not count, and neither
  // does one with A alone that has item exclusions.
  for (const auto& vip : exclusions.VipCharacters())
    if (vip && std::ranges::none_of(Activities(),
                                    [&](const NActivityData* each) { return IsSureBackup(*each, vip); }))
      check.Problem(fmt::format("the VIP {} needs an activity alone and without any rule", vip->NameText()));

  // One set serves the whole scene, so insert fails on a repeat: if 12001 and 12002 both name
  // 12009, the second is reported. An owner that names the same companion twice is reported too.
  // Companions shared between scenes are not compared.
  std::set<const NActivityData*> companions;
  for (const NActivityData* owner : Activities())
    for (const NActivityData* companion : owner->ExclusionDependencies().OverwrittenActivities())
      if (!companions.insert(companion).second)
        check.Problem(fmt::format("the companion {} has two owners", companion->Id()));
}

// The lookups expect scene n at n - 1, so the ids must run 1, 2, 3 in list order.
void NActivityDatabase::Check(Checker& check) const {
  bool anyUnlocked = false;
  int due = 1;
  for (const Handle<NSceneData>& scene : scenes) {
    // A null entry does not advance due: for scene 1, a null and scene 3, the last is reported,
    // since 2 is still due.
    if (!scene) continue;
    if (scene->Id() != due)
      check.Problem(
          fmt::format("the scene {} has the id {} where {} is due", scene->DataName(), scene->Id(), due));
    // Counts on from the id found, not from the one due, so a gap is reported once: 1, 2, 4, 5
    // gives a problem for 4 and none for 5.
    due = scene->Id() + 1;
    anyUnlocked |= scene->Exclusions().IsUnlocked();
  }
  if (!anyUnlocked) check.Problem("no scene is open to a new player");
}

}  // namespace Quenlow::NarrativeEngine
