/*
 * Ties the fields of menu options and their lists to the names that data uses for them, and
 * answers whether an option is hidden and where an entry stands in its list.
 */
#include "dialogue/menus/option_list.h"

#include "engine/data/describe.h"
#include "flowchart/dialogs/menu_dialog.h"

void ListContainer::Describe(Type<ListContainer>& type) {
  type.Field("itemIds", &ListContainer::itemIds).Field("text", &ListContainer::text);
  type.Field("description", &ListContainer::description).Field("block", &ListContainer::block);
  type.Field("hideIfVisited", &ListContainer::hideIfVisited)
      .Field("interactable", &ListContainer::interactable);
  type.Field("hideThisOption", &ListContainer::hideThisOption)
      .Field("setMenuDialog", &ListContainer::setMenuDialog);
  type.Field("dialogTemplate", &ListContainer::dialogTemplate)
      .Field("showIfUnlocked", &ListContainer::showIfUnlocked);
}

bool ListContainer::IsHidden() const {
  // Either reason is enough. An option without a block never counts as visited.
  return (hideIfVisited && block && block->GetExecutionCount() > 0) || hideThisOption.Value();
}

void MasterList::Describe(Type<MasterList>& type) {
  type.Field("arrayOptions", &MasterList::arrayOptions).Shorthand("arrayOptions");
}

int MasterList::getIndex(int item) const {
  // Searching from the end lets the last duplicate win: for ids 4, 7, 4, item 4 gives 2. The cast
  // comes before the subtraction, so an empty list starts at -1 and skips the loop.
  int index = static_cast<int>(arrayOptions.size()) - 1;
  while (index >= 0 && arrayOptions[index].itemIds != item) --index;
  return index;
}
