/*
 * Builds up the menu on screen command by command: each Menu adds an option to the current dialog,
 * and MenuTimer and MenuShuffle then act on the current dialog as well. None of them waits for the
 * player's choice, and without a dialog they just continue.
 */
#include "flowchart/commands/menu.h"

#include "engine/data/describe.h"
#include "flowchart/dialogs/menu_dialog.h"
#include "flowchart/flowchart.h"

REGISTER_TYPE(Menu);
REGISTER_TYPE(MenuTimer);
REGISTER_TYPE(MenuShuffle);

void Menu::Describe(Type<Menu>& type) {
  type.Field("text", &Menu::text).Field("description", &Menu::description);
  type.Field("targetBlock", &Menu::targetBlock).Field("hideIfVisited", &Menu::hideIfVisited);
  type.Field("interactable", &Menu::interactable).Field("setMenuDialog", &Menu::setMenuDialog);
  type.Field("hideThisOption", &Menu::hideThisOption).Field("menuTitle", &Menu::menuTitle);
}

bool Menu::IsHidden() const {
  // A visit counts only if there is a target block. `hideThisOption` hides the option whatever the
  // count.
  return (hideIfVisited && targetBlock && targetBlock->GetExecutionCount() > 0) || hideThisOption.Value();
}

void Menu::OnEnter() {
  // Comes before the lookup, and the choice outlasts this command, so later options need not name
  // the dialog again.
  if (setMenuDialog) MenuDialog::ActiveMenuDialog() = setMenuDialog;
  if (MenuDialog* dialog = MenuDialog::GetMenuDialog()) {
    dialog->SetActive(true);
    // An option without a title makes no call, so it does not wipe a title that an earlier option
    // set.
    if (!menuTitle.empty()) dialog->SetTitle(GetFlowchart().SubstituteVariables(menuTitle));
    // A hidden option is still handed to the dialog, marked as hidden, and not left out here.
    dialog->AddOption(GetFlowchart().SubstituteVariables(text), interactable.Value(), IsHidden(),
                      targetBlock.Get(), 0, &ParentBlock());
  }
  Continue();
}

std::string Menu::GetSummary() const {
  if (!targetBlock) return "Error: No target block selected";
  if (text.empty()) return "Error: No button text selected";
  return "\"" + text + "\" : " + targetBlock->BlockName();
}

void MenuTimer::Describe(Type<MenuTimer>& type) {
  type.Field("seconds", &MenuTimer::seconds).Field("targetBlock", &MenuTimer::targetBlock);
}

void MenuTimer::OnEnter() {
  if (MenuDialog* dialog = MenuDialog::GetMenuDialog()) dialog->ShowTimer(seconds.Value(), targetBlock.Get());
  Continue();
}

void MenuShuffle::OnEnter() {
  if (MenuDialog* dialog = MenuDialog::GetMenuDialog()) dialog->Shuffle();
  Continue();
}
