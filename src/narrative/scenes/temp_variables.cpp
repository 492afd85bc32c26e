/*
 * Defines one persistent date in "Dates", the collection that VariableDateSpecificActivities also
 * reads, and a component whose only act is a debug message on its first frame.
 */
#include "narrative/scenes/temp_variables.h"

#include "engine/data/describe.h"
#include "platform/log.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(TempVariables);

const PersistentVariable<DateTime> TempVariables::DateToStartOttoTier2("81d32742-39b6-45be-a540-0c47df97000e",
                                                                       "Dates", "DateToStartOttoTier2");

void TempVariables::OnFirstFrame() {
  Log::Debug("The dates in TempVariables still need a home of their own.");
}

}  // namespace Quenlow::NarrativeEngine
