#pragma once

#include "narrative/records/n_activity_data.h"

namespace Quenlow::NarrativeEngine {

class NActorActivityController;

// A character that scripts put on the stage to speak.
class NActorActivityData : public NActivityData {
 public:
  NActorActivityData() : NActivityData(NActivityType::Actor) {}

  // Null when the template's controller is of another kind.
  NActorActivityController* ActorActivityController() const;
  NRequiredActivityInfo RequiredSubclassInfo() const override;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NActorActivityData;
