#pragma once

#include "flowchart/commands/menu.h"

// One plain option, on a menu dialog that may be chosen by name. The island's scripts write it as `Menu`.
class VeskMenu : public Menu {
 public:
  static void Describe(Type<VeskMenu>& type);

  void OnEnter() override;
  CommandInfo Info() const override {
    return {"", "Menu (Vesk)", "Displays a button in a multiple choice menu"};
  }
  // In the words that the option shows.
  std::string GetSummary() const override;

 private:
  std::string selectedDialog;
};
