/*
 * Describes the fields of a scene's unlock rules by name and combines them into one answer.
 */
#include "narrative/rules/n_scene_exclusions.h"

#include "engine/data/describe.h"
#include "narrative/registry/vesk_character.h"

namespace Quenlow::NarrativeEngine {

void NSceneExclusions::Describe(Type<NSceneExclusions>& type) {
  using Self = NSceneExclusions;
  type.Field("vipCharacters", &Self::vipCharacters).Field("requiredItems", &Self::requiredItems);
  type.Field("requiredSMVariables", &Self::requiredSMVariables);
  type.Field("optionalSMVariables", &Self::optionalSMVariables).Field("locked", &Self::locked);
}

// The locked flag is tested first, so a locked scene stays shut whatever else holds. An empty
// requiredItems passes, and vipCharacters plays no part in the answer.
bool NSceneExclusions::IsUnlocked() const {
  return !locked && std::ranges::all_of(requiredItems, &NActivityInventoryItem::IsUnlocked) &&
         AllHold(requiredSMVariables) && IsUnlockedByOptionalVariables();
}

}  // namespace Quenlow::NarrativeEngine
