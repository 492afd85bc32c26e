// What the testers' codes do, and the story cheats that they share with claimed bundles.

#include <algorithm>
#include <array>
#include <span>

#include "cheats/cheats_manager.h"
#include "cheats/codes/zuki_password_controller.h"
#include "cheats/overlays/pointer_input.h"
#include "engine/core/world.h"
#include "flowchart/flowchart.h"
#include "framework/save/save_manager.h"
#include "game/hud/menu_controller.h"
#include "game/taps/picture_camera_status.h"
#include "platform/engine_analytics.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/text_tools.h"
#include "platform/utf8.h"
#include "services/ads/tool_ads_manager.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"

namespace {

// FinishByName looks for each of these inside a typed code, and the same text is the tail of a
// block name: OttoIntro stands for the block FinishOttoIntro.
constexpr auto kFinishNames = std::to_array<std::string_view>({"OttoIntro",
                                                               "OttoTier1",
                                                               "OttoTier2",
                                                               "AxoTier1",
                                                               "AxoTier2",
                                                               "BoarisTier1",
                                                               "BoarisTier2",
                                                               "BoarisTier3",
                                                               "DaziSellTier1",
                                                               "DaziSellTier2",
                                                               "DaziSellMinigameSessions",
                                                               "DaziSellTier3",
                                                               "GigiSellT1",
                                                               "MumuTier1",
                                                               "MumuTier2",
                                                               "MumuTier3",
                                                               "BradTier1",
                                                               "BradTier2",
                                                               "GomiTier1",
                                                               "WawaTier1",
                                                               "PygmiesIntro",
                                                               "PygmiesTier1",
                                                               "PygmiesTier2",
                                                               "PygmiesAllOfferings",
                                                               "SkiLodge",
                                                               "DaisyIntro",
                                                               "DaisyT1",
                                                               "DaisyT2",
                                                               "DaisyT3",
                                                               "DaisyT4"});

// From 1.
constexpr auto kFinishByNumber = std::to_array<std::string_view>({"OttoIntro",
                                                                  "OttoTier1",
                                                                  "OttoTier2",
                                                                  "DaziSellTier1",
                                                                  "DaziSellTier2",
                                                                  "DaziSellTier3",
                                                                  "DaziSellMinigameSessions",
                                                                  "MumuTier1",
                                                                  "MumuTier2",
                                                                  "MumuTier3",
                                                                  "AxoTier1",
                                                                  "AxoTier2",
                                                                  "BoarisTier1",
                                                                  "BoarisTier2",
                                                                  "BoarisTier3",
                                                                  "BradTier1",
                                                                  "BradTier2",
                                                                  "GomiTier1",
                                                                  "WawaTier2",
                                                                  "GigiSellT1"});

// The only endings that ResetCharacterByName accepts. It compares the whole name, so Wawa runs the
// block ResetWawa while Wawa1 runs nothing.
constexpr auto kResetNames = std::to_array<std::string_view>(
    {"Wawa", "Pygmies", "Mumu", "GigiSell", "Dazi", "Boaris", "Gogo", "XmasQuest", "XmasAxos", "Gomi", "Otto",
     "SkiLodge", "UnlockJungle", "Daisy", "WiseKings", "Eyessac", "Brad", "Axos", "SeasonalSeller"});

constexpr int kFirstResetNumber = 101;
// Position gives the number: 101 is Otto and 110, the last, is GigiSell. Each entry must stand in
// kResetNames too, as ResetStories passes it through ResetCharacterByName, which drops names that
// are not there.
constexpr auto kResetByNumber = std::to_array<std::string_view>(
    {"Otto", "Axos", "Boaris", "Gogo", "Dazi", "Mumu", "Brad", "Gomi", "Wawa", "GigiSell"});

std::string Word(const std::string& command) { return Settings::GetString("codeBox.words." + command); }

// Flips whatever state the overlay's node is in. The flag plays no part in that choice, so asking
// for crosshairs while plain markers are showing switches the overlay off; a second request brings
// it back with crosshairs.
void ToggleOverlay(bool withCrosshairs) {
  if (const auto overlay = PointerInput::Instance())
    PointerInput::SetActive(!overlay->GetNode().IsActive(), withCrosshairs);
}

}  // namespace

// Tests run one after another with no else, so a single code can set off several commands.
// SendReward has already turned away empty text, which matters to the tests by equality: they have
// no guard against an empty word.
void ZukiPasswordController::RunQaCommands(const std::string& code) {
  const auto is = [&](const std::string& command) { return code == Word(command); };
  // The empty test comes first because every text contains the empty string: a word left blank in
  // the settings would otherwise fire its command on any code.
  const auto has = [&](const std::string& command) {
    return !Word(command).empty() && TextTools::Contains(code, Word(command));
  };

  if (is("restoreOldSave")) SaveManager::RestoreOldSave();
  // Needs both words within one code, in any order. If the words for on and off both occur, the
  // next line has the last say and 0 is stored.
  if (has("adsAlways") && has("on")) Preferences::SetInt("AllowAdsAlways", 1);
  if (has("adsAlways") && has("off")) Preferences::SetInt("AllowAdsAlways", 0);
  if (code == Settings::GetString("cheats.openCode")) CheatsManager::OpenCheatsMenu();
  if (is("registerDevice")) {
    Vesk::PopUp()->CloseAll();
    CheatsManager::SubscribeMe();
  }
  // Sent for each code that gets this far, whether or not a command matches it.
  EngineAnalytics::CustomEvent("Cheater");
  if (is("showClock")) MenuController::instance()->ShowCheatTimer();
  if (is("touchMarkers")) ToggleOverlay(false);
  if (is("touchCrosshairs")) ToggleOverlay(true);
  if (has("finish")) FinishByName(code);
  // Cuts as many characters off the front as the reset word has, counted in characters and not
  // bytes. The word therefore has to open the code, with nothing but the name after it: a
  // five-letter word followed by Mumu leaves Mumu.
  if (has("reset")) ResetCharacterByName(Utf8::Substring(code, Utf8::Length(Word("reset"))));
  if (has("ccpa")) Vesk::PopUp()->GetCCPAPopup();
  if (has("gdpr")) Vesk::PopUp()->GetGDPRPopup();
  if (has("showAd")) Vesk::Ads()->ShowVideoAd({}, "");
  if (is("freePhotoCamera")) PictureCameraStatus::WriteCameraStatus(false);
  if (is("freeFocus")) Vesk::CameraDrag()->ResetStateWithoutMove();
  if (is("logCameras"))
    Log::Info("Picture Camera Status: {}, Processing Focus Status: {}",
              NumberText::Format(PictureCameraStatus::cameraStatus()),
              NumberText::Format(Vesk::CameraDrag()->ProcessingFocus()));
}

// Joins prefix and name just as the running cheats do, for the check in Describe. Stories found in
// both finish lists, such as OttoIntro, appear twice.
std::vector<std::string> ZukiPasswordController::StoryBlocks() {
  std::vector<std::string> blocks;
  const auto add = [&](std::string_view prefix, std::span<const std::string_view> names) {
    for (const std::string_view name : names) blocks.push_back(std::string(prefix).append(name));
  };
  add("Finish", kFinishNames);
  add("Finish", kFinishByNumber);
  // kResetByNumber needs no line here, because its names can only run by way of kResetNames.
  add("Reset", kResetNames);
  return blocks;
}

void ZukiPasswordController::RunCheatBlock(const std::string& name) {
  const Node* holder = World::FindByName(kCheatsFlowchart);
  Flowchart* flowchart = holder ? holder->Get<Flowchart>() : nullptr;
  // Without the flowchart in the world the cheat ends here with no log line; the warning below
  // appears only when the flowchart is there but lacks the block.
  if (!flowchart) return;
  if (flowchart->HasBlock(name))
    flowchart->ExecuteBlock(name);
  else
    Log::Warning("The cheats flowchart has no block {}", name);
}

// Does not stop at the first hit: a code holding OttoTier2 and then OttoTier1 runs both blocks, in
// the order of the table, so OttoTier1 goes first.
void ZukiPasswordController::FinishByName(std::string_view code) {
  for (const std::string_view name : kFinishNames)
    if (TextTools::Contains(code, name)) RunCheatBlock(std::string("Finish").append(name));
}

// Maps 1 to 20 onto the table, whose index starts at zero: 7 reads entry 6 and runs
// FinishDaziSellMinigameSessions.
void ZukiPasswordController::FinishTiers(int number) {
  if (number >= 1 && number <= std::ssize(kFinishByNumber))
    RunCheatBlock(std::string("Finish").append(kFinishByNumber[number - 1]));
}

// PayBundle passes on the whole span from 100 to 199, but only 101 to 110 have entries. For 105
// the index is 4, which gives Dazi and the block ResetDazi.
void ZukiPasswordController::ResetStories(int number) {
  if (number >= kFirstResetNumber && number < kFirstResetNumber + std::ssize(kResetByNumber))
    ResetCharacterByName(kResetByNumber[number - kFirstResetNumber]);
}

void ZukiPasswordController::ResetCharacterByName(std::string_view name) {
  if (std::ranges::find(kResetNames, name) != kResetNames.end())
    RunCheatBlock(std::string("Reset").append(name));
}
