#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "platform/setting_text.h"

// Where a survey service would be connected. There is none: the wall never opens and no event is raised.
class SurveyWallAdapter : public Component {
 public:
  static constexpr SettingText apiToken{"surveys.apiToken", "00000000000000000000000000000000"};
  static constexpr SettingText placementIdentifier{"surveys.placementIdentifier",
                                                   "00000000000000000000000000000001"};
  static constexpr bool canShowSurveyWall = false;
  static constexpr bool isHotSurvey = false;
  static constexpr bool used = false;

  void ShowSurveyWall() {}

  Event<bool> onSurveyAvailable;
  Event<bool> onHotSurveyAvailable;
  Event<> onSurveylOpen;
  Event<> onSurveyDismiss;
  Event<int> onSurveyReward;
};
