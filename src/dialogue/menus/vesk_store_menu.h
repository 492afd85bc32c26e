#pragma once

#include "dialogue/menus/option_list.h"
#include "engine/core/event.h"

class NStoreObject;

// Offers a store's products and services with their prices, then some extra options, and goes straight on.
// It leaves out what is off sale or already owned. The buying is done by the blocks that the options run.
class VeskStoreMenu : public Command {
 public:
  static void Describe(Type<VeskStoreMenu>& type);
  // After each extra option.
  static Event<>& onEnableMultiMenu();

  void OnEnter() override;
  CommandInfo Info() const override {
    return {"Quenlow/Narrative Engine", "Multi Menu", "Displays a button in a multiple choice menu"};
  }
  std::string GetSummary() const override;
  std::vector<Block*> GetConnectedBlocks() const override;

  // The title, for translators.
  const std::string& GetStandardText() const { return menuTitle; }
  void SetStandardText(std::string text) { menuTitle = std::move(text); }
  const std::string& GetDescription() const { return menuTitle; }
  std::string GetStringId() const;

 private:
  void Show(MenuDialog& dialog) const;
  void OfferProduct(MenuDialog& dialog, const ListContainer& option) const;
  void OfferService(MenuDialog& dialog, const ListContainer& option) const;
  void OfferExtra(MenuDialog& dialog, const ListContainer& option) const;
  std::string TextOf(const ListContainer& option, bool isItem) const;
  std::string PriceTag(const ListContainer& option, bool isItem) const;
  void Add(MenuDialog& dialog, const ListContainer& option, const std::string& text,
           int templateNumber) const;

  Handle<NStoreObject> Store;
  ScriptText menuTitle;
  MasterList itemIds;
  MasterList servicesIds;
  MasterList genericOptions;
  std::string selectedDialog;
  // A product that stays on the menu takes the generic template only once it is owned.
  bool adBehave = false;
  // Counted from 1; 0 also means the first.
  int genericDialogTemplate = 0;
  int premiumDialogTemplate = 0;
  Handle<MenuDialog> setMenuDialog;
  std::string generalText = ListContainer::kDefaultText;
};
