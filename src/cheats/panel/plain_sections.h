#pragma once

#include "cheats/panel/cheat_actions.h"
#include "cheats/panel/cheats_ui_section.h"

class Button;
class Label;
class TextField;
class Toggle;

// A section in which each button does one thing and reports it.
class PlainCheatsUISection : public CheatsUISection {
 protected:
  PlainCheatsUISection() = default;
  void Wire(Button& button, std::function<CheatActions::Result()> action);
};

// Forces an activity on stage, or draws the cast again.
class ActivitiesCheatsUISection : public PlainCheatsUISection {
 public:
  static void Describe(Type<ActivitiesCheatsUISection>& type);
  void OnWake() override;

 private:
  Handle<TextField> idInputField;
  Handle<Button> overrideActivityWithoutReloadButton;
  Handle<Button> overrideActivityAndReloadButton;
  Handle<Button> generateNewSceneSeedButton;
  Handle<Button> reloadCurrentSceneButton;
  Handle<Button> resetAppearDateButton;
};

// Moves the game's clock. Showing it for the first time puts the clock back.
class TimeCheatsUISection : public PlainCheatsUISection {
 public:
  static void Describe(Type<TimeCheatsUISection>& type);
  void OnWake() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  CheatActions::Result OverwriteTime() const;

  Handle<Label> currentTimeText;
  Handle<Label> overwrittenTimeText;
  Handle<TextField> daysInputField;
  Handle<TextField> hoursInputField;
  Handle<Button> overwriteTimeButton;
  Handle<Button> resetTimeButton;
  Handle<Button> reloadSceneButton;
  Handle<Toggle> qaSellActivitiesCooldownToggle;
};

// Gives and takes shells and both kinds of candy.
class MoneyCheatsUISection : public PlainCheatsUISection {
 public:
  static void Describe(Type<MoneyCheatsUISection>& type);
  void OnWake() override;

 private:
  Handle<Button> addButton;
  Handle<Button> subtractButton;
  Handle<Button> deleteButton;
  Handle<Button> candyAddButton;
  Handle<Button> candyDeleteButton;
};

// Gives one item, or gives or takes them all.
class ItemsCheatsUISection : public PlainCheatsUISection {
 public:
  static void Describe(Type<ItemsCheatsUISection>& type);
  void OnWake() override;

 private:
  Handle<TextField> idInputField;
  Handle<Button> unlockItemButton;
  Handle<Button> deleteAllItemsButton;
  Handle<Button> unlockAllItemsButton;
};

// The same for the diary's entries.
class DiaryCheatsUISection : public PlainCheatsUISection {
 public:
  static void Describe(Type<DiaryCheatsUISection>& type);
  void OnWake() override;

 private:
  Handle<TextField> idInputField;
  Handle<Button> unlockEntryButton;
  Handle<Button> deleteAllEntriesButton;
  Handle<Button> unlockAllEntriesButton;
};
