/*
 * Renews and hands out the stream behind the casts. Initialize builds the block again for a load;
 * while the seed holds, the same numbers come again in the same order. A new seed also resets the
 * runtime data of the scenes in the database, so nothing saved under the old one lives on.
 */
#include "narrative/selection/hourly_draw.h"

#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "platform/run_state.h"

namespace Quenlow::NarrativeEngine {

namespace {

struct DrawFlags {
  bool initialized = false;
  bool seedChangedInLastLoad = false;
};

}  // namespace

void HourlyDraw::Initialize() {
  RunState<DrawFlags>().initialized = true;
  CheckForSeedRegeneration(false);
}

void HourlyDraw::CheckForSeedRegeneration(bool forceReload) {
  // Measures from the last seeding to the next full hour: 14:20:30 gives 1 h - 20 min - 30 s = 39
  // min 30 s, which ends at 15:00:00. A forced reload makes the wait zero.
  const auto untilFullHour = [=](DateTime last) {
    return forceReload ? TimeSpan() : TimeSpan(1, -last.Minute(), -last.Second());
  };
  bool& renewed = RunState<DrawFlags>().seedChangedInLastLoad;
  VeskRandom::SetBlock(VeskRandom::Block(kStreamKey, untilFullHour, renewed));
  if (!renewed) return;
  for (const Handle<NSceneData>& scene : NActivityDatabase::Scenes())
    scene->RuntimeData().ResetData(forceReload);
}

VeskRandom::Block& HourlyDraw::Stream() {
  if (!VeskRandom::GetBlock(kStreamKey)) CheckForSeedRegeneration(false);
  return *VeskRandom::GetBlock(kStreamKey);
}

bool HourlyDraw::Initialized() { return RunState<DrawFlags>().initialized; }

bool HourlyDraw::SeedChangedInLastLoad() { return RunState<DrawFlags>().seedChangedInLastLoad; }

int HourlyDraw::GenerationSeed() {
  const VeskRandom::Block* stream = VeskRandom::GetBlock(kStreamKey);
  return stream ? stream->Seed() : 0;
}

TimeSpan HourlyDraw::LeftTimeForGeneration() {
  const VeskRandom::Block* stream = VeskRandom::GetBlock(kStreamKey);
  return stream ? stream->LeftTimeForRegeneration() : TimeSpan();
}

}  // namespace Quenlow::NarrativeEngine
