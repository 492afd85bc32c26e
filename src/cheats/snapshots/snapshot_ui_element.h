/*
 * Declares a list row that ties labels, editors and toggles to one shared snapshot record and
 * reports selection to its section. The section builds the row and then calls Initialize.
 */
#pragma once

#include "cheats/snapshots/snap_shot.h"
#include "engine/core/component.h"

class Button;
class Image;
class Label;
class SnapshotCheatsUISection;
class TextField;
class Toggle;

// One row of the snapshot list. It holds the history's own record, so its edits change the history.
class SnapshotUIElement : public Component {
 public:
  using SharedSnapShot = ReroRarededed::Cheats::SharedSnapShot;
  static void Describe(Type<SnapshotUIElement>& type);

  // Needed before any handler runs, since they use both arguments without a check.
  void Initialize(SharedSnapShot record, SnapshotCheatsUISection& owner);
  const SharedSnapShot& Snapshot() const { return snapShot; }

  void OnClickOption();
  void OpenOption();
  void CloseOption();
  void OnEdit() { ShowEditors(true); }
  void OnSave();
  void OnCancel();
  void OnSnapshotSelected(bool on);
  void OnImportantChanged(bool on);

  void OnWake() override;

 private:
  void ShowEditors(bool editing);
  void HidePanel();

  // Initialize uses these handles without setting them, so they must be filled by way of Describe
  // beforehand.
  Handle<Label> title, branch, idInServer, auhor, date, description, os;
  Handle<Toggle> selected;
  Handle<TextField> titleEditor, descriptionEditor;
  Handle<Button> Edit, Save, Cancel;
  Handle<Image> InServer;
  Handle<Label> type;
  Handle<Toggle> important;
  Handle<Node> Panel;

  SharedSnapShot snapShot;
  Handle<SnapshotCheatsUISection> section;
};
