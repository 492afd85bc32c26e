/*
 * Fills one menu dialog from three lists in a fixed order: products, services, extras. OnEnter
 * prepares the dialog and passes it with each option to an Offer method. That method shows the
 * dialog, leaves out store entries that are not available, puts the label together and picks a
 * template. Add then hands the result to the dialog, together with the block that the option runs.
 * Template numbers count from 1 all the way to Add, which turns them into an index.
 */
#include "dialogue/menus/vesk_store_menu.h"

#include "dialogue/menus/vesk_menu_dialog.h"
#include "dialogue/trading/n_store_object.h"
#include "engine/data/describe.h"
#include "engine/data/resource_check.h"
#include "flowchart/flowchart.h"
#include "framework/time/n_time_manager.h"
#include "platform/run_state.h"
#include "platform/text_tools.h"
#include "services/localisation/localisation.h"

REGISTER_TYPE(VeskStoreMenu);

namespace {

struct StoreMenus {
  Event<> extraAdded;
};

// An unknown key gives an empty text, so its placeholder simply disappears from the label.
std::string TextOrNothing(const std::string& key) {
  return Localisation::KeyExist(key) ? Localisation::Text(key) : "";
}

// Below 1 the option names no template of its own. With a fallback of 2, an option's 0 gives 2,
// while its 3 stays 3.
int TemplateOf(const ListContainer& option, int fallback) {
  return option.dialogTemplate >= 1 ? option.dialogTemplate : fallback;
}

// Three products give "(3 Items)", and an empty list adds nothing to the summary.
std::string CountOf(const MasterList& list, std::string_view what) {
  return list.arrayOptions.empty() ? "" : fmt::format("({} {})", list.arrayOptions.size(), what);
}

}  // namespace

void VeskStoreMenu::Describe(Type<VeskStoreMenu>& type) {
  type.Field("Store", &VeskStoreMenu::Store).Field("menuTitle", &VeskStoreMenu::menuTitle);
  type.Field("itemIds", &VeskStoreMenu::itemIds).Field("servicesIds", &VeskStoreMenu::servicesIds);
  type.Field("genericOptions", &VeskStoreMenu::genericOptions);
  type.Field("selectedDialog", &VeskStoreMenu::selectedDialog).Field("adBehave", &VeskStoreMenu::adBehave);
  type.Field("genericDialogTemplate", &VeskStoreMenu::genericDialogTemplate);
  type.Field("premiumDialogTemplate", &VeskStoreMenu::premiumDialogTemplate);
  type.Field("setMenuDialog", &VeskStoreMenu::setMenuDialog)
      .Field("generalText", &VeskStoreMenu::generalText);
  // In play a missing store would stop the script with the menu half made.
  type.Check([](const VeskStoreMenu& menu, Checker& check) {
    // Extras never use the store, so a menu that has only generic options passes without one.
    if (!menu.Store && !(menu.itemIds.arrayOptions.empty() && menu.servicesIds.arrayOptions.empty()))
      check.Problem("a store menu that sells needs its Store");
  });
}

Event<>& VeskStoreMenu::onEnableMultiMenu() { return RunState<StoreMenus>().extraAdded; }

void VeskStoreMenu::OnEnter() {
  // With no menu dialog nothing is offered, but the script still goes on.
  if (MenuDialog* dialog = VeskMenuDialog::Prepare(setMenuDialog, selectedDialog)) {
    for (const ListContainer& option : itemIds.arrayOptions) OfferProduct(*dialog, option);
    for (const ListContainer& option : servicesIds.arrayOptions) OfferService(*dialog, option);
    for (const ListContainer& option : genericOptions.arrayOptions) OfferExtra(*dialog, option);
  }
  Continue();
}

// Each Offer method calls this before it decides anything, so the dialog opens with its title even
// when every product is then left out. An empty menuTitle leaves the dialog's title as it was.
void VeskStoreMenu::Show(MenuDialog& dialog) const {
  dialog.SetActive(true);
  if (!menuTitle.empty()) dialog.SetTitle(GetFlowchart().SubstituteVariables(menuTitle));
}

void VeskStoreMenu::OfferProduct(MenuDialog& dialog, const ListContainer& option) const {
  Show(dialog);
  if (!Store->IsAvailable(option.itemIds, NTimeManager::CurrentTime(), true)) return;
  const InventoryItemBase& item = Store->GetInventoryItem(option.itemIds);
  // The limit itself is already full: 2 held of 3 leaves room, 3 of 3 does not.
  const bool hasRoom = item.GetUnitsFromSaveManager() < item.TopAmmountLimit();
  if (!hasRoom && !option.showIfUnlocked) return;

  // This choice overrides the option's own dialogTemplate. With showIfUnlocked set and adBehave
  // off, the generic template is used at once; with adBehave on, only when the item is unlocked.
  // In the other cases the option's own number counts, and then the premium one.
  const bool looksGeneric = option.showIfUnlocked && (!adBehave || item.IsUnlocked());
  // A product that the player can hold no more of is listed without a price.
  Add(dialog, option, TextOf(option, true) + (hasRoom ? PriceTag(option, true) : ""),
      looksGeneric ? genericDialogTemplate : TemplateOf(option, premiumDialogTemplate));
}

void VeskStoreMenu::OfferService(MenuDialog& dialog, const ListContainer& option) const {
  Show(dialog);
  if (!Store->IsAvailable(option.itemIds, NTimeManager::CurrentTime(), false)) return;
  Add(dialog, option, TextOf(option, false) + PriceTag(option, false),
      TemplateOf(option, premiumDialogTemplate));
}

void VeskStoreMenu::OfferExtra(MenuDialog& dialog, const ListContainer& option) const {
  Show(dialog);
  // An extra has no store entry behind it, so only variables are filled in. A <Name> in its text
  // would stay as written.
  Add(dialog, option, GetFlowchart().SubstituteVariables(option.text),
      TemplateOf(option, genericDialogTemplate));
  // Raised after Add, so listeners run when the option is already on the dialog.
  onEnableMultiMenu().Raise();
}

std::string VeskStoreMenu::TextOf(const ListContainer& option, bool isItem) const {
  const GenericObject& entry = Store->GetEntry(option.itemIds, isItem);
  // Variables go first, so names and descriptions put in afterwards are not searched for them
  // here. With the name "Tea" and the description "Hot", "<Name> - <Description>" becomes "Tea -
  // Hot".
  std::string text = GetFlowchart().SubstituteVariables(option.text);
  text = TextTools::Replace(text, "<Name>", TextOrNothing(entry.nameKey));
  return TextTools::Replace(text, "<Description>", TextOrNothing(entry.descriptionKey));
}

std::string VeskStoreMenu::PriceTag(const ListContainer& option, bool isItem) const {
  // The price is the one that holds while the menu is being built; the label does not follow later
  // changes.
  return fmt::format("<price>{}</price>",
                     Store->getPrice(option.itemIds, NTimeManager::CurrentTime(), isItem));
}

void VeskStoreMenu::Add(MenuDialog& dialog, const ListContainer& option, const std::string& text,
                        int templateNumber) const {
  // Templates count from 1 and the dialog's index from 0: 2 becomes 1, and both 1 and 0 become 0.
  // A hidden option is still added, marked as hidden.
  dialog.AddOption(text, option.interactable.Value(), option.IsHidden(), option.block.Get(),
                   std::max(templateNumber - 1, 0), &ParentBlock());
}

std::string VeskStoreMenu::GetSummary() const {
  if (!Store) return "Error: No store selected";
  return fmt::format("Store: \"{}\" {}{}{}", Store->storeName, CountOf(itemIds, "Items"),
                     CountOf(servicesIds, "Services"), CountOf(genericOptions, "Generic options"));
}

// Options without a block are skipped, and a block that two options share is listed twice.
std::vector<Block*> VeskStoreMenu::GetConnectedBlocks() const {
  std::vector<Block*> blocks;
  for (const MasterList* list : {&itemIds, &servicesIds, &genericOptions})
    for (const ListContainer& option : list->arrayOptions)
      if (option.block) blocks.push_back(option.block.Get());
  return blocks;
}

// With the localisation id "Harbour" and item 12 this gives "MENU.Harbour.12".
std::string VeskStoreMenu::GetStringId() const {
  return fmt::format("MENU.{}.{}", GetFlowchart().LocalizationId(), ItemId());
}
