/*
 * Registers the component type and binds its id, name and portrait to the keys under which the
 * data gives them.
 */
#include "narrative/records/n_character.h"

#include "engine/data/describe.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NCharacter);

void NCharacter::Describe(Type<NCharacter>& type) {
  type.Field("characterId", &NCharacter::characterId).Field("characterName", &NCharacter::characterName);
  type.Field("characterPortrait", &NCharacter::characterPortrait);
}

}  // namespace Quenlow::NarrativeEngine
