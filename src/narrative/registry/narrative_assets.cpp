/*
 * Finds narrative templates by key in their folder records, copies one into the scene when it is
 * first asked for, and hands out that same copy while it lives. The copies sit in one per-run
 * struct, which the getters fill and the scene cleaning partly empties. Say and menu dialogs fall
 * back to a default prefab when no template is found, while flowcharts and characters give null.
 * The last flowchart is remembered beside them so that its blocks can be stopped later.
 */
#include "narrative/registry/narrative_assets.h"

#include "flowchart/dialogs/writer.h"
#include "flowchart/script_host.h"
#include "narrative/registry/asset_records.h"
#include "platform/run_state.h"

namespace Quenlow::Dialogue {

namespace {

template <class T>
using Cache = OrderedMap<std::string, Handle<T>>;

struct LiveCopies {
  Cache<VeskFlowchart> activeFlowcharts;
  Cache<VeskCharacter> activeCharacters;
  Cache<SayDialog> activeDialogs;
  Cache<MenuDialog> activeMenuDialogs;
  Handle<Flowchart> lastFlowChart;
  bool dialogsListed = false;
};

LiveCopies& Live() { return RunState<LiveCopies>(); }

// Tries the cache, then the record, then the record once more after a Refresh, because a record
// lists nothing until it has been refreshed. A miss is not remembered, so an unknown key refreshes
// the record again at the next call unless the caller caches a default under it.
template <class T, class AssetRecord>
T* CopyOnce(Cache<T>& cache, AssetRecord* record, const std::string& key) {
  // An entry whose handle has gone empty counts as absent; a new copy then replaces it under the
  // same key.
  if (const Handle<T>* cached = cache.Find(key); cached && *cached) return cached->Get();
  if (!record) return nullptr;
  const T* original = dynamic_cast<T*>(record->GetAssetByKey(key));
  if (!original) {
    record->Refresh();
    original = dynamic_cast<T*>(record->GetAssetByKey(key));
  }
  if (!original) return nullptr;
  T& copy = Instantiate(*original);
  copy.GetNode().SetName(original->GetNode().Name());
  cache[key] = copy;
  return &copy;
}

// Stores the default under the requested key, so the next request for that unknown name ends at
// the cache in CopyOnce. It does not look in the cache itself; the keyed getters have done so
// before they come here. The copy starts inactive.
template <class T>
T* CopyDefault(Cache<T>& cache, const std::string& name, const std::string& key) {
  const T* original = Resources::Load<T>("Prefabs/" + name);
  if (!original) return nullptr;
  T& copy = Instantiate(*original);
  copy.GetNode().SetActive(false);
  copy.GetNode().SetName(name);
  cache[key] = copy;
  return &copy;
}

template <class T>
void DestroyAll(Cache<T>& cache) {
  // The exchange empties the cache before the first Destroy, so anything that runs during
  // destruction finds no dying copies there. The loop keeps the old map alive until it ends.
  for (const auto& [key, copy] : std::exchange(cache, {}))
    if (copy) copy->GetNode().Destroy();
}

// The assignment runs as a side effect of static initialization, which lets the script host reach
// say dialogs through a pointer. The bool only gives it a place to run.
[[maybe_unused]] const bool kProvidesDialogs =
    (ScriptHost::Get().sayDialog = &NarrativeAssets::GetSayDialogue, true);

}  // namespace

FlowchartAssetRecord* NarrativeAssets::Flowcharts() {
  return Resources::Load<FlowchartAssetRecord>("SkeinFlowcharts/FlowchartRecord");
}

CharactersAssetRecord* NarrativeAssets::Characters() {
  return Resources::Load<CharactersAssetRecord>("SkeinCharacters/CharactersRecord");
}

SayDialogAssetRecord* NarrativeAssets::Dialogs() {
  auto* record = Resources::Load<SayDialogAssetRecord>("SayDialogs/SayDialogRecord");
  // Refreshes on the first successful load of a run only. The flag stays unset while the record is
  // missing, because the exchange is then not reached.
  if (record && !std::exchange(Live().dialogsListed, true)) record->Refresh();
  return record;
}

VeskMenuAssetRecord* NarrativeAssets::Menus() {
  return Resources::Load<VeskMenuAssetRecord>("SkeinMenuDialog/MenuDialogRecord");
}

VeskFlowchart* NarrativeAssets::GetActiveFlowchart(const std::string& key) {
  return CopyOnce(Live().activeFlowcharts, Flowcharts(), key);
}

VeskCharacter* NarrativeAssets::GetCharacter(const std::string& key) {
  return CopyOnce(Live().activeCharacters, Characters(), key);
}

SayDialog* NarrativeAssets::GetSayDialogue(const std::string& key) {
  SayDialog* dialog = CopyOnce(Live().activeDialogs, Dialogs(), key);
  return dialog ? dialog : GetDefault(key);
}

SayDialog* NarrativeAssets::GetDefault(const std::string& key) {
  return CopyDefault(Live().activeDialogs, "SayDialog", key);
}

MenuDialog* NarrativeAssets::GetMenuDialog(const std::string& key) {
  MenuDialog* dialog = CopyOnce(Live().activeMenuDialogs, Menus(), key);
  return dialog ? dialog : GetDefaultMenuDialog(key);
}

MenuDialog* NarrativeAssets::GetDefaultMenuDialog(const std::string& key) {
  return CopyDefault(Live().activeMenuDialogs, "MenuDialog", key);
}

// Null means that there is no record, and an empty list means a record without dialogs.
std::optional<std::vector<std::string>> NarrativeAssets::GetDialogNames() {
  SayDialogAssetRecord* record = Dialogs();
  if (!record) return std::nullopt;
  record->Refresh();
  return record->GetCharacterNames().value_or(std::vector<std::string>());
}

void NarrativeAssets::StopAllBlocksInLastFlowcharts() {
  // Forgets the flowchart as it takes it, so a second call does nothing until another is assigned.
  Flowchart* last = std::exchange(Live().lastFlowChart, nullptr).Get();
  if (!last) return;
  for (Flowchart* flowchart : last->GetNode().GetAllInChildren<Flowchart>()) flowchart->StopAllBlocks();
}

void NarrativeAssets::ResetAllActiveSayDialogs() {
  for (const auto& [key, dialog] : Live().activeDialogs)
    if (dialog) dialog->GetWriter().Reset();
}

void NarrativeAssets::AssignLastFlowchart(Flowchart* flowchart) { Live().lastFlowChart = flowchart; }

// Character and menu dialog copies stay cached. Asking for a cleaned key again makes a new copy.
void NarrativeAssets::CleanSceneNarrativeAssets() {
  DestroyAll(Live().activeFlowcharts);
  DestroyAll(Live().activeDialogs);
}

}  // namespace Quenlow::Dialogue
