#pragma once

#include "narrative/records/n_activity_data.h"

namespace Quenlow::Dialogue {
class VeskCharacter;
}

namespace Quenlow::NarrativeEngine {

// An activity that shows islanders and has a script. The selection keeps anyone from being in two at once.
class NCharacterActivityData : public NActivityData {
 public:
  using CharacterList = std::vector<Handle<Dialogue::VeskCharacter>>;

  static void Describe(::Type<NCharacterActivityData>& type);
  NCharacterActivityData() : NActivityData(NActivityType::Character) {}
  // Null for a record of another kind.
  static const NCharacterActivityData* From(const NActivityData& data) {
    return dynamic_cast<const NCharacterActivityData*>(&data);
  }

  const std::string& FlowchartId() const { return flowchartId; }
  const CharacterList& Characters() const { return characters; }
  bool HasCharacters() const { return !characters.empty(); }
  bool HasCharacter(const Handle<Dialogue::VeskCharacter>& searchedCharacter) const;
  bool HasAnyCharacter(const CharacterList& searchedCharacters) const;
  // By display name.
  bool HasVeskCharacter(std::string_view name) const;
  // Whether it can stand in for its one character without any other rule being tested.
  bool CanBeBackupCharacter() const;
  NRequiredActivityInfo RequiredSubclassInfo() const override;

 private:
  std::string flowchartId;
  CharacterList characters;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NCharacterActivityData;
