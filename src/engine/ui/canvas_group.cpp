/*
 * Exposes the group's fields and setters by name, and decides whether widgets at a node may act by
 * walking up through its ancestors.
 */
#include "engine/ui/canvas_group.h"

#include "engine/data/describe.h"

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha).Field("interactable", &CanvasGroup::interactable);
  type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  type.Operation("SetAlpha", &CanvasGroup::SetAlpha)
      .Operation("SetInteractable", &CanvasGroup::SetInteractable);
  type.Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    // The node's own group counts too, and one refusal anywhere above settles it. A disabled group
    // is passed over.
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}
