#pragma once

#include "flowchart/block.h"
#include "flowchart/script/script_text.h"
#include "flowchart/variables/variable_data.h"

class MenuDialog;

// One option of a store's menu.
struct ListContainer {
  static constexpr const char* kDefaultText = "<Name> - <Description>";
  static void Describe(Type<ListContainer>& type);

  ListContainer() = default;
  ListContainer(int itemIds, std::string text) : itemIds(itemIds), text(std::move(text)) {}

  bool IsHidden() const;

  // The product's or service's place in the store.
  int itemIds = 0;
  ScriptText text = kDefaultText;
  std::string description;
  Handle<Block> block;
  bool hideIfVisited = false;
  BooleanData interactable = true;
  BooleanData hideThisOption = false;
  Handle<MenuDialog> setMenuDialog;
  // Counted from 1; 0 leaves the choice to the command.
  int dialogTemplate = 0;
  // A product stays on the menu when the player can hold no more of it.
  bool showIfUnlocked = false;
};

// The options of one kind: products, services or extras.
struct MasterList {
  static void Describe(Type<MasterList>& type);

  // The last option for that entry of the store, or -1.
  int getIndex(int item) const;
  bool containsId(int item) const { return getIndex(item) >= 0; }

  std::vector<ListContainer> arrayOptions;
};
