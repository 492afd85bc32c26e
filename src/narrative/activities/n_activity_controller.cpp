/*
 * Spawns an activity from its template and readies the new instance. GenerateInstance copies the
 * template under the given parent, then spends the consumables named by the record's rules, noting
 * each in the scene's runtime data so that a later spawn skips it. As an instance wakes, it orders
 * its sorting groups by depth and then lets its interaction controller bind itself. The record in
 * `data` supplies the id, the rules and the focus settings.
 */
#include "narrative/activities/n_activity_controller.h"

#include <algorithm>

#include "engine/data/describe.h"
#include "engine/render/drawable.h"
#include "narrative/activities/n_interaction_controller.h"
#include "narrative/inventory/n_inventory_manager.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_scene_data.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NActivityController);

namespace {

// The used list belongs to the scene, so an item that two of its activities name is spent by the
// first to spawn and skipped by the second.
void ConsumeItems(const NActivityData& activity) {
  std::vector<int> ids;
  for (const auto& item : activity.ExclusionDependencies().ConsumableItems()) ids.push_back(item.id);
  InventoryRecordBase* inventory =
      ids.empty() ? nullptr : NInventoryManager::GetInventoryFromType(eInventoryType::Items);
  if (!inventory) return;

  NSceneRuntimeData& saved = activity.Scene()->RuntimeData();
  for (const InventoryItemBase* item : inventory->GetItemsByIds(ids)) {
    // A count below zero would read as unlocked.
    if (item->GetUnitsFromSaveManager() <= 0 || std::ranges::count(saved.UsedItems(), item->Id()) > 0)
      continue;
    inventory->AddAmmountToItem(-1, *item);
    saved.AddUsedItem(item->Id());
  }
}

}  // namespace

void NActivityController::Describe(Type<NActivityController>& type) {
  using Self = NActivityController;
  type.Field("data", &Self::data).Field("interactionController", &Self::interactionController);
  type.Field("useAutoSorting", &Self::useAutoSorting).Field("fakeOffset", &Self::fakeOffset);
  type.Field("isTutorial", &Self::isTutorial).Operation("Sort", &Self::Sort);
}

NActivityData* NActivityController::Data() const { return data.Get(); }

int NActivityController::Id() const { return data->Id(); }

NInteractionControllerBase* NActivityController::InteractionController() const {
  return interactionController.Get();
}

NActivityController& NActivityController::GenerateInstance(Node* parent) const {
  NActivityController& instance = Instantiate(*this, parent);
  ConsumeItems(*data);
  return instance;
}

void NActivityController::Sort() {
  // A tutorial, or an activity with auto sorting off, keeps the orders its groups already have.
  if (isTutorial || !useAutoSorting) return;
  for (SortingGroup* group : GetNode().GetAllInChildren<SortingGroup>(Search::All)) {
    const float depth = GetNode().ToWorld(group->GetNode().LocalPosition()).z;
    // With `fakeOffset` 0, depth 2 gives order -20 and depth 2.5 gives -25, further back. The cast
    // drops the fraction, so groups less than a tenth apart can share an order.
    group->SetOrder(static_cast<int>((fakeOffset - depth) * 10));
  }
}

void NActivityController::OnWake() {
  Sort();
  if (interactionController) interactionController->Init();
}

Vec3 NActivityController::FocusPosition() const { return GetNode().Position(); }

const FocusSettings& NActivityController::GetFocusSettings() const { return data->FocusSettings(); }

}  // namespace Quenlow::NarrativeEngine
