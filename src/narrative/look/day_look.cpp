/*
 * Picks a colour from the game clock's current block and fades the node's Tint towards it.
 * OnEnable must come first, since it finds or adds the Tint and sets the colour at once. OnUpdate
 * then starts a fade when ColorNow changes, and leaves the Tint alone once progress reaches 1.
 */
#include "narrative/look/day_look.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/render/drawable.h"
#include "framework/time/n_time_manager.h"
#include "framework/time/time_configuration.h"

REGISTER_TYPE(DayLook);

namespace {

bool IsDark(const TimeConfiguration& config, int block) {
  // Wraps round the day: with 24 blocks, -1 becomes 23 and 24 becomes 0.
  const eDayPeriods period = config.GetPeriobByBlockIndex((block + config.dayDuration) % config.dayDuration);
  return period == eDayPeriods::Sunrise || period == eDayPeriods::Night;
}

}  // namespace

void DayLook::Describe(Type<DayLook>& type) {
  type.Field("day", &DayLook::day).Field("dusk", &DayLook::dusk).Field("night", &DayLook::night);
  type.Field("fadeSeconds", &DayLook::fadeSeconds);
}

void DayLook::OnEnable() {
  tint = &GetNode().GetOrAdd<Tint>();
  target = ColorNow();
  progress = 1;
  tint->SetColor(target);
}

void DayLook::OnUpdate() {
  if (const Color wanted = ColorNow(); wanted != target) {
    // Starts from the Tint's present colour, so a change in mid-fade causes no jump.
    from = tint->GetColor();
    target = wanted;
    progress = 0;
  }
  if (progress >= 1) return;
  // A fadeSeconds of 0 or less finishes in one frame.
  progress = fadeSeconds > 0 ? std::min(1.0f, progress + FrameTime::UnscaledDelta() / fadeSeconds) : 1;
  tint->SetColor(LerpUnclamped(from, target, progress));
}

Color DayLook::ColorNow() const {
  const TimeConfiguration& config = NTimeManager::Config();
  const int block = config.GetCurrentTimePeriod(NTimeManager::CurrentTime());
  if (IsDark(config, block)) return night;
  return IsDark(config, block - 1) || IsDark(config, block + 1) ? dusk : day;
}
