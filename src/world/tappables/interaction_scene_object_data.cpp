/*
 * Describes the fields of the record kept for a group and of the entries nested in it, one for
 * each individual.
 */
#include "world/tappables/interaction_scene_object_data.h"

#include "engine/data/describe.h"

void InteractionIndividual::Describe(Type<InteractionIndividual>& type) {
  type.Field("state", &InteractionIndividual::state)
      .Field("rewardGiven", &InteractionIndividual::rewardGiven);
}

void InteractionSceneObjectData::Describe(Type<InteractionSceneObjectData>& type) {
  using Self = InteractionSceneObjectData;
  // The refresh date is text; when it can't be parsed, LastRefresh gives the earliest date.
  type.Field("individualsLeft", &Self::individualsLeft)
      .Field("dateTicks", &Self::dateTicks)
      .Field("individuals", &Self::individuals)
      .Field("lastRefreshDate", &Self::lastRefreshDate);
}
