/*
 * Fills one list row from a snapshot record and turns presses on it into changes of that record or
 * of the section's selection. Initialize must come first, since the handlers dereference the
 * record and the section it stores. Edits go into the shared record and are then written with
 * SaveDB. The section's LastPressed tells which row is open, so the rows keep no flag of their
 * own. Opening a row folds the previous one.
 */
#include "cheats/snapshots/snapshot_ui_element.h"

#include "cheats/cheats_manager.h"
#include "cheats/snapshots/snapshot_cheats_ui_section.h"
#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "platform/preferences.h"

REGISTER_TYPE(SnapshotUIElement);

namespace {

struct TypeMark {
  const char* letter;
  Color color;
};

// By snapshot type. All of these shades are dark enough to read on cream.
constexpr std::array<TypeMark, 5> kTypeMarks{{{"T", Color::FromBytes(0, 160, 176)},
                                              {"E", Color::FromBytes(214, 48, 40)},
                                              {"D", Color::FromBytes(0, 0, 0)},
                                              {"O", Color::FromBytes(40, 150, 60)},
                                              {"B", Color::FromBytes(200, 40, 190)}}};
constexpr Color kRestoredTitle = Color::FromBytes(208, 150, 0);

}  // namespace

void SnapshotUIElement::Describe(Type<SnapshotUIElement>& type) {
  using Self = SnapshotUIElement;
  type.Field("title", &Self::title).Field("branch", &Self::branch).Field("idInServer", &Self::idInServer);
  type.Field("auhor", &Self::auhor).Field("date", &Self::date).Field("description", &Self::description);
  type.Field("os", &Self::os).Field("selected", &Self::selected);
  type.Field("titleEditor", &Self::titleEditor).Field("descriptionEditor", &Self::descriptionEditor);
  type.Field("Edit", &Self::Edit).Field("Save", &Self::Save).Field("Cancel", &Self::Cancel);
  type.Field("InServer", &Self::InServer).Field("type", &Self::type);
  type.Field("important", &Self::important).Field("Panel", &Self::Panel);
}

void SnapshotUIElement::OnWake() {
  GetNode().Get<Button>()->onClick.Add(this, &SnapshotUIElement::OnClickOption);
  Edit->onClick.Add(this, &SnapshotUIElement::OnEdit);
  Save->onClick.Add(this, &SnapshotUIElement::OnSave);
  Cancel->onClick.Add(this, &SnapshotUIElement::OnCancel);
  important->onValueChanged.Add(this, &SnapshotUIElement::OnImportantChanged);
  selected->onValueChanged.Add(this, &SnapshotUIElement::OnSnapshotSelected);
}

void SnapshotUIElement::Initialize(SharedSnapShot record, SnapshotCheatsUISection& owner) {
  snapShot = std::move(record);
  section = owner;
  GetNode().SetName(snapShot->name);
  // The mark is only ever switched on here, so a record without a server id leaves it as the
  // template has it.
  if (snapShot->idServer != snapShot->kNotOnServer) {
    idInServer->SetText(std::to_string(snapShot->idServer));
    InServer->GetNode().SetActive(true);
  }
  auhor->SetText(snapShot->author);
  date->SetText(snapShot->Timestamp().ToString());
  description->SetText(snapShot->description);
  os->SetText(snapShot->os);
  title->SetText(snapShot->name);
  branch->SetText(std::to_string(snapShot->branch));
  // The preference is compared with the record's file and not its name, because the name can be
  // edited in this row.
  if (Preferences::GetString(CheatsManager::kRestoredKey) == snapShot->file) title->SetColor(kRestoredTitle);
  // The type's number is the position in kTypeMarks, so 2 shows a black D. The cast to size_t also
  // turns a negative number into a huge one, so anything outside 0 to 4 leaves the label alone.
  if (const auto index = static_cast<size_t>(snapShot->type); index < kTypeMarks.size()) {
    type->SetText(kTypeMarks[index].letter);
    type->SetColor(kTypeMarks[index].color);
  }
  // Set silently, because a raised change would save the database and refresh the section's count
  // for each row that is built.
  important->SetOnSilently(snapShot->important);
  selected->SetOnSilently(false);
  OnCancel();
}

void SnapshotUIElement::OnImportantChanged(bool on) {
  snapShot->important = on;
  CheatsManager::SaveDB();
  section->OnSnapshotCreated();
}

void SnapshotUIElement::OnSnapshotSelected(bool on) { section->Select(*this, on); }

void SnapshotUIElement::OnClickOption() {
  // The first press opens the row. A press on the row that is already open raises the event with
  // true, then closes it.
  if (section->LastPressed.Get() != this) return OpenOption();
  section->OnElementSellected.Raise(true);
  CloseOption();
}

void SnapshotUIElement::OpenOption() {
  // Copied before the toggle is switched on, because that leads to the section's Select, and
  // LastPressed belongs to the section.
  const Handle<SnapshotUIElement> before = section->LastPressed;
  selected->SetOn(true);
  // Only the panel of the earlier row is folded. Its toggle stays on, so several rows can be
  // selected while one is open.
  if (before && before.Get() != this) before->HidePanel();
  Panel->SetActive(true);
  section->LastPressed = this;
}

void SnapshotUIElement::CloseOption() {
  // First, so that a row left alone in the selection is the one that the buttons act on.
  section->LastPressed = nullptr;
  selected->SetOn(false);
  HidePanel();
}

void SnapshotUIElement::HidePanel() {
  // Drops text that was typed but not saved, so the editors match the record when the panel opens
  // again.
  OnCancel();
  Panel->SetActive(false);
}

void SnapshotUIElement::OnSave() {
  // The editors are read before OnCancel runs, since that refills them from the record and would
  // wipe what was typed.
  snapShot->name = titleEditor->Text();
  snapShot->description = descriptionEditor->Text();
  title->SetText(snapShot->name);
  description->SetText(snapShot->description);
  CheatsManager::SaveDB();
  OnCancel();
}

void SnapshotUIElement::OnCancel() {
  titleEditor->SetText(snapShot->name);
  descriptionEditor->SetText(snapShot->description);
  ShowEditors(false);
}

void SnapshotUIElement::ShowEditors(bool editing) {
  Edit->GetNode().SetActive(!editing);
  Save->GetNode().SetActive(editing);
  Cancel->GetNode().SetActive(editing);
  titleEditor->GetNode().SetActive(editing);
  descriptionEditor->GetNode().SetActive(editing);
}
