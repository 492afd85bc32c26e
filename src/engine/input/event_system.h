#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/pointer_event.h"
#include "engine/input/raycaster.h"

class PointerPress;

// For the components of a node that is selected, or that stops being so.
class SelectionHandler {
 public:
  virtual ~SelectionHandler() = default;
  virtual void OnSelectionChanged(bool selected) = 0;
};

// Turns fingers and the mouse into pointer events for whatever lies under them. Deactivating its node blocks
// them and cancels any press under way; keys and the rest of Input go on.
class EventSystem : public Component {
 public:
  static void Describe(Type<EventSystem>& type);

  // The running one that was enabled last; null while pointers are blocked.
  static EventSystem* Current();

  // Everything under that point, front to back.
  static std::vector<RaycastHit> RaycastAll(Vec2 viewPoint) { return Raycaster::CastAll(viewPoint); }
  // The front one, or an empty hit.
  static RaycastHit RaycastFirst(Vec2 viewPoint);

  // These three accept null. The first of the node and its parents that handles the action.
  static Node* FindHandler(Node* node, PointerAction action);
  // To each handler on that very node. False when it has none.
  static bool Send(Node* node, PointerAction action, PointerEvent& event);
  // To the node that FindHandler gives, which is returned.
  static Node* Bubble(Node* node, PointerAction action, PointerEvent& event);

  // The node that has the keyboard. A press outside it ends the selection.
  Node* Selected() const { return selected.Get(); }
  void Select(Node* node);

  // How far a press may move and still be a click, in view pixels.
  float DragThreshold() const;

  // For the frame loop: delivers this frame's pointer input.
  static void DispatchFrame();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Take(const InputEvent& input);
  void Press(const InputEvent& input);
  std::shared_ptr<PointerPress> FindPress(const InputEvent& input) const;
  void CancelPresses();

  // In pixels of the reference screen.
  float dragThreshold = 24;
  Handle<Node> selected;
  // Shared, since a handler may cancel the very press that is calling it.
  std::vector<std::shared_ptr<PointerPress>> presses;
};
