#include "engine/data/describe.h"
#include "world/tappables/multi_interaction_scene_object.h"

// A group whose things stay where they are, and of which only so many pay in one visit.
class RandomRewardMultiInteractionController : public MultiInteractionSceneObject {
 public:
  static void Describe(Type<RandomRewardMultiInteractionController>& type) {
    type.Base<MultiInteractionSceneObject>();
    type.Field("maxRewardNumber", &RandomRewardMultiInteractionController::maxRewardNumber);
  }

 private:
  bool Accepts(const InteractionIndividualBase& individual) const override {
    return dynamic_cast<const RandomRewardInteractionIndividual*>(&individual) != nullptr;
  }

  bool TakePayment() override {
    if (maxRewardNumber <= 0) return false;
    --maxRewardNumber;
    return true;
  }

  int maxRewardNumber = 1;
};

REGISTER_TYPE(RandomRewardMultiInteractionController);
