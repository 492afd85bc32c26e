/*
 * Fills the by-name registries of scripts, characters and dialog windows from resource folders.
 * They differ in when the folder is read: characters and say dialogs read it for each listing,
 * menus while their registry is empty, and a script lookup as its last resort.
 */
#include "narrative/registry/asset_records.h"

#include "engine/data/describe.h"
#include "narrative/registry/narrative_assets.h"

namespace Quenlow::Dialogue {

REGISTER_TYPE(FlowchartAssetRecord);
REGISTER_TYPE(CharactersAssetRecord);
REGISTER_TYPE(SayDialogAssetRecord);
REGISTER_TYPE(VeskMenuAssetRecord);

// A temporary record will do, because GetKeys fills it before reading it.
std::vector<std::string> FlowchartAssetRecord::GetFlowcharts() { return FlowchartAssetRecord().GetKeys(); }

// Reading the whole folder took most of the first change of place of a run. A template is named after its
// file, so a script is found by its path, and only a name that is no file's needs the folder read.
Flowchart* FlowchartAssetRecord::GetAssetByKey(const std::string& key) {
  if (Flowchart* found = BaseAssetRecord::GetAssetByKey(key)) return found;
  if (auto* script = Resources::Load<VeskFlowchart>(std::string(kFolder) + "/" + key)) {
    // Recorded so that the next lookup of this key ends at the first step.
    AddToRecord(key, script);
    return script;
  }
  // Reached when the key is neither registered nor a file name. A key that nothing has costs this
  // read on each call.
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
  // Loads the record by its path, where GetVeskAssets goes through NarrativeAssets.
  auto* record = Resources::Load<CharactersAssetRecord>("CharactersRecord");
  return record ? std::optional(record->GetKeys()) : std::nullopt;
}

void CharactersAssetRecord::Refresh() {
  // Without this, ContainsKey would hold on to old entries, and a renamed character would stay
  // listed under its former name as well.
  assetRegistry.clear();
  for (VeskCharacter* character : Resources::LoadAll<VeskCharacter>("SkeinCharacters")) {
    const std::string& name = character->NameText();
    // The first character loaded under a name keeps it, and later ones with that name are left
    // out. The test for "TEMP" is case-sensitive, so a name with "Temp" is listed.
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
  // A registry that has not been read yet would look empty even with dialogs in the folder.
  Refresh();
  return BaseAssetRecord::RecordIsEmpty();
}

std::vector<SayDialog*> SayDialogAssetRecord::GetAssets() {
  Refresh();
  return BaseAssetRecord::GetAssets();
}

std::vector<MenuDialog*> VeskMenuAssetRecord::GetAssets() {
  // Once something is found, the folder is not read again here, so menus added later do not show
  // up. An empty folder is read on each call.
  if (RecordIsEmpty()) Refresh();
  return BaseAssetRecord::GetAssets();
}

CharactersAssetRecord* AssetManagementHelper::CharacterRecord() { return NarrativeAssets::Characters(); }

FlowchartAssetRecord* AssetManagementHelper::FlowchartRecord() { return NarrativeAssets::Flowcharts(); }

}  // namespace Quenlow::Dialogue
