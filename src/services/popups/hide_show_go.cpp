#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"

// Shows and hides a panel that is not on the popup stack, and hides it on the Back key.
class HideShowGO : public Component {
 public:
  static void Describe(Type<HideShowGO>& type) {
    type.Field("goToHideOnEscape", &HideShowGO::goToHideOnEscape);
    type.Operation("ShowGO", &HideShowGO::ShowGO).Operation("HideGo", &HideShowGO::HideGo);
    type.Operation("ShowObject", &HideShowGO::ShowObject).Operation("HideObject", &HideShowGO::HideObject);
  }

  void ShowGO() { ShowObject(goToHideOnEscape); }
  void HideGo() { HideObject(goToHideOnEscape); }
  void ShowObject(Handle<Node> target) {
    if (target) target->SetActive(true);
  }
  void HideObject(Handle<Node> target) {
    if (target) target->SetActive(false);
  }

  void OnUpdate() override {
    if (Input::WasPressed(Key::Escape)) HideGo();
  }

 private:
  Handle<Node> goToHideOnEscape;
};

REGISTER_TYPE(HideShowGO);
