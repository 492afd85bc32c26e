/*
 * Shows the variable editor's pages in a single content node: the collections, the variables of an
 * open collection, or the matches of a search. OnCollection decides which collection the search,
 * Save and Cancel reach. Rows are thrown away at each rebuild, so edits live in StagedVariables
 * and are read back from there. Its onChanged event drives the foot buttons.
 */
#include "cheats/variables/god_mode_vars_cheats_ui_section.h"

#include "cheats/panel/list_tools.h"
#include "cheats/variables/staged_variables.h"
#include "cheats/variables/variable_ui_element.h"
#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "framework/save/save_controller.h"
#include "framework/save/save_manager.h"
#include "platform/text_tools.h"

REGISTER_TYPE(GodModeVarsCheatsUISection);

namespace {

StagedVariables& Staged() { return StagedVariables::OfThisRun(); }

}  // namespace

void GodModeVarsCheatsUISection::Describe(Type<GodModeVarsCheatsUISection>& type) {
  using Self = GodModeVarsCheatsUISection;
  type.Base<CheatsUISection>();
  type.Field("collectionsContent", &Self::collectionsContent);
  type.Field("collectionTemplate", &Self::collectionTemplate).Field("filterText", &Self::filterText);
  type.Field("filterClear", &Self::filterClear).Field("variablesContent", &Self::variablesContent);
  type.Field("variableTemplate", &Self::variableTemplate).Field("FootButtons", &Self::FootButtons);
  type.Field("cancel", &Self::cancel).Field("save", &Self::save);
  type.Field("returnFromCollection", &Self::returnFromCollection);
}

void GodModeVarsCheatsUISection::OnWake() {
  using Self = GodModeVarsCheatsUISection;
  Staged().onChanged.Add(this, &Self::OnCollectionChanged);
  filterText->onValueChanged.Add(this, &Self::OnChangeFilter);
  filterClear->onClick.Add(this, &Self::OnClearFilter);
  save->onClick.Add(this, &Self::OnSaveButtonClick);
  cancel->onClick.Add(this, &Self::OnCancelButtonClick);
  returnFromCollection->onClick.Add(this, &Self::OnReturnButtonClick);
  // Pointers into the save's own list are kept, so that list must not be moved or replaced while
  // this section lives.
  for (const auto& collection : SaveManager::SaveScritableFile().Collections.Collections)
    Collections.push_back(&collection);
}

void GodModeVarsCheatsUISection::OnEnable() {
  OnReturnButtonClick();
  // Comes last, because the return above shows the buttons when edits are still staged from an
  // earlier visit.
  FootButtons->SetActive(false);
}

void GodModeVarsCheatsUISection::OnCollectionChanged() { FootButtons->SetActive(!Staged().All().empty()); }

void GodModeVarsCheatsUISection::AddAllCollections() {
  ListTools::Empty(*variablesContent);
  // The first collection is reached only by the search.
  for (int index = 1; index < std::ssize(Collections); ++index) {
    const std::string& collection = Collections[index]->NameCollection();
    Button& button = ListTools::AddGroupButton(*collectionTemplate, *variablesContent, collection);
    // The button's second child marks a collection that has staged edits.
    button.GetNode().Child(1).SetActive(!Staged().In(collection).empty());
    // The index is a position in Collections, which must therefore keep its order while the
    // buttons exist.
    button.onClick.Add(this, [this, index] { OnOpenCollection(index); });
  }
}

void GodModeVarsCheatsUISection::OnOpenCollection(int index) {
  // Set before the rest, because OpenName and StagedInView both read it.
  OnCollection = index;
  ListTools::ShowReturn(*returnFromCollection, OpenName());
  ListTools::Empty(*variablesContent);
  for (const VariableBase* variable : Collections[index]->GetListVariables()) AddRow(*variable, false);
  FootButtons->SetActive(!StagedInView().empty());
}

void GodModeVarsCheatsUISection::AddRow(const VariableBase& variable, bool fullPath) {
  VariableUIElement& row = Instantiate(*variableTemplate, variablesContent.Get());
  row.GetNode().SetName(variable.NameVariable());
  // Passing the staged text lets a rebuilt row show an unsaved edit again.
  row.Initialize(variable, fullPath, Staged().TextOf(variable.IdVariable()));
}

void GodModeVarsCheatsUISection::OnReturnButtonClick() {
  // Reset first: clearing a filled filter below runs OnChangeFilter, which would otherwise open
  // the same collection again.
  OnCollection = kNone;
  ListTools::ShowReturn(*returnFromCollection);
  AddAllCollections();
  OnCollectionChanged();
  OnClearFilter();
}

void GodModeVarsCheatsUISection::OnChangeFilter(const std::string& text) {
  const bool anyOpen = OnCollection != kNone;
  filterClear->GetNode().SetActive(!text.empty());
  if (text.empty()) return anyOpen ? OnOpenCollection(OnCollection) : AddAllCollections();

  ListTools::Empty(*variablesContent);
  // Keys have the form collection:variable. With Shop open, typing co searches for Shop:co, and a
  // match Shop:coins is split below into Shop and coins.
  auto keys = SaveManager::GetPersistentVariableMatchWith(anyOpen ? OpenName() + ":" + text : text);
  // The minimum matters, since resize would otherwise pad a short list with empty keys.
  keys.resize(std::min(keys.size(), ListTools::kMostMatches));
  for (const std::string& key : keys) {
    const size_t colon = key.find(':');
    AddRow(*SaveManager::GetPersistentVariableBase(key.substr(0, colon), key.substr(colon + 1)), !anyOpen);
  }
}

void GodModeVarsCheatsUISection::OnClearFilter() {
  filterText->SetText("");
  filterClear->GetNode().SetActive(false);
}

std::vector<Guid> GodModeVarsCheatsUISection::StagedInView() const {
  // Both calls return copies, so the loops over this result can unstage ids, which erases them
  // from the staged lists, without upsetting the iteration.
  return OnCollection == kNone ? Staged().All() : Staged().In(OpenName());
}

void GodModeVarsCheatsUISection::OnSaveButtonClick() {
  std::vector<std::string> refused;
  for (const Guid id : StagedInView())
    if (!Staged().Save(id)) refused.push_back(SaveManager::GetPersistentVariableBase(id)->NameVariable());
  NotifyResult(refused.empty() ? "" : "Not valid, still staged: " + TextTools::Join(refused, ", "));
  if (OnCollection == kNone)
    AddAllCollections();
  else
    OnReturnButtonClick();
}

void GodModeVarsCheatsUISection::OnCancelButtonClick() {
  ClearVariablesInView();
  AddAllCollections();
}

void GodModeVarsCheatsUISection::ClearVariablesInView() {
  // Each call raises onChanged, so the foot buttons follow without a call here.
  for (const Guid id : StagedInView()) Staged().Unstage(id);
}
