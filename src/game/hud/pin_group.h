#pragma once

#include "engine/ui/canvas_group.h"

// A hidden pin stays active, so that it can go on watching for its moment.
inline void ShowPinGroup(CanvasGroup& group, bool show) {
  group.alpha = show ? 1 : 0;
  group.interactable = show;
  group.blocksRaycasts = show;
}
