#pragma once

#include "game/taps/narrative_interaction_controller.h"
#include "world/tappables/individuals.h"
#include "world/tappables/interaction_scene_object_data.h"

// A group of small things to pick up. It remembers which are gone, pays for them from the reward table, and
// brings them back at the first visit after its period.
class MultiInteractionSceneObject : public NarrativeInteractionController,
                                    public IMultiInteractionSceneObjectBase {
 public:
  using IndividualList = std::vector<Handle<InteractionIndividualBase>>;
  static void Describe(Type<MultiInteractionSceneObject>& type);

  void Init() override;

  const IndividualList& Individuals() const { return individualsList; }
  const std::string& GetPrefKey() const { return PreferenceKey; }
  void TryConfigureIndividuals();
  void SubstracIndividuals(int individualIndex);
  void RewardPlayer(int individualIndex, const TappableReward& reward);

  void OnIndividualTap(int individualIndex, const TappableReward& reward) override;
  void PlayParticle(Vec2 position) override { PlayTapParticle(position.x, position.y); }
  void PlaySFX() override { PlayTapSFX(); }
  void CheckFlowchartToOverrideAcitvityAndCallIt(const std::string& blockToCall) override;

 protected:
  MultiInteractionSceneObject() = default;

  // Which individuals belong to this kind of group.
  virtual bool Accepts(const InteractionIndividualBase& individual) const = 0;
  virtual void Configure();
  virtual InteractionSceneObjectData CreateNewSaveData() const;
  virtual void ResetIndividualsLeft();
  virtual void PlayTapSFX();
  // Asked once for each reward that has been earned.
  virtual bool TakePayment() { return true; }

  // False when nothing is stored that fits this group.
  bool LoadRecord();
  void SaveRecord() const;
  bool IsRefreshDue() const;
  // Starts a new period with the individuals that the record now holds.
  void Refresh();

  int maxInteractableItems = 0;
  InteractionSceneObjectData currentData;

 private:
  Handle<Node> individualsParent;
  std::string soundClipName;
  // Otherwise only the last one of the group does.
  bool eachIndividualGivesReward = false;
  int resetIndividualsAfterDays = 0;
  int resetIndividualsAfterHours = 0;
  int resetIndividualsAfterMinutes = 0;
  std::string PreferenceKey;
  bool hasFlowchartToOverrideActivity = false;

  IndividualList individualsList;
};
