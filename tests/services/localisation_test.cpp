/*
 * Checks how the language is chosen, stored and announced, and how texts, fonts, buttons and
 * pictures follow it. The fixture provides its own list of languages, text table and material
 * pack, so expected indices and texts come from there and not from the game's data. Selecting a
 * language updates active components at once, while inactive ones catch up when they are shown.
 */
#include "services/localisation/localisation.h"

#include "engine/text/world_text.h"
#include "engine/ui/label.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/localisation/language_button.h"
#include "services/localisation/languages.h"
#include "services/localisation/localize_vesk_text.h"
#include "support/engine_test.h"

namespace {

class LocalisationTest : public EngineTest {
 protected:
  // The order of the languages matters, since they are also selected by index: es is 0, en is 1
  // and he is 2. The Gift row stops after English on purpose for the tests of missing cells.
  LocalisationTest() {
    Provide("Fonts/Few", "{record: FontMaterialPack, materials: [3, 4, 5]}");
    Provide("Texts/Languages", R"(
record: Languages
fallback: en
languages:
  - {code: es, font: Fonts/Main, materialPack: Fonts/MainMaterials}
  - {code: en, font: Fonts/Main, materialPack: Fonts/MainMaterials}
  - {code: he, direction: RightToLeft, font: Fonts/Light, materialPack: Fonts/Few}
)");
    Provide("Texts/Table", R"(
record: TextTable
columns: [es, en, he, ActorID, POSE]
rows:
  - [Hello, Hola, Hello, שלום, "", Wave]
  - [Gift, "{1} para {0}", "{0} gets {1} {2}{x}"]
)");
  }
};

TEST_F(LocalisationTest, TheStoredChoiceBeatsTheDeviceWhichBeatsTheFallback) {
  const struct {
    const char *device, *stored, *selected;
  } cases[] = {{"es", "", "es"}, {"de", "", "en"}, {"es", "he", "he"}, {"es", "gone", "es"}};
  for (const auto& [device, stored, selected] : cases) {
    // A restart makes the next query choose afresh from the device and the stored code, instead of
    // keeping the language of the previous row.
    Restart();
    Settings::Set("device.language", device);
    Preferences::SetString("SELECTED_LANGUAGE", stored);
    EXPECT_EQ(Localisation::Selected().code, selected) << device << " " << stored;
  }
  ExpectError("The stored language \"gone\" is none that the game speaks");
}

TEST_F(LocalisationTest, AChoiceIsAnnouncedOnceAndOutlivesTheRun) {
  std::vector<std::string> heard;
  Localisation::Changed().Add([&] { heard.push_back(Localisation::Text("Hello")); });
  EXPECT_EQ(Localisation::StoredCode(), "");
  for (const char* code : {"es", "es", "ru"}) Localisation::Select(code);
  for (int index : {-1, 3}) Localisation::SelectIndex(index);
  // One entry for five requests: repeating the current language is silent, and the unknown code
  // and both indices out of range are refused with a warning each. The listener already reads the
  // new language.
  EXPECT_THAT(heard, testing::ElementsAre("Hola"));
  EXPECT_EQ(warnings.size(), 3u);

  Restart();
  EXPECT_EQ(Localisation::Text("Hello"), "Hola");
  // The stored choice does not alter what is detected from the device.
  EXPECT_EQ(Localisation::DetectedCode(), "en");
}

TEST_F(LocalisationTest, LooksUpTextsAndCommands) {
  Localisation::Select("he");
  // There is no Hebrew cell, so the English one is used. Parameters are put in once: the "{1}"
  // given for {0} is not filled again, and {2} and {x}, which have no parameter, remain.
  EXPECT_EQ(Localisation::Text("Gift", {"{1}", "tea"}), "{1} gets tea {2}{x}");
  EXPECT_EQ(Localisation::Text("Nothing"), "Nothing");
  EXPECT_EQ(Localisation::TextIn("es", "Hello"), "Hola");
  // A command column is no language, so its "Wave" must not come back as a text.
  EXPECT_EQ(Localisation::TextIn("POSE", "Hello"), "Hello");
  EXPECT_EQ(Localisation::GetCommand("Hello", "POSE"), "Wave");
  EXPECT_EQ(Localisation::GetCommand("Hello", "MOOD"), std::nullopt);
  EXPECT_EQ(Localisation::GetCommand("Gift", "POSE"), std::nullopt);
}

TEST_F(LocalisationTest, TextsFollowTheLanguageAndCatchUpWhenShownAgain) {
  Label& label = *Spawn("{Label: {style: 2}, LocalizeVeskUIText: Hello}").Get<Label>();
  Node& sign = Spawn("{WorldText: {}, LocalizeVeskWorldText: {key: Gift, parameters: [Zuki, tea]}}");
  // Inactive while the language changes, so its text can only be right if it is renewed on
  // activation.
  sign.SetActive(false);
  Localisation::Select("es");
  EXPECT_EQ(label.Text(), "Hola");
  EXPECT_EQ(label.Style(), 2);
  sign.SetActive(true);
  EXPECT_EQ(sign.Get<WorldText>()->Text(), "tea para Zuki");
}

TEST_F(LocalisationTest, ARightToLeftLanguageBringsItsSideFontAndMaterials) {
  const auto spawn = [&](const std::string& label, const std::string& localised) -> Label& {
    return *Spawn("{Label: {" + label + "}, LocalizeVeskUIText: {key: Hello, " + localised + "}}")
                .Get<Label>();
  };
  Label& left = spawn("align: Left", "MaterialId: 1");
  Label& centred = spawn("", "MaterialId: 7");
  Label& kept = spawn("align: Left", "keepAlignment: true");

  Localisation::Select("he");
  EXPECT_EQ(left.Align(), TextAlign::Right);
  EXPECT_EQ(centred.Align(), TextAlign::Center);
  EXPECT_EQ(kept.Align(), TextAlign::Left);
  EXPECT_EQ(left.GetFont().ResourcePath(), "Fonts/Light");
  // MaterialId is an index into the language's pack, [3, 4, 5]: 1 gives 4. An index outside the
  // pack, such as 7, falls back to the first entry, 3.
  EXPECT_EQ(left.Style(), 4);
  EXPECT_EQ(centred.Style(), 3);
  const Rect box{{0, 0}, {600, 100}};
  // Reading starts on the right, so the caret before the first letter is further right than the
  // one after the third. The text also begins beyond the middle of the 600 wide box.
  EXPECT_GT(left.CaretAt(0, box).min.x, left.CaretAt(3, box).min.x);
  EXPECT_GT(left.Extent(box).min.x, 300);

  // Spawned after the selection, so it must take up the current language's font by itself while
  // leaving the text alone.
  Label& fontOnly = *Spawn("{Label: Zuki, LocalizeVeskTextFont: {MaterialId: 2}}").Get<Label>();
  EXPECT_EQ(fontOnly.Style(), 5);
  EXPECT_EQ(fontOnly.Text(), "Zuki");

  Localisation::Select("en");
  // The side is derived from the alignment the label was given, so switching back restores Left.
  EXPECT_EQ(left.Align(), TextAlign::Left);
  EXPECT_EQ(left.Style(), 1);
}

TEST_F(LocalisationTest, OnlyTheSelectedLanguagesButtonIsLit) {
  const auto spawn = [&](const std::string& code) -> Node& {
    return Spawn("{Image: {}, LanguageButton: {notActive: '#ffffff00', language: " + code + "}}");
  };
  // No language has the code ru, so its button can never be lit.
  const std::vector<Node*> buttons{&spawn("en"), &spawn("es"), &spawn("ru")};
  const auto lit = [&] {
    std::vector<float> alphas;
    alphas.reserve(buttons.size());
    for (Node* button : buttons) alphas.push_back(button->Get<Image>()->GetColor().a);
    return alphas;
  };
  EXPECT_THAT(lit(), testing::ElementsAre(1, 0, 0));
  Frames();
  buttons[1]->Get<LanguageButton>()->OnTap();
  // Read without running a frame, so the tap itself must have updated all the buttons.
  EXPECT_THAT(lit(), testing::ElementsAre(0, 1, 0));
}

TEST_F(LocalisationTest, PicturesGoRoundTheirListAndAnEmptyTitleIsSwitchedOff) {
  Localisation::Select("he");
  Image& byLanguage = *Spawn("{Image: {}, ImageByLanguage: {uiImage: ., sprites: [a, b]}}").Get<Image>();
  Image& title = *Spawn("{Image: {}, LocalizedTittle: {picture: ., Tittles: [c, d]}}").Get<Image>();
  Image& untitled = *Spawn("{Image: {}, LocalizedTittle: {picture: ., Tittles: ['']}}").Get<Image>();
  Wait(0.9);
  // Hebrew has index 2 and the list two pictures, so the index wraps round to 0.
  EXPECT_EQ(byLanguage.GetSprite().Name(), "a");
  EXPECT_FALSE(title.GetSprite());
  // The title is set about a second after the spawn: it is absent at 0.9 seconds and present at
  // 1.1.
  Wait(0.2);
  EXPECT_EQ(title.GetSprite().Name(), "c");
  EXPECT_FALSE(untitled.IsEnabled());
}

}  // namespace
