/*
 * Shuts off taps on the group's things while a minigame runs and turns them back on when it ends.
 * Both handlers let the base class act first and then switch the colliders through
 * SetIndividualsTappable.
 */
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "world/tappables/multi_interaction_scene_object.h"
#include "world/taps/retire_activity.h"

// A group whose things go one by one, and all come back together.
class SimpleMultiInteractionIndividual : public MultiInteractionSceneObject {
  using Self = SimpleMultiInteractionIndividual;

 public:
  static void Describe(Type<Self>& type) {
    type.Base<MultiInteractionSceneObject>();
    type.Field("activityIdToResetAppearDate", &Self::activityIdToResetAppearDate);
    type.Operation("SetNextAppearDate", &Self::SetNextAppearDate);
  }

  // Despite its name this sets no nearer date: it retires the configured activity.
  void SetNextAppearDate() { RetireActivity(activityIdToResetAppearDate); }

  void OnMinigameStart(int activityId) override {
    MultiInteractionSceneObject::OnMinigameStart(activityId);
    SetIndividualsTappable(false);
  }

  void OnMinigameEnds(int activityId) override {
    MultiInteractionSceneObject::OnMinigameEnds(activityId);
    SetIndividualsTappable(true);
  }

 private:
  bool Accepts(const InteractionIndividualBase& individual) const override {
    return dynamic_cast<const SimpleInteractionIndividual*>(&individual) != nullptr;
  }

  // Individuals() and currentData.individuals run in parallel, so index i must mean the same thing
  // in both. Absent things are skipped, or the end of a minigame would make them tappable again.
  void SetIndividualsTappable(bool value) {
    for (size_t i = 0; i < Individuals().size(); ++i) {
      const auto& individual = Individuals()[i];
      if (!individual->IsRunning() || currentData.individuals[i].state == InteractionIndividual::kAbsent)
        continue;
      if (Collider* collider = individual->InteractionCollider()) collider->SetEnabled(value);
    }
  }

  int activityIdToResetAppearDate = 0;
};

REGISTER_TYPE(SimpleMultiInteractionIndividual);
