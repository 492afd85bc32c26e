#pragma once

#include <optional>
#include <string>
#include <vector>

class Flowchart;
class MenuDialog;
class SayDialog;

namespace Quenlow::Dialogue {

class CharactersAssetRecord;
class FlowchartAssetRecord;
class SayDialogAssetRecord;
class VeskCharacter;
class VeskFlowchart;
class VeskMenuAssetRecord;

// Where the game finds its scripts, characters and dialogue windows by name. Each is copied into the scene
// when it is first asked for, and that copy is kept. What is not found is null, without a word.
class NarrativeAssets {
 public:
  static FlowchartAssetRecord* Flowcharts();
  static CharactersAssetRecord* Characters();
  static SayDialogAssetRecord* Dialogs();
  static VeskMenuAssetRecord* Menus();

  static VeskFlowchart* GetActiveFlowchart(const std::string& key);
  static VeskCharacter* GetCharacter(const std::string& key);
  // An unknown name gets a plain window of its own.
  static SayDialog* GetSayDialogue(const std::string& key);
  static SayDialog* GetDefault(const std::string& key);
  static MenuDialog* GetMenuDialog(const std::string& key);
  static MenuDialog* GetDefaultMenuDialog(const std::string& key);
  static std::optional<std::vector<std::string>> GetDialogNames();

  // A tap that starts a script calls these three in turn, to end the conversation before it.
  static void StopAllBlocksInLastFlowcharts();
  static void ResetAllActiveSayDialogs();
  static void AssignLastFlowchart(Flowchart* flowchart);

  // Destroys the copies of scripts and say dialogs.
  static void CleanSceneNarrativeAssets();
};

}  // namespace Quenlow::Dialogue

using Quenlow::Dialogue::NarrativeAssets;
