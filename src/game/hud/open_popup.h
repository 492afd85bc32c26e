#pragma once

#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"

// The popup of that name, ready to be filled in and pushed, with its accept button and any close button set
// to pop it. Null, with an error, when there is none.
template <class Popup>
Popup* GetSelfClosingPopup(std::string_view name) {
  Popup* popup = Vesk::PopUp()->GetPopup<Popup>(name);
  if (!popup) return nullptr;
  const Action pop = [] { Vesk::PopUp()->PopNavigationItem(); };
  popup->SetOnAccept(pop);
  if constexpr (requires { popup->SetonClose(pop); }) popup->SetonClose(pop);
  return popup;
}

template <class Popup>
void OpenPopup(std::string_view name) {
  Vesk::PopUp()->PushNavigationItem(GetSelfClosingPopup<Popup>(name));
}
