/*
 * Loads an activity's script id and characters, and answers who takes part in it. Loading drops
 * null handles from the list, and the search by display name relies on that when it dereferences
 * each entry.
 */
#include "narrative/records/n_character_activity_data.h"

#include "engine/data/describe.h"
#include "narrative/authoring/creation_infos.h"
#include "narrative/registry/vesk_character.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NCharacterActivityData);

void NCharacterActivityData::Describe(::Type<NCharacterActivityData>& type) {
  using Self = NCharacterActivityData;
  type.Base<NActivityData>().Field("flowchartId", &Self::flowchartId).Field("characters", &Self::characters);
  // One that is missing has been reported by now.
  type.AfterLoad([](Self& data) { std::erase(data.characters, nullptr); });
}

bool NCharacterActivityData::HasCharacter(const Handle<Dialogue::VeskCharacter>& searchedCharacter) const {
  return std::ranges::find(characters, searchedCharacter) != characters.end();
}

// True as soon as one matches: a search for {A, B} in {B, C} fails on A and succeeds on B. An
// empty search list gives false.
bool NCharacterActivityData::HasAnyCharacter(const CharacterList& searchedCharacters) const {
  return std::ranges::any_of(searchedCharacters,
                             [&](const auto& character) { return HasCharacter(character); });
}

bool NCharacterActivityData::HasVeskCharacter(std::string_view name) const {
  return std::ranges::any_of(characters,
                             [&](const auto& character) { return character->NameText() == name; });
}

bool NCharacterActivityData::CanBeBackupCharacter() const {
  const NExclusionDependencies& rules = ExclusionDependencies();
  // With two characters, standing in for one would bring the other along. Hours and variables are
  // not named here; IsSureBackup in the record checks also asks for IsUnconditional.
  return characters.size() == 1 && !rules.HasTutorialMembers() && !rules.HasOverwrittenActivities() &&
         !rules.HasActivityExclusions() && !rules.HasItemsExclusions();
}

NRequiredActivityInfo NCharacterActivityData::RequiredSubclassInfo() const {
  return {*FindType(), NActivityType::Character, TypeOf<NActivityAssetCreationInfo>()};
}

}  // namespace Quenlow::NarrativeEngine
