/*
 * Empties a list and fills it with buttons cloned from a pattern node. The text of such a button
 * sits in its first child, so a pattern without a Label there cannot be used.
 */
#include "cheats/panel/list_tools.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace ListTools {

Label& CaptionOf(const Node& button) { return *button.Child(0).Get<Label>(); }

void Empty(Node& list) {
  for (Node* child : list.Children()) child->Destroy();
  // A list outside any ScrollView is emptied all the same.
  if (auto* view = list.GetInParents<ScrollView>()) view->JumpToStart();
}

Button& AddGroupButton(const Node& pattern, Node& list, const std::string& caption) {
  Node& made = Instantiate(pattern, &list);
  made.SetName(caption);
  CaptionOf(made).SetText(caption);
  return *made.Get<Button>();
}

void ShowReturn(Button& button, const std::string& openGroup) {
  button.SetInteractable(!openGroup.empty());
  CaptionOf(button.GetNode()).SetText(openGroup.empty() ? "< Return" : "< Return from \"" + openGroup + "\"");
}

}  // namespace ListTools
