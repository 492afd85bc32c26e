#pragma once

#include "cheats/panel/cheats_ui_section.h"
#include "cheats/snapshots/snap_shot.h"
#include "engine/core/node.h"
#include "engine/data/resources.h"

class Button;
class Label;
class SnapshotUIElement;
class TextField;
class Toggle;
class WarningLogic;

// The page of the testers' panel that lists the snapshots and acts on them. No periodic snapshot is taken
// while it shows.
class SnapshotCheatsUISection : public CheatsUISection {
 public:
  static void Describe(Type<SnapshotCheatsUISection>& type);

  // Rebuilds the rows, which leaves none selected.
  void AddAllSnapshots();
  // Refreshes the count.
  void OnSnapshotCreated();
  // True shows the download controls, false the selection's buttons.
  void OnElementPress(bool status);
  void MultipleSelection(bool status);
  void Select(SnapshotUIElement& row, bool on);
  // One row against the present save, or the first of two against the second, onto the clipboard.
  void OnCompareButtonClick();

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The row that upload and restore act on.
  Handle<SnapshotUIElement> LastPressed;
  Event<bool> OnElementSellected;

 private:
  using TypeSH = ReroRarededed::Cheats::TypeSH;

  void WireFilters();
  void WireTypeToggle(Toggle& toggle, TypeSH type);
  void WireSettings();
  bool PassesFilter(const ReroRarededed::Cheats::SnapShot& record) const;
  void ShowSortOrder();

  void OnSnapshotNow();
  void OnReturnToNow();
  void OnRestore();
  void OnDelete();
  void OnUpload();
  void OnDownload();
  void ShowMessage(const std::string& text, const std::string& button = "");
  void FinishExchange(const std::string& outcome);

  Handle<Label> totalSnapshots;
  Handle<TextField> autoSnapshotTime, maxSnapshotsNumber;
  Handle<Button> snapshotNow, returnToNow, deleteButton, upload, restore, compare;
  Handle<WarningLogic> Warning;
  Handle<Node> ElementButtons, UploadButtons;
  Handle<TextField> filter, idToDownload;
  Handle<Button> download;
  Handle<Toggle> timeToggle, eventToggle, demandToggle, backupToggle, onlineToggle, important;
  Handle<Button> sort;
  Handle<Node> snapshotsContent;
  Template<SnapshotUIElement> snapshotTemplate;

  // One bit for each type that is shown.
  int sortType = 0b11111;
  // True puts the newest first.
  bool sortOrder = false;
  // In the order they were selected.
  std::vector<Handle<SnapshotUIElement>> selectedSnapshots;
};
