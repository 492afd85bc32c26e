#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

class Button;
class TextView;

namespace Quenlow::CentrilizedManager {
struct PlacementReward;
}

// A button that pays shells for a video, a few times over. The first video of a batch fixes when the batch
// comes back: at the next noon or midnight.
class FreeShellsController : public Component {
 public:
  static constexpr std::string_view ADSREMAINING_KEY = "user_ads_remaining";
  static constexpr std::string_view RELOADTIME_KEY = "freeshells_reload_time";
  static constexpr std::string_view NEXTREWARD = "next_iap_reward";

  static void Describe(Type<FreeShellsController>& type);

  void OnButtonTap();
  // Restores the batch if its time has come, and shows how things stand.
  void Configure();
  // Drawn when first asked for, and kept until it has been paid.
  int nextRewardAmmount() const;

  void OnWake() override;
  void OnEnable() override;

 private:
  void OnVideoEnded(const Quenlow::CentrilizedManager::PlacementReward& reward, bool completed);
  void DrawNextReward() const;
  Routine CountDown();

  Handle<TextView> adsRemainingText;
  Handle<TextView> timerText;
  Handle<TextView> rewardText;
  Handle<Node> counterContainer;
  Handle<Button> button;
  // The least and the most.
  Vec2 rewardAmmount{40, 80};
  int maxNumberOfAds = 5;
  Handle<Node> adsRemainingHolder;
  Handle<Node> rewardAmmountContainer;

  int adsRemaining = -1;
  RoutineHandle countdown;
};
