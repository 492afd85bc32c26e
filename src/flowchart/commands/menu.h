#pragma once

#include "flowchart/block.h"
#include "flowchart/script/script_text.h"
#include "flowchart/variables/variable_data.h"

class MenuDialog;

// Adds one option to the menu on screen and goes straight on, so its block ends with the menu still open.
class Menu : public Command {
 public:
  static void Describe(Type<Menu>& type);

  void OnEnter() override;
  std::string GetSummary() const override;
  std::vector<Block*> GetConnectedBlocks() const override { return {targetBlock.Get()}; }

  ScriptText text;
  Handle<Block> targetBlock;

 protected:
  bool IsHidden() const;

  std::string description;
  bool hideIfVisited = false;
  BooleanData interactable = true;
  Handle<MenuDialog> setMenuDialog;
  BooleanData hideThisOption = false;
  ScriptText menuTitle;
};

// After a menu's options: takes the choice away when the time is up, and runs a block instead.
class MenuTimer : public Command {
 public:
  static void Describe(Type<MenuTimer>& type);
  void OnEnter() override;

 private:
  FloatData seconds = 5.0f;
  Handle<Block> targetBlock;
};

// After a menu's options: puts them in a random order.
class MenuShuffle : public Command {
 public:
  void OnEnter() override;
};
