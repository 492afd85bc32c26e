#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/pointer_event.h"

// Offers a node's pointer events to authored calls and to listeners elsewhere. It handles only those that
// have any, so the others still bubble up to its parents.
class PointerTrigger : public Component {
 public:
  static void Describe(Type<PointerTrigger>& type);

  Event<PointerEvent&>& On(PointerAction action);
  // Removes every listener and every authored call.
  void Clear();

  Event<PointerEvent&> onDown, onUp, onClick, onExit, onBeginDrag, onDrag, onEndDrag, onWheel;
};
