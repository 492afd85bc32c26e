#pragma once

#include "engine/core/component.h"

class Label;
class TextField;
class Toggle;

// The flat testers' panel: everything on one screen, and a result line for each group of buttons. Only the
// developer scene FlatCheats shows it.
class CheatController : public Component {
 public:
  static void Describe(Type<CheatController>& type);

  void ResetSellQACoolDownTime();
  void ToggleQASellActivities(Handle<Toggle> toggle);

  void AddThousand();
  void SubstracHundred();
  void DeleteAllMoney();

  void UnlockNextDiaryEntry();
  void DeleteAll();
  void UnlockAll();

  void UnlockNextItemEntry();
  void DeleteAllItems();
  void UnlockAllItems();

  void OverrideActivityWithoutRelaod();
  void OverrideActivityAndReload();
  void GenerateNewSceneSeed();
  void ReloadCurrentScene();

  // This panel has neither time controls nor an advert test.
  void ResetCurrentTime() {}
  void OverwriteCurrentTime() {}
  void OverwriteCurrentTimeOutside() {}
  void ResetCurrentTimeOutside() {}
  void OpenAdsTestView() {}

  void OnWake() override { ResetSellQACoolDownTime(); }
  void OnUpdate() override;

 private:
  Handle<Label> resultMoney;
  Handle<TextField> idField;
  Handle<Label> result;
  Handle<TextField> idItemField;
  Handle<Label> resultCheats;
  Handle<TextField> activityIdField;
  Handle<Label> activityResultText;
  Handle<TextField> hoursField;
  Handle<TextField> hoursFieldOutside;
  Handle<Label> currentTime;
  Handle<Toggle> qaCoolDown;
};

class CheatResponse : public Component {};
