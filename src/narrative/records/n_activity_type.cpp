/*
 * Defines the kinds as shared constants and lists them by address in one definition that the
 * lookups work from. A record gives a kind by name, or as fields that the general reader fills in.
 */
#include "narrative/records/n_activity_type.h"

#include <nlohmann/json.hpp>

#include "engine/data/describe.h"

namespace Quenlow::NarrativeEngine {

// The ids have a gap, with 1 followed by 3, so an id must not be used as an index into the
// definition's list.
const NActivityType NActivityType::Basic(0, "Basic");
const NActivityType NActivityType::Character(1, "Character");
const NActivityType NActivityType::Actor(3, "Actor");
const NActivityType NActivityType::Background(4, "Background");

const Vadu_Framework::EnumerationType& NActivityType::Definition() {
  static const Vadu_Framework::EnumerationType definition{"Quenlow.NarrativeEngine.NActivityType",
                                                          {&Basic, &Character, &Actor, &Background}};
  return definition;
}

void NActivityType::Describe(::Type<NActivityType>& type) {
  type.Base<Enumeration>().Reads([](NActivityType& kind, const Json& json, Reader& reader) {
    // Text is taken for a name; any other JSON goes to the field reader.
    if (!json.is_string()) return reader.ReadFields(json, TypeOf<NActivityType>(), &kind);
    const NActivityType* named = GetMemberByName<NActivityType>(json.get<std::string>());
    if (!named) return reader.Problem(json, "expected Basic, Character, Actor or Background");
    kind = *named;
  });
}

}  // namespace Quenlow::NarrativeEngine
