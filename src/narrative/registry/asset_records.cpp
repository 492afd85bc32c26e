#include "narrative/registry/asset_records.h"

#include "engine/data/describe.h"
#include "narrative/registry/narrative_assets.h"

namespace Quenlow::Dialogue {

REGISTER_TYPE(FlowchartAssetRecord);
REGISTER_TYPE(CharactersAssetRecord);
REGISTER_TYPE(SayDialogAssetRecord);
REGISTER_TYPE(VeskMenuAssetRecord);

std::vector<std::string> FlowchartAssetRecord::GetFlowcharts() { return FlowchartAssetRecord().GetKeys(); }

// Listing the folder for every script took most of a change of place; only a name not seen yet needs it.
Flowchart* FlowchartAssetRecord::GetAssetByKey(const std::string& key) {
  if (Flowchart* found = BaseAssetRecord::GetAssetByKey(key)) return found;
  Refresh();
  return BaseAssetRecord::GetAssetByKey(key);
}

std::vector<std::string> FlowchartAssetRecord::GetKeys() {
  Refresh();
  return GetCharacterNames().value_or(std::vector<std::string>());
}

std::optional<std::vector<VeskCharacter*>> CharactersAssetRecord::GetVeskAssets() {
  CharactersAssetRecord* record = NarrativeAssets::Characters();
  return record ? std::optional(record->GetAssets()) : std::nullopt;
}

std::optional<std::vector<std::string>> CharactersAssetRecord::GetAllKeys() {
  auto* record = Resources::Load<CharactersAssetRecord>("CharactersRecord");
  return record ? std::optional(record->GetKeys()) : std::nullopt;
}

void CharactersAssetRecord::Refresh() {
  assetRegistry.clear();
  for (VeskCharacter* character : Resources::LoadAll<VeskCharacter>("SkeinCharacters")) {
    const std::string& name = character->NameText();
    if (name.find("TEMP") == std::string::npos && !ContainsKey(name)) assetRegistry[name] = character;
  }
}

std::vector<VeskCharacter*> CharactersAssetRecord::GetAssets() {
  Refresh();
  return BaseAssetRecord::GetAssets();
}

std::vector<std::string> CharactersAssetRecord::GetKeys() {
  Refresh();
  return GetCharacterNames().value_or(std::vector<std::string>());
}

bool SayDialogAssetRecord::RecordIsEmpty() {
  Refresh();
  return BaseAssetRecord::RecordIsEmpty();
}

std::vector<SayDialog*> SayDialogAssetRecord::GetAssets() {
  Refresh();
  return BaseAssetRecord::GetAssets();
}

std::vector<MenuDialog*> VeskMenuAssetRecord::GetAssets() {
  if (RecordIsEmpty()) Refresh();
  return BaseAssetRecord::GetAssets();
}

CharactersAssetRecord* AssetManagementHelper::CharacterRecord() { return NarrativeAssets::Characters(); }

FlowchartAssetRecord* AssetManagementHelper::FlowchartRecord() { return NarrativeAssets::Flowcharts(); }

}  // namespace Quenlow::Dialogue
