#pragma once

#include "flowchart/dialogs/menu_dialog.h"
#include "flowchart/dialogs/say_dialog.h"
#include "narrative/registry/base_asset_record.h"
#include "narrative/registry/vesk_character.h"
#include "narrative/registry/vesk_flowchart.h"

namespace Quenlow::Dialogue {

class FlowchartAssetRecord : public BaseAssetRecord<Flowchart, VeskFlowchart> {
 public:
  static std::vector<std::string> GetFlowcharts();

  static constexpr std::string_view kFolder = "SkeinFlowcharts";

  void Refresh() override { ListByNodeName(kFolder); }
  Flowchart* GetAssetByKey(const std::string& key) override;
  std::vector<std::string> GetKeys();
};

// By the name on screen, leaving out those with "TEMP" in it.
class CharactersAssetRecord : public BaseAssetRecord<Character, VeskCharacter> {
 public:
  // None when the record is missing.
  static std::optional<std::vector<VeskCharacter*>> GetVeskAssets();
  static std::optional<std::vector<std::string>> GetAllKeys();

  void Refresh() override;
  std::vector<VeskCharacter*> GetAssets() override;
  std::vector<std::string> GetKeys();
};

// The game's own kinds of window belong to a higher layer, so these two list any kind.
class SayDialogAssetRecord : public BaseAssetRecord<SayDialog, SayDialog> {
 public:
  void Refresh() override { ListByNodeName("SayDialogs"); }
  bool RecordIsEmpty() override;
  std::vector<SayDialog*> GetAssets() override;
};

class VeskMenuAssetRecord : public BaseAssetRecord<MenuDialog, MenuDialog> {
 public:
  void Refresh() override { ListByNodeName("SkeinMenuDialog"); }
  std::vector<MenuDialog*> GetAssets() override;
};

// For authoring tools.
struct AssetManagementHelper {
  static CharactersAssetRecord* CharacterRecord();
  static FlowchartAssetRecord* FlowchartRecord();
};

}  // namespace Quenlow::Dialogue
