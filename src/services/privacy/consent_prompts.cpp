// The popup navigator's privacy prompts.

#include <fmt/format.h>
#include "platform/clock.h"

#include "platform/preferences.h"
#include "services/analytics/analytics_manager.h"
#include "services/popups/confirmation_popup.h"
#include "services/popups/popup_navigation_controller.h"
#include "services/privacy/ccpa.h"

namespace {

using Navigator = PopupNavigationController;
using Answer = void (Navigator::*)();

// Opens one prompt with a handler for each answer. Everything else is closed before the lookup, so
// nothing is left open if the popup is missing. The handlers are set before the push, while the
// popup is not yet open.
void Ask(Navigator& navigator, std::string_view name, Answer accept, Answer cancel) {
  navigator.CloseAll();
  auto* popup = navigator.GetPopup<ConfirmationPopup>(name);
  if (!popup) return;
  popup->SetOnAccept({&navigator, accept});
  popup->SetOnCancel({&navigator, cancel});
  navigator.PushNavigationItem(popup);
}

// Sends the same event name down both analytics routes, so the two can be matched.
void Report(const std::string& event) {
  AnalyticsManager::SendEvents(event);
  AnalyticsManager::SendEngineAnalitics(event);
}

}  // namespace

// Either answer merely closes the prompt; no choice is stored by these handlers.
void PopupNavigationController::GetGDPRPopup() {
  Ask(*this, "GDPR_OptOut", &Navigator::PopNavigationItem, &Navigator::PopNavigationItem);
}

void PopupNavigationController::GetCCPAPopup() {
  Ask(*this, "CCPA_OptOut", &Navigator::PopNavigationItem, &Navigator::PopNavigationItem);
}

void PopupNavigationController::GetIOS14Popup() {
  Ask(*this, "IOS14PopUp", &Navigator::AcceptIOS14Prompt, &Navigator::DenyIOS14Prompt);
}

void PopupNavigationController::AcceptIOS14Prompt() {
  PopNavigationItem();
  // Accepting leaves a flag, whereas refusing stores a time under a different key and does not
  // touch this one.
  Preferences::SetInt(PrivacyKeys::kTrackingAccepted, 1);
  // With iOSpromptText at 0 this gives iOS14_PopUp_0_AUTHORIZED.
  Report(fmt::format("iOS14_PopUp_{}_AUTHORIZED", iOSpromptText));
}

void PopupNavigationController::DenyIOS14Prompt() {
  PopNavigationItem();
  // The en dash is part of the name that reports know this event by.
  Report(fmt::format("iOS14_PopUp–{}_Denied", iOSpromptText));
  // The moment of the refusal is kept as text, so a reader has to parse it before comparing times.
  Preferences::SetString(PrivacyKeys::kTrackingRefusedAt, Clock::Now().ToString());
}
