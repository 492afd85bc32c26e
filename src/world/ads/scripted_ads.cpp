/*
 * Connects the outcome of a script to the payment. While the object is enabled, a write of its
 * reward variable raises GiveReward, which reads the value back and pays or just leaves. The
 * derived classes differ in the sound name and the two save variables they hand to the
 * constructor, and add no behaviour of their own.
 */
#include "engine/data/describe.h"
#include "services/hub/interface_sound.h"
#include "world/ads/ad_interaction_controller.h"

// An offer whose script shows the video. It pays shells when the script reports it watched, and leaves either
// way. Minigames mean nothing to it.
class ScriptedAdInteractionController : public AdInteractionController {
 public:
  // Neither override calls the base version, so these two do nothing but start and stop listening
  // to the reward variable.
  void OnEnable() override { FollowRewardVariable(true); }
  void OnDisable() override { FollowRewardVariable(false); }

  void GiveReward() override {
    const int outcome = rewardVariable.Value();
    // PayShells starts the cooldown and the exit itself, which is why the other branch has to call
    // both. A value that is neither outcome, such as 0, changes nothing.
    if (outcome == kWatched) {
      PayShells(GetNode());
      PlayInterfaceSound(sound);
    } else if (outcome == kDeclined) {
      StartCooldown();
      ExitAnimation();
    }
  }

 protected:
  ScriptedAdInteractionController(std::string sound, PersistentVariable<DateTime> collectionDate,
                                  PersistentVariable<int> reward)
      : AdInteractionController(std::move(collectionDate), std::move(reward)), sound(std::move(sound)) {}

 private:
  const std::string sound;
};

class DayAdInteractionController : public ScriptedAdInteractionController {
 public:
  DayAdInteractionController()
      : ScriptedAdInteractionController(
            "SHELLS_COLLECT", {"942112a9-f475-4498-b1a8-076f0b3a904f", "Dates", "1009_DayAd_CollectionDate"},
            {"edf1f755-7163-4077-9d59-b896e68eb7ad", "System", "DayAd_GiveReward"}) {}
};
REGISTER_TYPE(DayAdInteractionController);

// It pays in silence.
class NightAdInteractionController : public ScriptedAdInteractionController {
 public:
  NightAdInteractionController()
      : ScriptedAdInteractionController(
            "", {"8a70c654-8c59-46df-9b38-dc15ba6568c6", "Dates", "1010_NightAd_CollectionDate"},
            {"8e6688af-3ed0-47e5-b43a-6ac39c119e03", "System", "NightAd_GiveReward"}) {}
};
REGISTER_TYPE(NightAdInteractionController);

class MonkeyAdInteractionControlle : public ScriptedAdInteractionController {
 public:
  MonkeyAdInteractionControlle()
      : ScriptedAdInteractionController("SHELLS_COLLECT", {"Dates", "4078_Jungle_CpllectionDate"},
                                        {"System", "JungleAd_GiveReward"}) {}
};
REGISTER_TYPE(MonkeyAdInteractionControlle);
