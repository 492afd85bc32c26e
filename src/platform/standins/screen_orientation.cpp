/*
 * Keeps the orientation last set in the run's state and logs each Set, even one that changes
 * nothing.
 */
#include "platform/screen_orientation.h"

#include "platform/run_state.h"
#include "platform/standins/service_log.h"

ScreenOrientation Orientation::Current() { return RunState<ScreenOrientation>(); }

void Orientation::Set(ScreenOrientation orientation) {
  RunState<ScreenOrientation>() = orientation;
  ServiceLog::Record("screen", "SetOrientation", {{"portrait", orientation == ScreenOrientation::Portrait}});
}
