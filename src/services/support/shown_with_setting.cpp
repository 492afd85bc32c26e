#include "engine/data/describe.h"
#include "platform/settings.h"

// Hides its node while a setting is empty, so that no button is offered that leads nowhere.
class ShownWithSetting : public Component {
 public:
  static void Describe(Type<ShownWithSetting>& type) {
    type.Field("setting", &ShownWithSetting::setting).Shorthand("setting");
    type.Field("otherwise", &ShownWithSetting::otherwise);
  }

  void OnWake() override {
    if (!Settings::GetString(setting).empty()) return;
    if (otherwise) otherwise->SetActive(true);
    GetNode().SetActive(false);
  }

 private:
  std::string setting;
  // Shown in its place.
  Handle<Node> otherwise;
};

REGISTER_TYPE(ShownWithSetting);
