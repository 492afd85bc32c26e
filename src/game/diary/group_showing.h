#pragma once

#include "engine/ui/canvas_group.h"

// A hidden group also lets the pointer through.
inline void SetShown(CanvasGroup& group, bool shown) {
  group.alpha = shown ? 1 : 0;
  group.interactable = shown;
  group.blocksRaycasts = shown;
}
