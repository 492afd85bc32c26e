/*
 * Turns a click on a menu option into a report to listeners, followed by the option's own action.
 * ConfigMenuButton stores the configuration and the time, and makes Press the listener for clicks.
 * Press raises the shared event with what Parameters() gathers, then runs the stored call. The
 * time between the two is reported as TimeTaken, so a button that is used for another question has
 * to be configured again.
 */
#include "dialogue/menus/menu_dialog_button.h"

#include <fmt/format.h>

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "framework/time/n_time_manager.h"
#include "platform/run_state.h"

REGISTER_TYPE(MenuDialogButton);

namespace {

struct Presses {
  MenuDialogButton::PressEvent event;
};

std::string NameOf(const Block* block) { return block ? block->BlockName() : ""; }

}  // namespace

MenuDialogConfiguration::MenuDialogConfiguration(std::string cost, Action call, Block* commandParentBlock,
                                                 Block* dialogActionTargetBlock, std::string questionText)
    : cost(std::move(cost)),
      call(std::move(call)),
      commandParentBlock(commandParentBlock),
      dialogActionTargetBlock(dialogActionTargetBlock),
      questionText(std::move(questionText)) {}

std::string MenuDialogConfiguration::ToString() const {
  return fmt::format("Cost: {}, CallerBlock : {}, TargetBlock : {}, QuestionText : {}", cost,
                     NameOf(CommandParentBlock()), NameOf(DialogActionTargetBlock()), questionText);
}

void MenuDialogButton::Describe(Type<MenuDialogButton>& type) {
  type.Base<Button>().Field("title", &MenuDialogButton::title).Field("menuType", &MenuDialogButton::menuType);
}

MenuDialogButton::PressEvent& MenuDialogButton::onButtonPress() { return RunState<Presses>().event; }

void MenuDialogButton::ConfigMenuButton(MenuDialogConfiguration configuration) {
  configTime = NTimeManager::CurrentTime();
  config = std::move(configuration);
  // Without this, configuring a button a second time would leave the earlier listeners in place
  // beside the new one.
  onClick.Clear();
  onClick.Add(this, &MenuDialogButton::Press);
}

void MenuDialogButton::Press() {
  // Listeners get the block by reference, so without one nothing is raised. The call below runs
  // either way.
  if (Block* parent = config.CommandParentBlock())
    onButtonPress().Raise("Menu_" + parent->BlockName(), parent->GetFlowchart(), *parent, Parameters());
  // Runs from a copy, so the action stays whole even if it configures this button again and
  // replaces config.
  if (const Action call = config.Call()) call();
}

StringVariablesDictionary MenuDialogButton::Parameters() const {
  StringVariablesDictionary parameters;
  parameters["Type"] = menuType;
  // An option without a cost reports "0", not an empty text.
  parameters["Cost"] = config.Cost().empty() ? "0" : config.Cost();
  parameters["TimeTaken"] = std::to_string((NTimeManager::CurrentTime() - configTime).Seconds());
  parameters["QuestionText"] = config.QuestionText();
  parameters["ResponseText"] = title ? title->Text() : "";
  parameters["TargetBlock"] = NameOf(config.DialogActionTargetBlock());
  return parameters;
}
