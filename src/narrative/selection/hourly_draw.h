#pragma once

#include "framework/random/vesk_random.h"
#include "narrative/selection/selection_state.h"
#include "narrative/selection/wait_activity.h"

namespace Quenlow::NarrativeEngine {

// Keeps the random stream from which casts are drawn. It gets a new seed at the first load after each full
// hour, and the scenes then forget what they had saved. NSceneController::RuntimeData is this class.
class HourlyDraw {
 public:
  using OverwrittenWaitActivity = WaitActivity;
  using State = SelectionState;
  static constexpr char kStreamKey[] = "Activities";

  // For every load: renews the stream if that is due, and puts it at its seed's first draw.
  static void Initialize();
  static void CheckForSeedRegeneration(bool forceReload);
  static void RegenerateSeed() { CheckForSeedRegeneration(true); }
  // Made now if no load has made it.
  static VeskRandom::Block& Stream();

  static bool Initialized();
  static bool SeedChangedInLastLoad();
  // Both are zero until there is a stream.
  static int GenerationSeed();
  static TimeSpan LeftTimeForGeneration();
};

}  // namespace Quenlow::NarrativeEngine
