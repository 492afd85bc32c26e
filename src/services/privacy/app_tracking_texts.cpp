/*
 * Draws one index on waking and uses it for the title, the body and both button labels, so that
 * the four texts belong to the same wording. Each text goes through Show, which sets the font and
 * then the localised string.
 */
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "platform/random.h"
#include "services/localisation/localisation.h"

// Words the tracking prompt in one of several ways, picked at random. The four lists of keys run in step, and
// their first entries are never used.
class AppTrackingTexts : public Component {
 public:
  static void Describe(Type<AppTrackingTexts>& type) {
    using Self = AppTrackingTexts;
    type.Field("titleTxt", &Self::titleTxt).Field("bodyTxt", &Self::bodyTxt);
    type.Field("acceptTxt", &Self::acceptTxt).Field("denyTxt", &Self::denyTxt);
    type.Field("titleTexts", &Self::titleTexts).Names("text key");
    type.Field("bodyTexts", &Self::bodyTexts).Names("text key");
    type.Field("acceptButtonTexts", &Self::acceptButtonTexts).Names("text key");
    type.Field("denyButtonTexts", &Self::denyButtonTexts).Names("text key");
  }

  void OnWake() override {
    // The range starts at 1 to pass over entry 0, and its upper bound comes from titleTexts alone.
    // The other three lists must be at least as long as that one, because at() throws on a missing
    // index.
    const int variant = Random::Range(1, static_cast<int>(titleTexts.size()));
    Show(*titleTxt, titleTexts.at(variant), kTextMaterial);
    Show(*bodyTxt, bodyTexts.at(variant), kTextMaterial);
    Show(*acceptTxt, acceptButtonTexts.at(variant), kButtonMaterial);
    Show(*denyTxt, denyButtonTexts.at(variant), kButtonMaterial);
  }

 private:
  // The title and body share one material number, the two buttons the other.
  static constexpr int kTextMaterial = 6;
  static constexpr int kButtonMaterial = 0;

  // The lists hold localisation keys, not words to display, so each key is looked up here.
  static void Show(TextView& view, const std::string& key, int material) {
    Localisation::ApplyFont(view, material);
    view.SetText(Localisation::Text(key));
  }

  Handle<TextView> titleTxt;
  Handle<TextView> bodyTxt;
  Handle<TextView> acceptTxt;
  Handle<TextView> denyTxt;
  std::vector<std::string> titleTexts;
  std::vector<std::string> bodyTexts;
  std::vector<std::string> acceptButtonTexts;
  std::vector<std::string> denyButtonTexts;
};

REGISTER_TYPE(AppTrackingTexts);
