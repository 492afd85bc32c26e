#pragma once

#include "engine/core/component.h"
#include "framework/save/persistent_variable.h"

namespace Quenlow::NarrativeEngine {

// Holds the dates that have no better home yet.
class TempVariables : public Component {
 public:
  static const PersistentVariable<DateTime> DateToStartOttoTier2;

  void OnFirstFrame() override;
};

}  // namespace Quenlow::NarrativeEngine
