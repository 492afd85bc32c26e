#pragma once

#include "framework/save/persistent_variable.h"
#include "game/taps/n_zukiholm_interaction_controller.h"

class Animator;
class BoxCollider;

// Something in the world that offers a rewarded video. It shows up after the tutorial, by chance, once a
// video is ready and its own cooldown is over. A tap runs its script, which reports back through a save
// variable. Its first child has the animator, with the states Idle, Intro and Exit.
class AdInteractionController : public NZukiholmInteractionController {
 public:
  // 1 makes every offer appear, whatever its chance and cooldown.
  static constexpr std::string_view kAllowAdsAlways = "AllowAdsAlways";

  static void Describe(Type<AdInteractionController>& type);

  void OnWake() override;
  void Init() override;
  void OnPointerClick(PointerEvent& event) override;

  virtual void SetpersistantVariables(DateTime collectionDate, int reward);
  virtual void UpdateActivityAvaliability() { Start(CanShowAd()); }
  virtual void ExitAnimation() { Start(ExitNow()); }
  virtual void GiveReward() {}

  static bool AdIsAvaliable();
  bool CanBeShownAfterLastCollection() const;
  bool LuckAllowsIt() const;

 protected:
  // What a script writes into the reward variable.
  static constexpr int kWatched = 1;
  static constexpr int kDeclined = -1;

  AdInteractionController(PersistentVariable<DateTime> collectionDate, PersistentVariable<int> reward)
      : collectionDateVariable(std::move(collectionDate)), rewardVariable(std::move(reward)) {}

  // While it is followed, every write of the reward variable calls GiveReward.
  void FollowRewardVariable(bool follow);
  void StartCooldown() const;
  // Also starts the cooldown and the exit. The icons fly from that node.
  void PayShells(const Node& origin);

  const PersistentVariable<DateTime> collectionDateVariable;
  const PersistentVariable<int> rewardVariable;

  float coolDownTimeInMinutes = 5;
  float appearanceProbability = 100;
  int rewardQuantity = 10;
  bool makeItRewardRange = false;
  int fromQuantity = 0;
  int toQuantity = 0;
  // Despite its name, the moment from which it may appear again.
  DateTime lastCollectionDate;
  int rewardSucces = 0;
  Handle<Node> graphicRepresentation;
  Handle<BoxCollider> adCollider;

 private:
  Routine CanShowAd();
  Routine ExitNow();
  Animator* FirstChildAnimator() const;
};
