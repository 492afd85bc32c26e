/*
 * Draws one random index in the first frame and uses it for both the picture and the text, so a
 * sprite and a key at the same position in their lists form a pair.
 */
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "platform/random.h"
#include "services/localisation/localisation.h"

// One illustrated tip, picked at random, to read while the game loads.
class SuggestionBox : public Component {
 public:
  static void Describe(Type<SuggestionBox>& type) {
    type.Field("suggestionImage", &SuggestionBox::suggestionImage);
    type.Field("suggestionText", &SuggestionBox::suggestionText);
    type.Field("suggestionSprites", &SuggestionBox::suggestionSprites);
    type.Field("suggestionKeys", &SuggestionBox::suggestionKeys).Names("text key");
    type.Operation("DisableMe", &SuggestionBox::DisableMe);
  }

  void OnFirstFrame() override {
    if (suggestionSprites.empty() || suggestionKeys.empty()) return;
    const size_t tip = Random::Index(suggestionSprites.size());
    suggestionImage->SetSprite(suggestionSprites[tip]);
    Localisation::ApplyFont(*suggestionText, kMaterial);
    // The draw ranges over the sprites, so the remainder fits it to a shorter key list: with 6
    // sprites and 4 keys, tip 5 shows key 1. The check for empty keys above also keeps this from
    // dividing by zero.
    suggestionText->SetText(Localisation::Text(suggestionKeys[tip % suggestionKeys.size()]));
  }

  void DisableMe() { GetNode().SetActive(false); }

 private:
  static constexpr int kMaterial = 5;

  Handle<Image> suggestionImage;
  Handle<TextView> suggestionText;
  std::vector<Sprite> suggestionSprites;
  std::vector<std::string> suggestionKeys;
};

REGISTER_TYPE(SuggestionBox);
