#include "engine/data/describe.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"

// Lets a button open a loaded popup that needs nothing filled in and dismisses itself.
class PopupLink : public Component {
 public:
  static void Describe(Type<PopupLink>& type) {
    type.Field("popup", &PopupLink::popup).Shorthand("popup").Operation("OpenPopup", &PopupLink::OpenPopup);
  }

  void OpenPopup() { Vesk::PopUp()->PushNavigationItem(Vesk::PopUp()->GetPopup<NavigationItem>(popup)); }

 private:
  std::string popup;
};

REGISTER_TYPE(PopupLink);
