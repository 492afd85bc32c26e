/*
 * Chooses the menu dialog before the base command runs, so that the option goes to the right one,
 * and sums the option up for the editor.
 */
#include "dialogue/menus/vesk_menu.h"

#include "dialogue/menus/vesk_menu_dialog.h"
#include "engine/data/describe.h"
#include "flowchart/flowchart.h"

REGISTER_TYPE(VeskMenu);

void VeskMenu::Describe(Type<VeskMenu>& type) {
  type.Base<Menu>().Field("selectedDialog", &VeskMenu::selectedDialog);
}

void VeskMenu::OnEnter() {
  VeskMenuDialog::Prepare(setMenuDialog, selectedDialog);
  Menu::OnEnter();
}

std::string VeskMenu::GetSummary() const {
  // Without a block to name or a text to quote, the base command's summary serves.
  if (!targetBlock || text.empty()) return Menu::GetSummary();
  return "\"" + GetFlowchart().SubstituteVariables(text) + "\" : " + targetBlock->BlockName();
}
