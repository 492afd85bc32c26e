// The small components of the developer scene "Probes".

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/text/font.h"
#include "engine/text/text_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "framework/save/persistent_variable.h"
#include "framework/time/n_time_manager.h"
#include "framework/time/time_configuration.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/picture.h"
#include "platform/preferences.h"
#include "platform/utf8.h"
#include "services/hub/vesk.h"
#include "services/localisation/languages.h"
#include "services/localisation/localisation.h"
#include "services/localisation/localize_vesk_text.h"
#include "services/sharing/screen_taker.h"

// Switches the language, and the material of one text.
class LocalizationTest : public Component {
 public:
  static void Describe(Type<LocalizationTest>& type) {
    using Self = LocalizationTest;
    type.Field("Text", &Self::Text);
    type.Operation("ChangeMaterialIndex", &Self::ChangeMaterialIndex);
    type.Operation("ChangeToRussian", &Self::ChangeToRussian);
    type.Operation("ChangeToJapanese", &Self::ChangeToJapanese);
    type.Operation("ChangeToSpanish", &Self::ChangeToSpanish);
    type.Operation("ChangeToEnglish", &Self::ChangeToEnglish);
    type.Operation("ChangeToChineseSim", &Self::ChangeToChineseSim);
    type.Operation("ChangeToChineseTrad", &Self::ChangeToChineseTrad);
    type.Operation("ChangeToGerman", &Self::ChangeToGerman);
    type.Operation("ChangeToFrench", &Self::ChangeToFrench);
    type.Operation("ChangeToMalay", &Self::ChangeToMalay);
    type.Operation("ChangeToPortuguese", &Self::ChangeToPortuguese);
    type.Operation("ChangeToKorean", &Self::ChangeToKorean);
    type.Operation("GetCurrentLanguage", &Self::GetCurrentLanguage);
  }

  // OnLocalize is called by hand so that the text takes up the new index without waiting for a
  // change of language.
  void ChangeMaterialIndex(int index) {
    Text->MaterialId = index;
    Text->OnLocalize();
  }
  void ChangeToRussian() { Localisation::Select("ru"); }
  void ChangeToJapanese() { Localisation::Select("ja"); }
  void ChangeToSpanish() { Localisation::Select("es"); }
  void ChangeToEnglish() { Localisation::Select("en"); }
  // Simplified and Traditional Chinese share the language code zh, so the script has to be part of
  // the tag; the other languages here need only two letters.
  void ChangeToChineseSim() { Localisation::Select("zh-Hans"); }
  void ChangeToChineseTrad() { Localisation::Select("zh-Hant"); }
  void ChangeToGerman() { Localisation::Select("de"); }
  void ChangeToFrench() { Localisation::Select("fr"); }
  void ChangeToMalay() { Localisation::Select("ms"); }
  void ChangeToPortuguese() { Localisation::Select("pt"); }
  void ChangeToKorean() { Localisation::Select("ko"); }
  void GetCurrentLanguage() { Localisation::Selected(); }

 private:
  Handle<LocalizeVeskUIText> Text;
};

// A timer that outlasts a restart, and the periods of the day.
class TimeTest : public Component {
 public:
  static void Describe(Type<TimeTest>& type) {
    using Self = TimeTest;
    type.Field("feedback", &Self::feedback).Field("prefKey", &Self::prefKey);
    type.Operation("SetTimer", &Self::SetTimer);
    type.Operation("GetPeriodNameByBlock", &Self::GetPeriodNameByBlock);
    type.Operation("GetTotalDays", &Self::GetTotalDays);
    type.Operation("GetCurrentBlock", &Self::GetCurrentBlock);
    type.Operation("GetArrangedInfo", &Self::GetArrangedInfo);
    type.Operation("GetTotalBlockByPeriod", &Self::GetTotalBlockByPeriod);
  }

  // Picks up a timer left by an earlier run. The stored value is a moment and not a remainder, so
  // time spent closed counts: set at 12:00:00 it holds 12:00:05, and a restart at 12:00:03 leaves
  // two seconds.
  void OnFirstFrame() override {
    if (const auto date = Preferences::GetDate(prefKey)) Schedule(*date);
  }
  // Task and preference must carry the same date, or a timer resumed after a restart would end at
  // another time. A second press replaces the stored date, but nothing here cancels the first
  // task.
  void SetTimer() {
    const DateTime date = Clock::Now().AddSeconds(5);
    Schedule(date);
    Preferences::SetString(prefKey, date.ToString());
  }
  void OnTimeUp() {
    if (feedback) feedback->SetText("Time Up");
    // Removes the date once it has been used; otherwise each later start would schedule it again.
    Preferences::DeleteKey(prefKey);
  }

  // Unlike OnTimeUp, this and GetTotalDays write to feedback with no null test, so the handle must
  // be assigned.
  void GetPeriodNameByBlock(int index) { feedback->SetText(PeriodName(index)); }
  void GetTotalDays() { feedback->SetText(std::to_string(NTimeManager::DayLenght())); }
  void GetCurrentBlock() {
    const int block = NTimeManager::Config().GetCurrentTimePeriod(NTimeManager::CurrentTime());
    Log::Info("Curernt Block : {}", block);
    Log::Info("Curren Period Name : {}", PeriodName(block));
  }
  void GetArrangedInfo() {
    for (const auto& entry : NTimeManager::Config().GetArrangedTimeDay())
      Log::Info("{}", EnumName(entry.ownerPeriod));
  }
  void GetTotalBlockByPeriod() {}

 private:
  static std::string PeriodName(int block) {
    return EnumName(NTimeManager::Config().GetPeriobByBlockIndex(block));
  }
  void Schedule(DateTime date) { Vesk::TimeManager()->ScheduleNewTask({this, &TimeTest::OnTimeUp}, date); }

  Handle<TextView> feedback;
  // Doubles as the timer's identity across runs: two components with the same key would overwrite
  // each other's date, and both would resume from the one written last.
  std::string prefKey = "TIME_MANAGER_TEST";
};

// Reads and writes a few saved variables. Keypad 0 zeroes the one named in `test`.
class TestSaveManager : public Component {
 public:
  static void Describe(Type<TestSaveManager>& type) { type.Field("test", &TestSaveManager::test); }

  void OnFirstFrame() override {
    Log::Info("Days: {}", Days.Value());
    // Removing first keeps the listener single if this method runs again on the same object;
    // otherwise a change of Name would be logged once per run.
    Name.Body()->ChangeVariableEvent.RemoveAllOf(this);
    // Joined before Name is written below, so that this write can be noticed too. Date gets no
    // listener.
    Name.Body()->ChangeVariableEvent.Add(this, [] { Log::Info("Remaking File"); });
    LogValues();
    // These writes replace the saved User variables themselves, so opening this scene leaves the
    // name John behind.
    Date.SetValue(Clock::Now());
    Name.SetValue("John");
    LogValues();
  }
  void OnUpdate() override {
    if (!Input::WasPressed(Key::Keypad0)) return;
    // A name that finds no variable is passed over. The value is written as an int, so the field
    // should name an int variable.
    if (auto* variable = SaveManager::FindVariable(test)) variable->SetValue<int>(0);
  }

 private:
  static void LogValues() { Log::Info("Date: {}, Name: {}", Date.Value().ToString(), Name.Value()); }

  // These are shared by all instances and const although their values change: SetValue writes to
  // the saved variable that each one refers to.
  static inline const PersistentVariable<std::string> Name{"c3ef3f30-2d12-47bb-824d-eb53d1d46b3a", "User",
                                                           "Name"};
  static inline const PersistentVariable<DateTime> Date{"2b193a9e-4e8b-48db-afc0-2e3c5e04a768", "User",
                                                        "Date"};
  static inline const PersistentVariable<int> Days{"3d69df4e-4e87-4b92-b3c0-9a9848945ee3", "User", "Days"};
  std::string test;
};

// Finds the characters that a font lacks.
class CheckTextFont : public Component {
 public:
  static void Describe(Type<CheckTextFont>& type) {
    using Self = CheckTextFont;
    type.Field("fontCN", &Self::fontCN).Field("fontJP", &Self::fontJP).Field("fontKO", &Self::fontKO);
    type.Field("fontORG", &Self::fontORG).Field("fontRU", &Self::fontRU).Field("fontTH", &Self::fontTH);
    type.Field("fontVT", &Self::fontVT).Field("tempFont", &Self::tempFont);
  }

  // Each once, in order of first appearance.
  static std::u32string FindMissingChars(std::string_view chars, const Font& font) {
    // Decoding first makes the loop step over whole characters, not the bytes of a multi-byte one.
    // With a font that lacks A and C, the text ABCA gives AC: the second A is already in the
    // result and is skipped.
    std::u32string missing;
    for (const char32_t character : Utf8::Decode(chars))
      if (!font.HasCharacter(character) && missing.find(character) == missing.npos) missing += character;
    return missing;
  }

  void OnFirstFrame() override {
    // Holds pointers so that the loop clears the members themselves and not copies of them.
    const std::pair<std::string_view, std::u32string*> lists[] = {
        {"China", &missingCharsCN},     {"Japan", &missingCharsJP},   {"Korean", &missingCharsKO},
        {"Original", &missingCharsORG}, {"Russian", &missingCharsRU}, {"Thai", &missingCharsTH},
        {"Vietnamese", &missingCharsVT}};
    for (const auto& [label, missing] : lists) {
      missing->clear();
      Log::Info("{}: {}", label, Utf8::Encode(*missing));
    }
  }

 private:
  Handle<Font> fontCN, fontJP, fontKO, fontORG, fontRU, fontTH, fontVT, tempFont;
  std::u32string missingCharsCN, missingCharsJP, missingCharsKO, missingCharsORG, missingCharsRU,
      missingCharsTH, missingCharsVT;
};

// Space captures a rectangle and P the whole screen, into a material. `preview` shows it.
class ScreenTakerExample : public Component {
 public:
  static void Describe(Type<ScreenTakerExample>& type) {
    using Self = ScreenTakerExample;
    type.Field("exampleMaterial", &Self::exampleMaterial).Field("rect", &Self::rect);
    type.Field("preview", &Self::preview);
  }

  void OnUpdate() override {
    // Needs rect to be assigned and to lie under a canvas, as that canvas supplies the camera for
    // the capture.
    if (Input::WasPressed(Key::Space))
      ScreenTaker::instance()->CaptureRect(*rect, {this, &ScreenTakerExample::Show}, TextureFormat::RGB24,
                                           Canvas::Of(rect->GetNode())->GetCamera());
    // A separate test, so both keys pressed in one frame ask for two captures, and the one that
    // reports last stays in the material.
    if (Input::WasPressed(Key::P))
      ScreenTaker::instance()->CaptureScreen({this, &ScreenTakerExample::Show}, TextureFormat::RGB24);
  }

 private:
  // The preview reads its sprite back from the material, so it shows what the material holds, and
  // both calls must name the same texture slot. The material is required; the preview is not.
  void Show(const Picture& picture) {
    exampleMaterial->SetTexture("_MainTex", Sprite::FromPicture(picture));
    if (preview) preview->SetSprite(exampleMaterial->GetTexture("_MainTex"));
  }

  Handle<Material> exampleMaterial;
  Handle<UiRect> rect;
  Handle<Image> preview;
};

REGISTER_TYPE(LocalizationTest);
REGISTER_TYPE(TimeTest);
REGISTER_TYPE(TestSaveManager);
REGISTER_TYPE(CheckTextFont);
REGISTER_TYPE(ScreenTakerExample);
