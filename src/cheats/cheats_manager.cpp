/*
 * Decides at start whether this run offers the testers' button and the snapshot history, and keeps
 * the tally of redeemed codes on which the history depends. The tally lives in the run state; Init
 * reads it from the preferences, and each accepted code writes it back whole. It must be loaded
 * before Init looks for the snapshot code, because the answer can open the history or delete its
 * files. Redeeming that code later opens the history in mid-run.
 */
#include "cheats/cheats_manager.h"

#include "engine/data/record_json.h"
#include "engine/ui/button.h"
#include "game/hud/open_popup.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/run_state.h"
#include "platform/settings.h"
#include "services/hub/vesk.h"
#include "services/popups/modal_with_close_popup.h"

namespace ReroRarededed::Cheats {

namespace {

constexpr std::string_view kUnreadableCountsKey = "CEMS_Unreadable";

using Counts = OrderedMap<std::string, int>;

struct AcceptedCodes {
  Counts cheats;
};

Counts& CodeCounts() { return RunState<AcceptedCodes>().cheats; }

void LoadCodeCounts() {
  if (!Preferences::HasKey(CheatsManager::kCountsKey)) return;
  const std::string text = Preferences::GetString(CheatsManager::kCountsKey);
  if (auto counts = FromJson<Counts>(text)) {
    CodeCounts() = std::move(*counts);
    return;
  }
  Log::Error("The counts of redeemed codes cannot be read. Their text is kept under \"{}\"",
             kUnreadableCountsKey);
  // The next AddCheatUses overwrites kCountsKey, so the text needs a key of its own. While that
  // key exists, Init deletes no snapshot files, in later runs too.
  Preferences::SetString(kUnreadableCountsKey, text);
}

bool IsSnapshotCodeCounted() { return CodeCounts().Find(Settings::GetString("cheats.snapshotCode")); }

}  // namespace

REGISTER_TYPE(CheatsManager);

void CheatsManager::Describe(Type<CheatsManager>& type) {
  type.Field("MenuToShow", &CheatsManager::MenuToShow)
      .Field("templateToShow", &CheatsManager::templateToShow);
  type.Field("timeToSnapshotDefault", &CheatsManager::timeToSnapshotDefault);
  type.Field("idGame", &CheatsManager::idGame);
  type.Operation("OpenCheatsMenu", &CheatsManager::OpenCheatsMenu);
  type.Operation("AddCheatUses", &CheatsManager::AddCheatUses);
}

CheatsManager* CheatsManager::Instance() { return Vesk::CheatsManager().As<CheatsManager>(); }
CheatsManager::Shared& CheatsManager::State() { return RunState<Shared>(); }

void CheatsManager::Init() {
  // The preference must hold this device's own id, so preferences copied to another device do not
  // bring the button along.
  if (Preferences::HasKey(kQaMenuKey) && Preferences::GetString(kQaMenuKey) == Device::Id())
    ShowButtonInMenu();
  LoadCodeCounts();
  // Counts that were lost may have held the code, so they are no ground for deleting anything.
  if (IsSnapshotCodeCounted())
    SwitchSnapshotsOn();
  else if (!Preferences::HasKey(kUnreadableCountsKey))
    SnapShotDB::DeleteFiles();
}

void CheatsManager::ShowButtonInMenu() {
  // Without this, a second call would leave two buttons, with only the newer one held in `menu`.
  HideButtonMenu();
  menu = Instantiate(*templateToShow, MenuToShow.Get());
  menu->Child(0).Get<Button>()->onClick.Add(&CheatsManager::OpenCheatsMenu);
}

void CheatsManager::HideButtonMenu() {
  if (menu) menu->Destroy();
}

void CheatsManager::OpenCheatsMenu() { OpenPopup<ModalWithClosePopup>("CheatsPopup"); }

void CheatsManager::AddCheatUses(const std::string& code) {
  ++CodeCounts()[code];
  // With the history already on, switching it on again would reopen it and start the timer routine
  // anew.
  if (IsSnapshotCodeCounted() && !State().SHDB) SwitchSnapshotsOn();
  Preferences::SetString(kCountsKey, ToJson(CodeCounts()));
}

int CheatsManager::GetCheatUses(const std::string& code) {
  // Find adds no entry for an unknown code, as [] would. A mere entry, even with 0, counts as
  // accepted for IsSnapshotCodeCounted.
  const int* count = CodeCounts().Find(code);
  return count ? *count : 0;
}

}  // namespace ReroRarededed::Cheats
