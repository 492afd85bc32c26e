#pragma once

#include "engine/ui/button.h"
#include "flowchart/block.h"
#include "flowchart/variables/variable_data.h"

class TextView;

// What an option that reports its press knows of the question that it answers.
class MenuDialogConfiguration {
 public:
  MenuDialogConfiguration() = default;
  MenuDialogConfiguration(std::string cost, Action call, Block* commandParentBlock,
                          Block* dialogActionTargetBlock, std::string questionText);

  const std::string& Cost() const { return cost; }
  const Action& Call() const { return call; }
  Block* CommandParentBlock() const { return commandParentBlock.Get(); }
  Block* DialogActionTargetBlock() const { return dialogActionTargetBlock.Get(); }
  const std::string& QuestionText() const { return questionText; }
  std::string ToString() const;

 private:
  std::string cost;
  Action call;
  Handle<Block> commandParentBlock;
  Handle<Block> dialogActionTargetBlock;
  std::string questionText;
};

// An option that tells listeners what was chosen, and how long the choice took, before it acts.
class MenuDialogButton : public Button {
 public:
  using PressEvent = Event<const std::string&, Flowchart&, Block&, const StringVariablesDictionary&>;
  static void Describe(Type<MenuDialogButton>& type);
  static PressEvent& onButtonPress();

  const Handle<TextView>& Title() const { return title; }
  // Replaces whatever listened to its clicks.
  void ConfigMenuButton(MenuDialogConfiguration configuration);

 private:
  void Press();
  StringVariablesDictionary Parameters() const;

  Handle<TextView> title;
  std::string menuType = "Normal";
  MenuDialogConfiguration config;
  DateTime configTime;
};
