#pragma once

#include "cheats/panel/cheats_ui_section.h"
#include "engine/data/resources.h"
#include "framework/save/collection.h"

class Button;
class TextField;
class VariableUIElement;

// The editor of every persistent variable, reached by collection or by search. Edits are staged until Save,
// which writes them without raising any variable's event.
class GodModeVarsCheatsUISection : public CheatsUISection {
 public:
  static void Describe(Type<GodModeVarsCheatsUISection>& type);

  void OnChangeFilter(const std::string& text);
  void OnClearFilter();
  void AddAllCollections();
  void OnOpenCollection(int index);
  void OnReturnButtonClick();
  // These three reach the open collection's edits, or all when none is open.
  void OnSaveButtonClick();
  void OnCancelButtonClick();
  void ClearVariablesInView();
  void OnCollectionChanged();

  void OnWake() override;
  void OnEnable() override;

 private:
  static constexpr int kNone = -1;

  const std::string& OpenName() const { return Collections.at(OnCollection)->NameCollection(); }
  std::vector<Guid> StagedInView() const;
  void AddRow(const VariableBase& variable, bool fullPath);

  Handle<Node> collectionsContent;
  Template<> collectionTemplate;
  Handle<TextField> filterText;
  Handle<Button> filterClear;
  Handle<Node> variablesContent;
  Template<VariableUIElement> variableTemplate;
  Handle<Node> FootButtons;
  Handle<Button> cancel;
  Handle<Button> save;
  Handle<Button> returnFromCollection;
  int OnCollection = kNone;
  std::vector<const Quenlow::ReroRarededed::Collection*> Collections;
};
