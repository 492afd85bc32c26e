#include "narrative/rules/n_tutorial_activity_member.h"

#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "narrative/records/n_activity_data.h"

namespace Quenlow::NarrativeEngine {

void NTutorialActivityMember::Describe(Type<NTutorialActivityMember>& type) {
  using Self = NTutorialActivityMember;
  type.Field("activities", &Self::activities).Field("tutorialKey", &Self::tutorialKey);
  type.Field("executionType", &Self::executionType);
}

bool NTutorialActivityMember::GetState() const {
  const auto flag = [&](std::string_view name) {
    return SaveManager::GetPersistentVariable<bool>(
        "Tutorial", fmt::format("{}_{}", name, static_cast<int>(tutorialKey)));
  };
  using enum NTutorialActivityMemberExecutionType;
  switch (executionType) {
    case Finished:
      return flag("Finished");
    case Triggered:
      return flag("Triggered");
    case TriggeredAndFinished:
      return flag("Triggered") && flag("Finished");
  }
  return false;
}

}  // namespace Quenlow::NarrativeEngine
