/*
 * Fills a rolling list with birth years, newest first, and stores the one the player accepts.
 * OnWake builds the entries and binds the list and the button, and a routine then moves the list
 * to its blank entry. From there Select follows the centred entry and decides whether the button
 * works, and Accept writes that entry's text to the preferences. Both find the entry by its
 * position in items.
 */
#include "services/privacy/age_designation_controller.h"

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "engine/ui/snap_list.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/run_state.h"
#include "services/analytics/analytics_manager.h"
#include "services/privacy/ccpa.h"

namespace {

// The list opens on a blank entry between the children's years and everyone else's.
constexpr int kPlaceholderIndex = 12;
constexpr std::string_view kPlaceholder = "_ _ _ _";

struct PickerEvents {
  Event<> accepted;
};

}  // namespace

REGISTER_TYPE(AgeDesignationItem);
REGISTER_TYPE(AgeDesignationController);

void AgeDesignationItem::Describe(Type<AgeDesignationItem>& type) {
  type.Field("text", &AgeDesignationItem::text);
}

void AgeDesignationController::Describe(Type<AgeDesignationController>& type) {
  using Self = AgeDesignationController;
  type.Field("scroll", &Self::scroll).Field("itemsHolder", &Self::itemsHolder);
  type.Field("maxYears", &Self::maxYears).Field("itemPrefab", &Self::itemPrefab);
  type.Field("acceptButton", &Self::acceptButton).Field("ageText", &Self::ageText);
  type.Field("canAcceptChildren", &Self::canAcceptChildren);
}

Event<>& AgeDesignationController::OnAccepted() { return RunState<PickerEvents>().accepted; }

void AgeDesignationController::OnWake() {
  acceptButton->SetInteractable(false);
  const int thisYear = Clock::Now().Year();
  for (int age = 0; age < maxYears; ++age) {
    // The blank entry goes in ahead of age 12 and pushes the later ones down by one. If this year
    // were 2024, index 11 would hold 2013, index 12 the blank and index 13 the year 2012.
    if (age == kPlaceholderIndex) AddItem(std::string(kPlaceholder));
    AddItem(std::to_string(thisYear - age));
  }
  scroll->onCentredChanged.Add(this, &AgeDesignationController::Select);
  acceptButton->onClick.Add(this, &AgeDesignationController::Accept);
  Start(ShowPlaceholder());
}

void AgeDesignationController::AddItem(std::string text) {
  AgeDesignationItem& item = Instantiate(*itemPrefab, itemsHolder.Get());
  item.GetNode().SetName(text);
  item.Text()->SetText(std::move(text));
  // Entries are kept in the order they are created under the holder, so the index that the list
  // reports also finds the entry here.
  items.emplace_back(&item);
}

// The list's layout wakes after this component, so it cannot be measured sooner.
Routine AgeDesignationController::ShowPlaceholder() {
  co_await EndOfFrame();
  scroll->Arrange();
  scroll->JumpTo(kPlaceholderIndex);
}

void AgeDesignationController::Select(int index) {
  currentSelectedIndex = index;
  // The blank matches neither comparison, so it can't be accepted. Indices 0 to 11, the years for
  // ages 0 to 11, pass only with canAcceptChildren set.
  acceptButton->SetInteractable(index > kPlaceholderIndex ||
                                (index < kPlaceholderIndex && canAcceptChildren));
  ageText->SetText(items.at(index)->Text()->Text());
}

void AgeDesignationController::Accept() {
  // The year is stored before the event is raised, so a listener can already read it.
  Preferences::SetString(PrivacyKeys::kBirthYear, items.at(currentSelectedIndex)->Text()->Text());
  OnAccepted().Raise();
  GetNode().SetActive(false);
  Log::Warning("0_AgeGate");
  AnalyticsManager::SendEvents("0_AgeGate");
  AnalyticsManager::SendEngineAnalitics("0_AgeGate");
}
