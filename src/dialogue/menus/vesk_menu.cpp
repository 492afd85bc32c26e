#include "dialogue/menus/vesk_menu.h"

#include "dialogue/menus/vesk_menu_dialog.h"
#include "engine/data/describe.h"

REGISTER_TYPE(VeskMenu);

void VeskMenu::Describe(Type<VeskMenu>& type) {
  type.Base<Menu>().Field("selectedDialog", &VeskMenu::selectedDialog);
}

void VeskMenu::OnEnter() {
  VeskMenuDialog::Prepare(setMenuDialog, selectedDialog);
  Menu::OnEnter();
}
