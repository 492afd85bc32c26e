/*
 * Holds the conditions for opening a scene together with its list of characters, hands them out
 * read-only, and answers through IsUnlocked whether the scene is open.
 */
#pragma once

#include "engine/core/handle.h"
#include "narrative/rules/item_references.h"
#include "narrative/rules/n_activity_sm_variable.h"

namespace Quenlow::Dialogue {
class VeskCharacter;
}

namespace Quenlow::NarrativeEngine {

// What opens a scene to the player, and who must always be there.
class NSceneExclusions {
 public:
  static void Describe(Type<NSceneExclusions>& type);
  // For the owner's check hook.
  void Check(Checker& check) const;

  bool IsUnlocked() const;
  // Can be asked alone, but IsUnlocked needs it as well, so the optional variables can keep a
  // scene shut.
  bool IsUnlockedByOptionalVariables() const { return AnyHolds(optionalSMVariables); }

  const std::vector<Handle<Dialogue::VeskCharacter>>& VipCharacters() const { return vipCharacters; }
  const std::vector<NActivityInventoryItem>& RequiredItems() const { return requiredItems; }
  const Conditions& RequiredSmVariables() const { return requiredSMVariables; }
  const Conditions& OptionalSMVariables() const { return optionalSMVariables; }

 private:
  std::vector<Handle<Dialogue::VeskCharacter>> vipCharacters;
  std::vector<NActivityInventoryItem> requiredItems;
  Conditions requiredSMVariables;
  Conditions optionalSMVariables;
  // Overrules the other conditions when true; the default leaves the decision to them.
  bool locked = false;
};

}  // namespace Quenlow::NarrativeEngine
