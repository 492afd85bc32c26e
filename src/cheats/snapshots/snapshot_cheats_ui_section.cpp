/*
 * Drives the snapshot panel: a filtered list of rows, a selection among them, and buttons that act
 * on it through CheatsManager. Nearly every change ends in AddAllSnapshots, which builds the rows
 * anew and drops the selection, so handlers must read the selection before they call it. Select
 * works out from the number of chosen rows which buttons are shown. Uploads and downloads finish
 * later: their listeners wait on CheatsManager's shared state, with this section as owner, until
 * FinishExchange takes them off.
 */
#include "cheats/snapshots/snapshot_cheats_ui_section.h"

#include <algorithm>

#include "cheats/cheats_manager.h"
#include "cheats/panel/warning_logic.h"
#include "cheats/snapshots/snap_comparison.h"
#include "cheats/snapshots/snapshot_ui_element.h"
#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "framework/save/save_manager.h"
#include "platform/desktop.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "platform/text_tools.h"

using ReroRarededed::Cheats::SharedSnapShot;
using ReroRarededed::Cheats::SnapShot;

REGISTER_TYPE(SnapshotCheatsUISection);

namespace {

using Self = SnapshotCheatsUISection;

constexpr const char* kUploadFailed = "Failed to upload snapshot";
constexpr const char* kDownloadFailed = "Failed to download snapshot";

// Gives each type a bit of its own in sortType: time is 1, trigger 2, demand 4, online 8 and
// backup 16. The remainder keeps the shift below 32, beyond which shifting an int would be
// undefined.
int BitOf(ReroRarededed::Cheats::TypeSH type) { return 1 << (static_cast<unsigned>(type) % 32); }

}  // namespace

void SnapshotCheatsUISection::Describe(Type<SnapshotCheatsUISection>& type) {
  type.Base<CheatsUISection>();
  type.Field("totalSnapshots", &Self::totalSnapshots).Field("autoSnapshotTime", &Self::autoSnapshotTime);
  type.Field("maxSnapshotsNumber", &Self::maxSnapshotsNumber).Field("snapshotNow", &Self::snapshotNow);
  // The key "delete" goes with a member of another name, as `delete` is a C++ keyword.
  type.Field("returnToNow", &Self::returnToNow).Field("delete", &Self::deleteButton);
  type.Field("upload", &Self::upload).Field("restore", &Self::restore).Field("compare", &Self::compare);
  type.Field("Warning", &Self::Warning).Field("ElementButtons", &Self::ElementButtons);
  type.Field("UploadButtons", &Self::UploadButtons).Field("filter", &Self::filter);
  type.Field("idToDownload", &Self::idToDownload).Field("download", &Self::download);
  type.Field("timeToggle", &Self::timeToggle).Field("eventToggle", &Self::eventToggle);
  type.Field("demandToggle", &Self::demandToggle).Field("backupToggle", &Self::backupToggle);
  type.Field("onlineToggle", &Self::onlineToggle)
      .Field("important", &Self::important)
      .Field("sort", &Self::sort);
  type.Field("snapshotsContent", &Self::snapshotsContent).Field("snapshotTemplate", &Self::snapshotTemplate);
}

void SnapshotCheatsUISection::OnWake() {
  OnElementSellected.Add(this, &Self::OnElementPress);
  snapshotNow->onClick.Add(this, &Self::OnSnapshotNow);
  returnToNow->onClick.Add(this, &Self::OnReturnToNow);
  restore->onClick.Add(this, &Self::OnRestore);
  deleteButton->onClick.Add(this, &Self::OnDelete);
  upload->onClick.Add(this, &Self::OnUpload);
  download->onClick.Add(this, &Self::OnDownload);
  compare->onClick.Add(this, &Self::OnCompareButtonClick);
  WireFilters();
  WireSettings();
}

// Each of these controls rebuilds the list, so touching a filter also clears the selection.
void SnapshotCheatsUISection::WireFilters() {
  filter->onValueChanged.Add(this, &Self::AddAllSnapshots);
  important->onValueChanged.Add(this, &Self::AddAllSnapshots);
  WireTypeToggle(*timeToggle, TypeSH::time);
  WireTypeToggle(*eventToggle, TypeSH::trigger);
  WireTypeToggle(*demandToggle, TypeSH::demand);
  WireTypeToggle(*onlineToggle, TypeSH::online);
  WireTypeToggle(*backupToggle, TypeSH::backup);
  sort->onClick.Add(this, [this] {
    sortOrder = !sortOrder;
    ShowSortOrder();
    AddAllSnapshots();
  });
}

void SnapshotCheatsUISection::WireTypeToggle(Toggle& toggle, TypeSH type) {
  toggle.onValueChanged.Add(this, [this, bit = BitOf(type)](bool on) {
    // Switching on sets the bit and switching off clears it, with the others untouched. From 5,
    // time and demand, switching time off leaves 5 & ~1 = 4, demand alone.
    sortType = on ? sortType | bit : sortType & ~bit;
    AddAllSnapshots();
  });
}

// Text that does not parse as a number leaves the setting as it was. The listeners need no owner,
// since they use nothing of this section.
void SnapshotCheatsUISection::WireSettings() {
  autoSnapshotTime->onValueChanged.Add([](const std::string& text) {
    if (const auto seconds = NumberText::ParseInt(text)) CheatsManager::SetTimeToSnapshot(*seconds);
  });
  maxSnapshotsNumber->onValueChanged.Add([](const std::string& text) {
    if (const auto count = NumberText::ParseInt(text)) CheatsManager::SetMaxSnapShots(*count);
  });
}

void SnapshotCheatsUISection::OnEnable() {
  // Holds from here until OnDisable sets it back, so the two must stay paired.
  CheatsManager::State().disableSnapShotsTimer = true;
  CheatsManager::State().OnSnapshotCreated.Add(this, &Self::OnSnapshotCreated);
  // Filled in silently, for otherwise the listeners from WireSettings would write the value just
  // read straight back. With no manager running, the field keeps its text.
  if (const CheatsManager* manager = CheatsManager::Instance())
    autoSnapshotTime->SetTextSilently(std::to_string(manager->TimeToSnapshot()));
  maxSnapshotsNumber->SetTextSilently(std::to_string(CheatsManager::MaxSnapShots()));
  returnToNow->GetNode().SetActive(Preferences::HasKey(CheatsManager::kPresentKey));
  ShowSortOrder();
  AddAllSnapshots();
}

void SnapshotCheatsUISection::OnDisable() {
  // OnEnable adds this listener each time, so without the removal reopening the panel would pile
  // up copies of it.
  CheatsManager::State().OnSnapshotCreated.RemoveAllOf(this);
  CheatsManager::State().disableSnapShotsTimer = false;
}

// Turns the button upside down by a negative height: 1 while AddAllSnapshots reverses the records,
// -1 while it leaves them in order.
void SnapshotCheatsUISection::ShowSortOrder() { sort->GetNode().SetLocalScale({1, sortOrder ? 1 : -1, 1}); }

void SnapshotCheatsUISection::OnSnapshotCreated() {
  totalSnapshots->SetText("Snapshots: " + std::to_string(CheatsManager::GetSnapshotsCount()));
}

// A snapshot must pass all three tests: its type is switched on, it is important if that toggle
// asks for it, and its name contains the filter text.
bool SnapshotCheatsUISection::PassesFilter(const SnapShot& record) const {
  if (!(sortType & BitOf(record.type))) return false;
  if (important->IsOn() && !record.important) return false;
  return TextTools::Contains(record.name, filter->Text());
}

void SnapshotCheatsUISection::AddAllSnapshots() {
  // The selection holds handles to rows that are destroyed further down, so it is emptied first.
  selectedSnapshots.clear();
  LastPressed = nullptr;
  OnElementPress(true);
  OnSnapshotCreated();

  std::vector<SharedSnapShot> records = CheatsManager::GetAllSnapShots();
  // Only this local vector is reversed. The history itself keeps the order of adding, on which
  // eviction depends.
  if (sortOrder) std::ranges::reverse(records);
  for (Node* row : snapshotsContent->Children()) row->Destroy();
  for (const SharedSnapShot& record : records)
    if (PassesFilter(*record))
      Instantiate(*snapshotTemplate, snapshotsContent.Get()).Initialize(record, *this);
}

// `status` is true when nothing is selected: the buttons that act on rows give way to the upload
// group.
void SnapshotCheatsUISection::OnElementPress(bool status) {
  ElementButtons->SetActive(!status);
  UploadButtons->SetActive(status);
}

// Upload and restore act on LastPressed, which is null while several rows are selected.
void SnapshotCheatsUISection::MultipleSelection(bool status) {
  upload->GetNode().SetActive(!status);
  restore->GetNode().SetActive(!status);
}

void SnapshotCheatsUISection::Select(SnapshotUIElement& row, bool on) {
  // Taken out before it is added, so a row selected twice is listed once and moves to the end.
  // That order decides which save OnCompareButtonClick treats as the first.
  std::erase(selectedSnapshots, Handle<SnapshotUIElement>(row));
  if (on) selectedSnapshots.emplace_back(row);

  const size_t count = selectedSnapshots.size();
  LastPressed = count == 1 ? selectedSnapshots.front() : nullptr;
  // Comparing takes one row or two; a third hides the button.
  compare->GetNode().SetActive(count <= 2);
  MultipleSelection(count > 1);
  // Comes after MultipleSelection, which has just shown the button for a single row. For a
  // snapshot that has a server id already, it is hidden again here.
  if (LastPressed) upload->GetNode().SetActive(LastPressed->Snapshot()->idServer == SnapShot::kNotOnServer);
  OnElementPress(count == 0);
}

void SnapshotCheatsUISection::OnSnapshotNow() {
  CheatsManager::MakeSnapshot(TypeSH::demand);
  AddAllSnapshots();
}

// A restore that comes back has found the file gone or unreadable, and may have dropped its row.
void SnapshotCheatsUISection::OnReturnToNow() {
  CheatsManager::Instance()->RestoreSnapshot(Preferences::GetString(CheatsManager::kPresentKey));
  AddAllSnapshots();
}

void SnapshotCheatsUISection::OnRestore() {
  if (!LastPressed) return;
  CheatsManager::Instance()->RestoreSnapshot(LastPressed->Snapshot());
  AddAllSnapshots();
}

void SnapshotCheatsUISection::OnDelete() {
  const std::string present = Preferences::GetString(CheatsManager::kPresentKey);
  // The list is rebuilt only after the loop, as that empties the vector being walked. If the
  // present is among the rows, it is passed over with a message and the others are still removed.
  for (const auto& row : selectedSnapshots) {
    // Without it, neither the save nor the clock could be brought back.
    if (row->Snapshot()->file == present)
      ShowMessage("The present is kept until you return to it", "OK");
    else
      CheatsManager::RemoveSnapshot(row->Snapshot());
  }
  AddAllSnapshots();
}

void SnapshotCheatsUISection::OnCompareButtonClick() {
  if (selectedSnapshots.empty() || selectedSnapshots.size() > 2) return;
  const std::optional<std::string> first = selectedSnapshots.front()->Snapshot()->GetJSON();
  // With two rows, the one selected first is the first save, whatever their dates. With one, it is
  // compared with a backup made at this moment. If either text is missing, the clipboard is left
  // alone.
  const std::optional<std::string> second = selectedSnapshots.size() == 2
                                                ? selectedSnapshots.back()->Snapshot()->GetJSON()
                                                : SaveManager::MakeBackup();
  if (first && second)
    Desktop::SetClipboard(ComparisonJson(ReroRarededed::Cheats::CompareSaves(*first, *second)));
}

void SnapshotCheatsUISection::OnUpload() {
  if (!LastPressed) return;
  // No caption is given, so the box has no button and stays up until FinishExchange replaces it.
  ShowMessage("Uploading...");
  CheatsManager::Shared& events = CheatsManager::State();
  // The answer may be that of a new upload or of an update, each with success or failure. All four
  // are awaited, and the one that comes takes off the rest through FinishExchange.
  events.OnUploadSetSuccess.Add(this, [this](int id) {
    FinishExchange("The snapshot was uploaded successfully\nSnapshot server ID: " + std::to_string(id));
    AddAllSnapshots();
  });
  events.OnUpdateSetSuccess.Add(this, [this] {
    FinishExchange("The snapshot was updated successfully");
    AddAllSnapshots();
  });
  events.OnUpdateSetFail.Add(this, [this] { FinishExchange("Failed to update snapshot"); });
  events.OnUploadSetFail.Add(this, [this] { FinishExchange(kUploadFailed); });

  // This one has no owner, so that the id is kept even when the panel is gone by then.
  const SharedSnapShot record = LastPressed->Snapshot();
  // Holds the record and not the row, because the row may be destroyed by a rebuilt list before
  // the answer arrives.
  const auto keepId = [record](int id) {
    record->idServer = id;
    record->important = true;
    CheatsManager::SaveDB();
  };
  // If the call returns false, the failure is shown at once and the listeners added above are
  // removed again, instead of waiting for an event.
  if (!CheatsManager::Instance()->UploadSnapshot(record, std::nullopt, keepId)) FinishExchange(kUploadFailed);
}

void SnapshotCheatsUISection::OnDownload() {
  CheatsManager::Shared& state = CheatsManager::State();
  const std::string& idText = idToDownload->Text();
  const std::optional<int> id = NumberText::ParseInt(idText);
  // Without a valid number, or without a history to add to, the press has no effect and shows no
  // message.
  if (!id || !state.SHDB) return;
  // A snapshot that the history already holds is not fetched again; the message gives its local
  // name, by which it can be found in the list.
  if (const SharedSnapShot known = state.SHDB->ExistServerSnapshot(*id))
    return ShowMessage("The snapshot " + idText + " already exist with the name " + known->name, "Ok");

  ShowMessage("Downloading...");
  state.OnDownloadSetSuccess.Add(this, [this] {
    FinishExchange("The snapshot was downloaded successfully");
    AddAllSnapshots();
  });
  state.OnDownloadSetFail.Add(this, [this] { FinishExchange(kDownloadFailed); });
  if (!CheatsManager::DownloadSnapshot(idText)) FinishExchange(kDownloadFailed);
}

void SnapshotCheatsUISection::ShowMessage(const std::string& text, const std::string& button) {
  // Closing first clears the buttons, so the closing listeners of an earlier message do not pile
  // up with those that ShowWarning adds.
  Warning->CloseWarning();
  Warning->SetTexts(text, button);
  Warning->ShowWarning();
}

void SnapshotCheatsUISection::FinishExchange(const std::string& outcome) {
  CheatsManager::Shared& events = CheatsManager::State();
  // Handled apart from the loop because its listeners receive an id, so it is not an Event<> like
  // the others. Uploads and downloads are cleared alike, whichever has ended, so that the next
  // exchange is not reported twice.
  events.OnUploadSetSuccess.RemoveAllOf(this);
  for (Event<>* event : {&events.OnUploadSetFail, &events.OnUpdateSetSuccess, &events.OnUpdateSetFail,
                         &events.OnDownloadSetSuccess, &events.OnDownloadSetFail})
    event->RemoveAllOf(this);
  ShowMessage(outcome, "OK");
}
